#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Told from the end of the stroke back to its start: a finger that moves to the left gives `Right`.
enum class SwipeDirection { Up, Down, Left, Right };

struct SwipeData {
    Vector2 StartPosition;
    Vector2 EndPosition;
    SwipeDirection Direction = SwipeDirection::Up;
};

/// Reports strokes of the finger that do not begin on a control.
class SwipeDetector : public Component {
public:
    static inline Event<SwipeData> OnSwipe;

protected:
    void Bind(Binder& view) override;
    void Update() override;

private:
    void DetectSwipe();

    Vector2 _fingerDownPosition;
    Vector2 _fingerUpPosition;
    float _minDistanceForSwipe = 20;
};

} // namespace Fablekit
