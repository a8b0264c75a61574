/*
 * Remembers where the finger came down and, when it lifts, raises `OnSwipe` if the stroke was long
 * enough. The event is static, so a subscriber hears the strokes of every detector.
 */
#include "VemraSDK/UI/Layout/SwipeDetector.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Binder.h"

#include <cmath>

namespace Fablekit {

void SwipeDetector::Bind(Binder& view) { view.OptionalField("minDistanceForSwipe", _minDistanceForSwipe); }

void SwipeDetector::Update() {
    if (Pointer::HasSelection())
        return;
    if (Pointer::WentDownThisFrame())
        _fingerDownPosition = Pointer::Position();
    if (Pointer::WentUpThisFrame()) {
        _fingerUpPosition = Pointer::Position();
        DetectSwipe();
    }
}

void SwipeDetector::DetectSwipe() {
    using enum SwipeDirection;
    const auto [dx, dy] = _fingerDownPosition - _fingerUpPosition;
    // One axis over the limit is enough; a distance equal to the limit is not.
    if (std::abs(dx) <= _minDistanceForSwipe && std::abs(dy) <= _minDistanceForSwipe)
        return;
    // The longer axis wins, and a tie counts as horizontal. From (300, 0) to (100, 50), `dx` is
    // 200 and `dy` is -50, which gives `Right`.
    const SwipeDirection direction = std::abs(dy) > std::abs(dx) ? (dy > 0 ? Up : Down) : (dx > 0 ? Right : Left);
    OnSwipe({_fingerDownPosition, _fingerUpPosition, direction});
    _fingerUpPosition = _fingerDownPosition;
}

} // namespace Fablekit
