#pragma once

#include "Platform/Runtime/SceneObject.h"

/// A scene is a template in "resources/templates/Scenes"; the children of its root are its top-level objects.
namespace Fablekit::Scenes {

struct Loading {
    std::shared_ptr<bool> done;
    bool IsDone() const { return *done; }
};

/// Replaces the present scene on a later frame. Objects kept across scenes live on.
Loading LoadAsync(const std::string& name);

/// The root of the present scene.
SceneObject Current();

std::vector<std::shared_ptr<Component>> AllComponents();

template <class T> Ref<T> Find() {
    for (const auto& component : AllComponents())
        if (auto wanted = std::dynamic_pointer_cast<T>(component))
            return wanted;
    return {};
}

} // namespace Fablekit::Scenes
