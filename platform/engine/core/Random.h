#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source every draw uses, seedable for repeatable runs.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}

    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform in [min, maxExclusive); returns min when the range is empty.
    int randomInt(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    float randomFloat(float min, float maxInclusive);

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
