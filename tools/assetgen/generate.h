// Writes the whole placeholder asset set of a manifest into an asset root,
// lets real files from the art folder take the place of generated ones name
// by name, and copies the manifest in so the game can check its root.
#pragma once

#include <filesystem>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

struct GenerateSummary {
  int generated = 0;  // files written from the manifest
  int fromArt = 0;    // files copied from the art folder
};

// artDir may be empty or missing (no real art yet). labels writes each
// picture's name on it, for developers. Files of a sound's other
// extensions are removed first, so a real "X.mp3" does not sit beside a
// stale generated "X.wav". Throws std::runtime_error on a write failure.
GenerateSummary generateAssets(const Manifest& manifest, const std::filesystem::path& manifestDir,
                               const std::filesystem::path& artDir, const std::filesystem::path& outDir,
                               bool labels = false);

}  // namespace morvane::assets
