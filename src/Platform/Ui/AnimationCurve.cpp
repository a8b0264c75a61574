/*
 * Finds the two keys around a time and joins them with a cubic whose slopes come from the
 * neighbouring keys.
 */
#include "Platform/Ui/AnimationCurve.h"

#include <algorithm>

namespace Fablekit {

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty())
        return time;
    // `next` is the first key later than `time`, so `span.x` below is above zero. Outside the keys
    // the curve holds its end value.
    const size_t next = std::ranges::upper_bound(Keys, time, {}, &Vector2::x) - Keys.begin();
    if (next == 0 || next == Keys.size())
        return (next == 0 ? Keys.front() : Keys.back()).y;

    // The slope between both neighbours; an end key uses itself and its one neighbour.
    const auto slopeAt = [&](size_t key) {
        const Vector2 step = Keys[std::min(key + 1, Keys.size() - 1)] - Keys[key > 0 ? key - 1 : 0];
        return step.y / step.x;
    };
    // A cubic Hermite segment.
    const Vector2 from = Keys[next - 1];
    const Vector2 span = Keys[next] - from;
    const float t = (time - from.x) / span.x;
    return from.y + span.y * t * t * (3 - 2 * t) +
           span.x * t * (1 - t) * (slopeAt(next - 1) * (1 - t) - slopeAt(next) * t);
}

} // namespace Fablekit
