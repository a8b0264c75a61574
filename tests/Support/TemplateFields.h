#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A field of the template that carries a component, for what the screen's texts and controls cannot tell.
template <class T> T FieldOf(const SceneObject& object, const char* name) {
    T field{};
    Binder(object).Field(name, field);
    return field;
}

/// The name of the sprite on a picture; empty when it shows none.
inline std::string SpriteOn(const SceneObject& object, const char* picture) {
    const Sprite sprite = FieldOf<Image>(object, picture).GetSprite();
    return sprite ? sprite.Name() : std::string();
}

} // namespace Fablekit
