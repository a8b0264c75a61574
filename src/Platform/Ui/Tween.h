#pragma once

#include "Platform/Ui/AnimationCurve.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    InExpo
};
enum class LoopType { Restart, Yoyo };

struct TweenState;

/// A handle on a tween. It plays from the frame in which it is made, takes its start value when its delay has passed,
/// and is dropped without a callback when its target is destroyed. Its ease is `OutQuad` until it is set.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Each replaces the earlier callback of its kind. `OnKill` runs however the tween ends, after `OnComplete`.
    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;

    /// These three are harmless on a default handle and on a tween that has ended.
    bool IsActive() const;
    /// Jumps to the end, running the callbacks on the way.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;

protected:
    friend class Sequence;

    TweenState& State() const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens on one time line. Set a tween's delay and loops before it is added.
class Sequence : public Tween {
public:
    /// A sequence that is dropped when `owner` is destroyed.
    explicit Sequence(const SceneObject& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

namespace Tweens {

Tween Fade(const SceneObject& target, float alpha, float seconds);
Tween Tint(const Graphic& target, Color color, float seconds);
/// To an anchored position.
Tween Move(const SceneObject& target, Vector2 position, float seconds);
Tween MoveX(const SceneObject& target, float x, float seconds);
Tween MoveY(const SceneObject& target, float y, float seconds);
Tween MoveInWorld(const SceneObject& target, Vector2 position, float seconds);
Tween Scale(const SceneObject& target, float scale, float seconds);
Tween ScaleX(const SceneObject& target, float scale, float seconds);
Tween ScaleY(const SceneObject& target, float scale, float seconds);
Tween Rotate(const SceneObject& target, float degrees, float seconds);
Tween Tilt(const SceneObject& target, float degrees, float seconds);
Tween Resize(const SceneObject& target, Vector2 size, float seconds);
Tween Width(const SceneObject& target, float width, float seconds);
Tween Height(const SceneObject& target, float height, float seconds);
/// To a vertical normalized position.
Tween Scroll(const ScrollView& target, float position, float seconds);
/// Jolts the anchored position to and fro, `vibrato` times a second and ever less, and ends where it began.
/// Each jolt turns round and strays by up to `randomness` degrees.
Tween Shake(const SceneObject& target, float seconds, float strength, int vibrato, float randomness = 90);
/// Any number.
Tween Value(const SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply);

/// Kills the free-standing tweens of a target and the sequences that it owns.
void Kill(const SceneObject& target);

/// For the runtime.
void AdvanceAll(double seconds);
void Shutdown();

} // namespace Tweens

} // namespace Fablekit
