#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/TypeName.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Fablekit {

/// The dependency container: single instances by type, for the whole run. Bind a component with `ref.Lock()` only if
/// it is kept across scenes.
class Container {
public:
    template <class T> void Bind(std::shared_ptr<T> instance) { _instances[typeid(T).name()] = std::move(instance); }

    /// Throws when nothing is bound.
    template <class T> std::shared_ptr<T> Resolve() const {
        const auto bound = _instances.find(typeid(T).name());
        if (bound == _instances.end())
            throw KeyNotFoundError("Nothing is bound as " + TypeName<T>());
        return std::static_pointer_cast<T>(bound->second);
    }

private:
    std::unordered_map<std::string, std::shared_ptr<void>> _instances;
};

} // namespace Fablekit
