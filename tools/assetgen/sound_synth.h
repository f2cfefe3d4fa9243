// Every sound of the manifest, made: voice lines spoken by eSpeak NG,
// tunes played from their scores through FluidSynth, effects synthesised;
// all brought to one loudness and written as 16-bit mono WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sound_signal.h"

namespace morvane::assets {

// The loudness every sound is brought to (see loudnessDb), and the lower
// one of the loops, which go on for a long time; no sample comes nearer
// full scale than kPeakCeilingDb.
inline constexpr double kLoudnessDb = -17;
inline constexpr double kLoopLoudnessDb = -20;
inline constexpr double kPeakCeilingDb = -1;

// The folder beside the manifest's files that holds the scores.
inline constexpr const char* kTunesFolder = "tunes";

// Reads what the sound is made from besides its line (a tune's score) and
// holds it and a voice's words against the listing, without making the
// sound, so that a fault is refused before anything is written or
// launched. Throws as synthesize does.
void checkSound(const SoundAsset& sound, const std::filesystem::path& tunesDir);

// Samples of the sound, exactly round(seconds x kSampleRate) of them.
// Throws std::runtime_error naming the manifest line when the sound cannot
// be made as listed (a score missing or too long, words too long to say
// in the time).
std::vector<std::int16_t> synthesize(const SoundAsset& sound, const std::filesystem::path& tunesDir);

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::filesystem::path& path);

}  // namespace morvane::assets
