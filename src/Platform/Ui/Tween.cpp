/*
 * Runs animations as shared `TweenState` objects to which the handles point. `Play` registers a
 * state in `playing`, and `AdvanceAll` adds the passed seconds to it and calls `Seek`. `Seek`
 * decides on start, loop and finish, and calls `Show`, which applies the eased progress or hands
 * the time on to the parts of a sequence through `Seek` again. `End` kills a state, and
 * `AdvanceAll` then drops it from the list. A tween added to a sequence is marked nested and gets
 * its time from that sequence alone.
 */
#include "Platform/Ui/Tween.h"

#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"

#include <QEasingCurve>
#include <QtMath>

#include <algorithm>

namespace Fablekit {

using Setter = std::function<void(float)>;

struct TweenState {
    struct Part {
        // Seconds from the start of one pass of the owning sequence.
        double at;
        std::shared_ptr<TweenState> tween;
    };

    SceneObject target;
    /// Reads the start value and answers what applies an eased progress. Absent in sequences and intervals.
    std::function<Setter()> begin;
    // Empty until the tween starts. It is kept from loop to loop, so each pass runs from the same
    // start value.
    Setter apply;
    std::function<float(float)> ease;
    // The length of one pass, without the delay. In a sequence it grows with `Insert`.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action onStart;
    Action onComplete;
    Action onKill;
    std::vector<Part> parts;
    double lastAppendedAt = 0;

    // Counts from creation and includes the delay. It stays 0 in a nested tween, whose time is
    // worked out by its owner.
    double elapsed = 0;
    // The index of the pass shown last. With `Yoyo` the odd ones run backwards.
    int loop = 0;
    // Not reset by `Rewind`, so `onStart` and `begin` run once however often the tween loops.
    bool started = false;
    // `Rewind` clears this for the next pass of an outer sequence, whereas `killed` is final.
    bool finished = false;
    bool killed = false;
    bool nested = false;

    // A delay of 0.5 and 3 loops of 2 seconds give 6.5. An endless tween answers infinity, since
    // its loop count of -1 must not be multiplied.
    double Length() const { return loops == Tween::Forever ? HUGE_VAL : delay + duration * loops; }
};

namespace {

// Summed frame times can miss an end by a rounding error. With this slack 0.2999995 already counts
// as 0.3.
constexpr double Tolerance = 1e-6;
/// In the order of `Ease`.
constexpr std::array EaseTypes{QEasingCurve::Linear,     QEasingCurve::InQuad,    QEasingCurve::OutQuad,
                               QEasingCurve::InOutQuad,  QEasingCurve::InCubic,   QEasingCurve::OutCubic,
                               QEasingCurve::InOutCubic, QEasingCurve::InOutSine, QEasingCurve::InBack,
                               QEasingCurve::OutBack,    QEasingCurve::InExpo};

// In order of creation. An ended tween may stay here until the next `AdvanceAll`.
std::vector<std::shared_ptr<TweenState>> playing;

// Nothing is called once the target is gone, and a callback that throws does not stop the tween
// that called it.
void Call(const TweenState& tween, const Action& callback) {
    if (tween.target)
        Log::CatchFaults([&] { Invoke(callback); });
}

// The flag is set before any callback runs, so an `onKill` that kills its own tween returns here
// at once. Parts end before the sequence that holds them.
void End(TweenState& tween) {
    if (std::exchange(tween.killed, true))
        return;
    for (const auto& part : tween.parts)
        End(*part.tween);
    Call(tween, tween.onKill);
    // Callbacks often hold a handle on their own tween.
    tween.onStart = tween.onComplete = tween.onKill = nullptr;
}

void Rewind(TweenState& tween) {
    tween.finished = false;
    tween.loop = 0;
    for (const auto& part : tween.parts)
        Rewind(*part.tween);
}

void Seek(TweenState& tween, double time);

// `time` lies within the current pass, with delay and earlier loops already taken off.
void Show(TweenState& tween, double time) {
    const bool backwards = tween.loopType == LoopType::Yoyo && tween.loop % 2 == 1;
    // A tween without duration goes straight to its end value, which also avoids dividing by zero.
    const float progress = tween.duration > 0 ? Clamp01(static_cast<float>(time / tween.duration)) : 1;
    if (tween.apply)
        tween.apply(tween.ease(backwards ? 1 - progress : progress));
    // Walked by index because a callback of a part may append to this very sequence. A part that
    // is not due yet gets a negative time, which `Seek` turns away.
    for (size_t index = 0; index < tween.parts.size() && !tween.killed; ++index)
        Seek(*tween.parts[index].tween, time - tween.parts[index].at);
}

// `time` counts from the tween's own beginning, delay included. A time far past the end is brought
// back to the end of the last pass, so a long frame still finishes the tween properly.
void Seek(TweenState& tween, double time) {
    if (!tween.target || tween.killed || tween.finished || time + Tolerance < tween.delay)
        return;
    // The start value is read after the delay and after `onStart`, so it includes what that
    // callback changed on the target.
    if (!std::exchange(tween.started, true)) {
        Call(tween, tween.onStart);
        if (tween.begin)
            tween.apply = tween.begin();
    }
    const bool over = time + Tolerance >= tween.Length();
    time -= tween.delay;
    // With a duration of 2 and 3 loops, time 4.5 gives pass 2 at 0.5 seconds. At 6 the division
    // would give 3, one past the last pass, so a finished tween takes `loops - 1`.
    const int loop = over ? tween.loops - 1 : (tween.duration > 0 ? static_cast<int>(time / tween.duration) : 0);
    // The old pass is shown to its end first, so that its remaining parts finish and run their
    // callbacks. Only then are they rewound to play again. This happens once, however many passes
    // the frame skipped.
    if (loop > tween.loop) {
        Show(tween, tween.duration);
        Rewind(tween);
        // `Rewind` has just set the count to 0, so it is stored after that.
        tween.loop = loop;
    }
    // A sequence that holds an endless tween has no finite duration to multiply.
    if (loop > 0)
        time -= loop * tween.duration;
    // A callback in the pass shown above may have killed the tween.
    if (!tween.killed)
        Show(tween, over ? tween.duration : time);
    // Set before `onComplete` runs, so the callback already sees an inactive tween and cannot
    // complete it twice.
    if (over && !tween.killed && !std::exchange(tween.finished, true))
        Call(tween, tween.onComplete);
}

// Registers a tween that first moves at the next `AdvanceAll`. Without `begin` it changes nothing
// and merely takes up time, which is what sequences and intervals need.
std::shared_ptr<TweenState> Play(const SceneObject& target, float seconds, std::function<Setter()> begin = {}) {
    if (!target)
        throw NullReferenceError("The tween's target is absent");
    const auto tween = playing.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = std::max(seconds, 0.0f);
    tween->begin = std::move(begin);
    // Gives each state an ease from the outset, because `Show` calls it without a check.
    Tween(tween).SetEase(Ease::OutQuad);
    return tween;
}

template <class Target, class Value, class Get, class Set>
Tween To(const Target& target, Value to, float seconds, Get get, Set set) {
    // The outer closure runs when the tween starts and fixes `from`; the one it returns runs at
    // every step.
    return Tween(Play(target, seconds, [=]() -> Setter {
        return [=, from = std::invoke(get, target)](float t) { std::invoke(set, target, Lerp(from, to, t)); };
    }));
}

using VectorGetter = Vector2 (SceneObject::*)() const;
using VectorSetter = void (SceneObject::*)(Vector2) const;

/// Tweens one axis and leaves the other to whoever else moves it.
Tween AxisTo(const SceneObject& target, float Vector2::*axis, float to, float seconds, VectorGetter get,
             VectorSetter set) {
    return To(
        target, to, seconds, [=](const SceneObject& object) { return (object.*get)().*axis; },
        [=](const SceneObject& object, float value) {
            // Read afresh at every step. A vector kept from the start would undo a `MoveY` that
            // plays beside a `MoveX`.
            Vector2 vector = (object.*get)();
            vector.*axis = value;
            (object.*set)(vector);
        });
}

} // namespace

// Every setter passes through here and so throws on a default handle. `IsActive`, `Complete` and
// `Kill` test the pointer themselves.
TweenState& Tween::State() const {
    if (!_state)
        throw NullReferenceError("The tween is absent");
    return *_state;
}

Tween Tween::SetEase(Ease ease) const {
    // The enum value is the index into `EaseTypes`, so both lists must change together. `at`
    // throws for a value beyond the table.
    State().ease = [curve = QEasingCurve(EaseTypes.at(static_cast<size_t>(ease)))](float t) {
        return static_cast<float>(curve.valueForProgress(t));
    };
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    // The curve is copied, so later changes to the caller's keys do not reach the tween.
    State().ease = [curve](float t) { return curve.Evaluate(t); };
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    State().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means endless, and 0 is raised to 1.
    State().loops = count < 0 ? Forever : std::max(count, 1);
    State().loopType = type;
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    State().onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    State().onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    State().onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return _state && _state->target && !_state->killed && !_state->finished; }

void Tween::Complete() const {
    // The local copy keeps the state alive if a callback drops or reassigns this handle.
    if (const auto state = _state; IsActive()) {
        // An endless tween has no end to jump to and is killed where it stands.
        if (state->loops != Forever)
            Seek(*state, state->Length());
        End(*state);
    }
}

void Tween::Kill() const {
    if (const auto state = _state)
        End(*state);
}

// Starts with no length. A sequence still empty at the next `AdvanceAll` counts as over and is
// ended.
Sequence::Sequence(const SceneObject& owner) : Tween(Play(owner, 0)) {}

// Appending tweens of 1 and 2 seconds puts the second at 1 and the end at 3. A `Join` of 5 seconds
// then also starts at 1 and moves the end to 6.
Sequence Sequence::Append(const Tween& tween) const {
    State().lastAppendedAt = State().duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(static_cast<float>(State().lastAppendedAt), tween); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
    tween.State().nested = true;
    State().parts.push_back({at, tween._state});
    // The length is read now, so loops or a delay set on the part later would not stretch the
    // sequence. An endless part makes it infinite, and what is appended after that never starts.
    State().duration = std::max(State().duration, at + tween.State().Length());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(Play(State().target, seconds))); }

// A part of no length is over as soon as the sequence reaches it, so its `onComplete` serves as
// the callback. It runs again in every loop of the sequence.
Sequence Sequence::AppendCallback(Action callback) const {
    return Append(Tween(Play(State().target, 0)).OnComplete(std::move(callback)));
}

namespace Tweens {

using Object = SceneObject;

Tween Fade(const Object& target, float alpha, float seconds) {
    return To(target, alpha, seconds, &Object::Alpha, &Object::SetAlpha);
}
Tween Tint(const Graphic& target, Color color, float seconds) {
    return To(target, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}
Tween Move(const Object& target, Vector2 position, float seconds) {
    return To(target, position, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}
Tween MoveX(const Object& target, float x, float seconds) {
    return AxisTo(target, &Vector2::x, x, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}
Tween MoveY(const Object& target, float y, float seconds) {
    return AxisTo(target, &Vector2::y, y, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}
Tween MoveInWorld(const Object& target, Vector2 position, float seconds) {
    return To(target, position, seconds, &Object::WorldPosition, &Object::SetWorldPosition);
}
Tween Scale(const Object& target, float scale, float seconds) {
    // `SetScale` is overloaded, and the template parameter of `To` cannot choose among overloads.
    // `AxisTo` names the setter's type, so `ScaleX` needs no cast.
    return To(target, Vector2{scale, scale}, seconds, &Object::Scale, static_cast<VectorSetter>(&Object::SetScale));
}
Tween ScaleX(const Object& target, float scale, float seconds) {
    return AxisTo(target, &Vector2::x, scale, seconds, &Object::Scale, &Object::SetScale);
}
Tween ScaleY(const Object& target, float scale, float seconds) {
    return AxisTo(target, &Vector2::y, scale, seconds, &Object::Scale, &Object::SetScale);
}
Tween Rotate(const Object& target, float degrees, float seconds) {
    return To(target, degrees, seconds, &Object::Rotation, &Object::SetRotation);
}
Tween Tilt(const Object& target, float degrees, float seconds) {
    return To(target, degrees, seconds, &Object::Tilt, &Object::SetTilt);
}
Tween Resize(const Object& target, Vector2 size, float seconds) {
    return To(target, size, seconds, &Object::Size, &Object::SetSize);
}

Tween Width(const Object& target, float width, float seconds) {
    return To(
        target, width, seconds, [](const Object& object) { return object.Size().x; }, &Object::SetWidth);
}

Tween Height(const Object& target, float height, float seconds) {
    return To(
        target, height, seconds, [](const Object& object) { return object.Size().y; }, &Object::SetHeight);
}

Tween Scroll(const ScrollView& target, float position, float seconds) {
    return To(target, position, seconds, &ScrollView::VerticalNormalizedPosition,
              &ScrollView::SetVerticalNormalizedPosition);
}

Tween Shake(const Object& target, float seconds, float strength, int vibrato, float randomness) {
    // At least 2, so that one point lies between the two ends of the path, which stay at zero
    // offset.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vector2> path(jolts + 1);
    float degrees = Random::Value() * 360;
    for (int jolt = 1; jolt < jolts; ++jolt) {
        degrees += 180 + (Random::Value() * 2 - 1) * randomness;
        // With 5 jolts the reach falls from the full strength at the first point to 2/5 of it at
        // the fourth.
        const float reach = strength * static_cast<float>(jolts - jolt + 1) / static_cast<float>(jolts);
        path[jolt] = Vector2{std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))} * reach;
    }
    const auto begin = [=]() -> Setter {
        return [=, rest = target.AnchoredPosition()](float t) {
            const float along = Clamp01(t) * static_cast<float>(jolts);
            // At the end `along` equals `jolts`, and without the bound `path[jolt + 1]` would lie
            // past the last point.
            const int jolt = std::min(static_cast<int>(along), jolts - 1);
            target.SetAnchoredPosition(rest + Lerp(path[jolt], path[jolt + 1], along - static_cast<float>(jolt)));
        };
    };
    // The points are evenly spaced in time, so the default ease would rush the first jolts and
    // drag the last.
    return Tween(Play(target, seconds, begin)).SetEase(Ease::Linear);
}

// `target` is not touched; it only decides how long the tween lives.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return To(
        target, to, seconds, [from](const Object&) { return from; },
        [apply](const Object&, float value) { apply(value); });
}

void Kill(const Object& target) {
    // Works on a copy because an `onKill` may start new tweens and so grow the list.
    for (const auto& tween : std::vector(playing))
        if (!tween->nested && tween->target == target)
            End(*tween);
}

void AdvanceAll(double seconds) {
    // Tweens started by callbacks are not in this copy and first move in the next frame.
    for (const auto& tween : std::vector(playing)) {
        if (tween->nested)
            continue;
        tween->elapsed += seconds;
        // Stays true when `Seek` throws, for example from a setter. The tween is then ended
        // instead of failing again in every frame.
        bool threw = true;
        Log::CatchFaults([&] {
            Seek(*tween, tween->elapsed);
            threw = false;
        });
        if (threw || tween->finished || !tween->target)
            End(*tween);
    }
    // Nested tweens can leave the list, as their sequence holds them through its parts.
    std::erase_if(playing, [](const auto& tween) { return tween->killed || tween->nested; });
}

// The list is already empty while the old states are destroyed, and no `onKill` runs.
void Shutdown() { std::exchange(playing, {}); }

} // namespace Tweens
} // namespace Fablekit
