// Draws the placeholder picture of a manifest image: a simple shape in the
// entry's colour that says what the thing is, working points of tools marked,
// and a short label in the built-in font.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {

Canvas drawImage(const ImageAsset& image);

// The label used when an entry gives none: the file name without the game's
// prefixes and extension ("MVR_010421_V1UseTool2.png" -> "UseTool2").
std::string defaultLabel(const std::string& imageName);

// Writes a label across the middle of a canvas, as large as fits.
void drawLabel(Canvas& canvas, const std::string& label);

}  // namespace morvane::assets
