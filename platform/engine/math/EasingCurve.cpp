/*
 * Sorts the keys once, on construction, so that evaluation can binary search for the two keys
 * around t and blend between them.
 */
#include "EasingCurve.h"

#include <algorithm>

namespace engine {

EasingCurve::EasingCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EasingCurve EasingCurve::linear() { return EasingCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
EasingCurve EasingCurve::easeInOut() { return EasingCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float EasingCurve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // A numeric t now lies strictly between the first and last times, so both neighbours exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. For easeInOut at t = 0.25 only
    // b.value counts: -0.03125 + 0.1875 = 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
