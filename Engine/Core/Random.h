#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one shared random source. Integer ranges exclude their upper bound, real ranges include it.
class Random {
public:
    explicit Random(std::uint32_t seed = 12345u) : _engine(seed), _seed(seed) {}

    void Seed(std::uint32_t seed) {
        _engine.seed(seed);
        _seed = seed;
    }
    // The seed last given.
    std::uint32_t SeedValue() const { return _seed; }

    // min <= result < maxExclusive; returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // min <= result <= maxInclusive.
    float Range(float min, float maxInclusive);
    // 0 <= result <= 1.
    float Value();

private:
    std::mt19937 _engine;
    std::uint32_t _seed;
};

}  // namespace engine
