// The one shared random generator. Seedable so tests and replays repeat
// exactly; the mapping from raw bits to numbers is our own, so a seed gives
// the same numbers with every standard library.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& shared();

    void seed(uint32_t value);
    // Uniform integer in [lo, hi], both ends included.
    int intIn(int lo, int hi);
    // Uniform float in [0, 1).
    float unit();
    // Uniform float in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform float in [-1, 1): the variance factor of particle properties.
    float minusOneToOne() { return unit() * 2.0f - 1.0f; }

private:
    std::mt19937 bits_{5489u};
};

}  // namespace engine
