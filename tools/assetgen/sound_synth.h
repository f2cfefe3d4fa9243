// Synthesised placeholder sounds: a short character per kind (a click for
// buttons, a rising chirp for cheers, a soft seamless loop for rubbing, a
// gentle melody for the music...), written as 16-bit mono WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

inline constexpr int kSampleRate = 22050;

// Samples of the sound, exactly round(seconds x kSampleRate) of them.
std::vector<std::int16_t> synthesize(const SoundAsset& sound);

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::filesystem::path& path);

}  // namespace morvane::assets
