/*
 * Turns mouse events into press, drag and click signals; a release and a lost grab both end the
 * press in `mouseUngrabEvent`.
 */
#include "Platform/Quick/TapItem.h"

#include "Platform/Quick/Stage.h"

namespace Fablekit {

void TapItem::mousePressEvent(QMouseEvent* event) {
    // The event stays accepted, so the press does not go on to what lies behind.
    if (!_interactable)
        return;
    if (!objectName().isEmpty())
        Stage::NotePointerSelection();
    _pressed = true;
    emit pressedChanged();
    emit pointerDown();
    emit dragged(event->position());
}

void TapItem::mouseMoveEvent(QMouseEvent* event) {
    if (_pressed)
        emit dragged(event->position());
}

void TapItem::mouseReleaseEvent(QMouseEvent* event) {
    // The release still arrives when the canvas went off under the finger.
    const bool reachable = window() && isVisible() && isEnabled();
    // Worked out before the ungrab clears `_pressed`; `clicked` then follows `pointerUp`.
    const bool click = _pressed && _interactable && reachable && contains(event->position());
    mouseUngrabEvent();
    if (click)
        emit clicked();
}

void TapItem::mouseUngrabEvent() {
    // A second call for the same press does nothing.
    if (!std::exchange(_pressed, false))
        return;
    emit pressedChanged();
    emit pointerUp();
}

} // namespace Fablekit
