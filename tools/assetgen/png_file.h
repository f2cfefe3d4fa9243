// Writes a canvas as an indexed PNG (a palette of up to 256 colours with
// alpha, see palette.h) through libpng. No time stamp or other varying
// chunk is written, so the same picture gives the same bytes.
#pragma once

#include <filesystem>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

// Throws std::runtime_error when the file cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace morvane::assets
