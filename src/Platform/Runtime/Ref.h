#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/TypeName.h"

#include <memory>

namespace Fablekit {

/// A weak handle on a component. A destroyed component reads as absent, and using an absent one throws.
/// `T` may be incomplete where the handle is only declared.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& component) : _component(component) {}
    Ref(T* component) {
        if (component)
            _component = std::shared_ptr<T>(component->shared_from_this(), component);
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _component(other.Lock()) {}

    explicit operator bool() const { return !_component.expired(); }
    bool operator==(const Ref& other) const { return Lock() == other.Lock(); }

    /// Components die only at the end of a frame, so the pointer is good until then.
    T* operator->() const {
        if (const auto component = Lock())
            return component.get();
        throw NullReferenceError("The " + TypeName<T>() + " is absent");
    }
    T& operator*() const { return *operator->(); }

    /// Absent when the component is not a `Target`.
    template <class Target> Ref<Target> As() const { return std::dynamic_pointer_cast<Target>(Lock()); }

    std::shared_ptr<T> Lock() const { return _component.lock(); }

private:
    std::weak_ptr<T> _component;
};

} // namespace Fablekit
