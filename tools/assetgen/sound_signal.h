// A sound while it is being made: mono samples at the game's rate, full
// scale at +-1, in double precision until the WAV is written.
#pragma once

#include <cstddef>
#include <vector>

namespace morvane::assets {

inline constexpr int kSampleRate = 22050;

using Signal = std::vector<double>;

inline size_t sampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

}  // namespace morvane::assets
