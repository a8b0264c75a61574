/*
 * Resizes the target and, where the parent has a layout, rebuilds it so that the neighbours make
 * room.
 */
#include "VemraSDK/UI/Layout/UIRectExpander.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void UIRectExpander::Bind(Binder& view) {
    view.Field("target", _target);
    view.Field("collapsedSize", _collapsedSize);
    view.Field("expandedSize", _expandedSize);
}

void UIRectExpander::Start() {
    // This is the parent of the component's own object, which need not be the target's parent.
    _parent = Object().Parent();
    _rebuildNeeded = _parent && _parent.HasLayout();
}

void UIRectExpander::ChangeState(bool expanded) {
    _target.SetSize(expanded ? _expandedSize : _collapsedSize);
    if (_rebuildNeeded)
        _parent.RebuildLayout();
}

} // namespace Fablekit
