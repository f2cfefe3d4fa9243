// The artists' sheet: one picture with every image of the manifest as the
// generator draws it, each with its name, size, anchor, grip and working
// point written under it and the two points marked on it (a blue cross the
// grip, a red ring the working point). Words are fine here: the sheet is
// for artists and engineers, never shown in the game.
#pragma once

#include <filesystem>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

// Throws std::runtime_error when the file cannot be written.
void writeAssetSheet(const Manifest& manifest, const std::filesystem::path& file);

}  // namespace morvane::assets
