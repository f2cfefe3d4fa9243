#include "engine/random.h"

namespace engine {

Random& Random::shared() {
    static Random generator;
    return generator;
}

void Random::seed(uint32_t value) { bits_.seed(value); }

int Random::intIn(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Multiply-shift keeps the result in range without a modulo bias worth caring about.
    const uint64_t pick = (uint64_t(bits_()) * span) >> 32;
    return int(int64_t(lo) + int64_t(pick));
}

float Random::unit() { return float(bits_() >> 8) * (1.0f / 16777216.0f); }

}  // namespace engine
