#pragma once

#include "Platform/Base/Math.h"

#include <vector>

namespace Fablekit {

/// A smooth curve through keys of (time, value), given in the order of their times. Without keys it is the identity.
struct AnimationCurve {
    std::vector<Vector2> Keys;

    float Evaluate(float time) const;
};

} // namespace Fablekit
