#include "Random.h"

namespace engine {

int Random::randomInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(gen_);
}

float Random::randomFloat(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // Map a 24-bit draw onto the closed range so that both ends can come up.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    const float t = static_cast<float>(dist(gen_)) / static_cast<float>(1u << 24);
    return min + (maxInclusive - min) * t;
}

}  // namespace engine
