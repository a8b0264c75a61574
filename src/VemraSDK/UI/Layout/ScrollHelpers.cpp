/*
 * Three separate helpers for scroll views. The first refits the content when asked, the second
 * turns the scroll offset into the opacity of header groups, and the third follows the pointer on
 * every update to settle which view a drag belongs to.
 */
#include "VemraSDK/UI/Layout/ScrollHelpers.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Binder.h"

#include <cmath>

namespace Fablekit {
namespace {

constexpr float EmptyContentHeight = 20;
constexpr float ScrollEpsilon = 0.0001f;
constexpr size_t HeaderGroupCount = 3;

} // namespace

void ScrollContentResizeHelper::Bind(Binder& view) {
    view.Field("target", _transform);
    view.Field("sizeFitter", _sizeFitter);
    view.Action("UpdateContentSize", [this] { UpdateContentSize(); });
}

void ScrollContentResizeHelper::UpdateContentSize() {
    // Measured with the fitter on, or content that was once empty could never grow again.
    _sizeFitter.SetEnabled(true);
    // Brings the size up to date before the next line reads it; the second rebuild then applies
    // the fitter's final state.
    _transform.RebuildLayout();
    _sizeFitter.SetEnabled(_transform.Size().y > EmptyContentHeight);
    _transform.RebuildLayout();
}

void ScrollRectExt::Bind(Binder& view) {
    view.Field("canvasGroups", _canvasGroups);
    view.Field("scroll", _content);
    view.Field("maxY", _maxY);
    view.Field("maxY2", _maxY2);
    // The argument is ignored, as `ChangeValue` reads the offset from the scroll view itself.
    view.Action("ChangeValue", [this] { ChangeValue({}); });
    // `ChangeValue` indexes the first three groups unchecked, so a shorter list has to fail here.
    if (_canvasGroups.size() < HeaderGroupCount)
        throw TemplateError("ScrollRectExt needs three canvas groups");
}

void ScrollRectExt::ChangeValue(Vector2) {
    // The small addition keeps the division below from becoming 0 / 0 when both the offset and
    // `_maxY` are 0.
    const float scrolled = _content.Offset() + ScrollEpsilon;
    // With `_maxY` at 200, an offset of 50 gives an opacity of about 0.75, and from 200 on it is
    // 0.
    _canvasGroups[0].SetAlpha(Clamp01(1 - scrolled / _maxY));
    for (size_t index = 1; index < HeaderGroupCount; ++index)
        _canvasGroups[index].SetAlpha(scrolled > _maxY2 ? 0 : 1);
}

void ScrollRectExtention::Update() {
    if (Pointer::WentDownThisFrame())
        _dragStart = Pointer::Position();
    // A release is tested first, so a finger that moves and lifts in the same frame starts no
    // drag. The first move empties `_dragStart`, so the direction is judged once and holds until
    // the release.
    if (Pointer::WentUpThisFrame())
        OnEndDrag();
    else if (_dragStart && *_dragStart != Pointer::Position())
        OnBeginDrag(Pointer::Position() - *std::exchange(_dragStart, std::nullopt));
}

void ScrollRectExtention::Bind(Binder& view) { view.Field("scroll", _scroll); }

void ScrollRectExtention::OnBeginDrag(Vector2 delta) {
    const float along = std::abs(_scroll.ScrollsHorizontally() ? delta.x : delta.y);
    const float across = std::abs(_scroll.ScrollsHorizontally() ? delta.y : delta.x);
    // In a vertical view, a first move of (30, 10) is 30 across and 10 along, so it goes to the
    // parent. A tie stays with this view.
    _routeToParent = across > along;
}

void ScrollRectExtention::OnEndDrag() {
    // After a tap without movement the start is still set, and later pointer movement would pass
    // for a drag.
    _dragStart.reset();
    _routeToParent = false;
}

} // namespace Fablekit
