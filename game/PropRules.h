#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/math/Vec3.h"

// The comparisons the props make: two places are the same within 0.00001 units, and two
// coordinates are approximately equal within a millionth of their magnitude.
namespace PropRules {

inline bool samePlace(engine::Vec3 a, engine::Vec3 b) { return (a - b).dot(a - b) < 1e-10f; }

inline bool approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace PropRules
