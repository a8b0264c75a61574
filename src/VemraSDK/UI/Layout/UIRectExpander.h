/*
 * A two-size switch that takes its target and sizes from the template.
 */
#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Switches an object between two sizes.
class UIRectExpander : public Component {
public:
    void ChangeState(bool expanded);

protected:
    void Bind(Binder& view) override;
    void Start() override;

private:
    SceneObject _target;
    Vector2 _collapsedSize;
    Vector2 _expandedSize;
    // Stays false until `Start` finds a parent with a layout; a change of state before that only
    // sets the size.
    bool _rebuildNeeded = false;
    SceneObject _parent;
};

} // namespace Fablekit
