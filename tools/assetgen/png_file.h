// Writes a canvas as a PNG through libpng: indexed (a palette of up to 256
// colours with alpha, see palette.h) where the palette stays within
// kMostPaletteError of the picture, RGBA where it would band. No time stamp or other varying
// chunk is written, so the same picture gives the same bytes.
#pragma once

#include <filesystem>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

// The largest average palette error (see paletteError) written indexed.
inline constexpr double kMostPaletteError = 1.8;

// Throws std::runtime_error when the file cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane::assets
