// A small random sequence seeded from an asset's name, so every placeholder
// varies a little from its neighbours yet comes out the same on every run
// and every platform (the standard distributions are not portable).
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::assets {

class SeededRandom {
 public:
  explicit SeededRandom(std::string_view seed) {
    state_ = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;
    if (state_ == 0) state_ = 1;
  }

  // Uniform in [0, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

  double range(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint64_t state_;
};

}  // namespace morvane::assets
