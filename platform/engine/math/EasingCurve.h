#pragma once

#include <vector>

namespace engine {

// An authored curve: keys of (time, value) with optional tangents, evaluated with
// cubic Hermite segments between keys and held flat outside them.
class EasingCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    EasingCurve() = default;
    explicit EasingCurve(std::vector<Key> keys);
    static EasingCurve linear();
    static EasingCurve easeInOut();

    float evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
