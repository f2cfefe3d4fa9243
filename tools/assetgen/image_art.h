// Draws the picture of a manifest image: a drawing of the catalogue placed
// as the entry says, or one of the simple placeholder shapes in the entry's
// colour. Labels (the name on the picture, and the simple shapes' grip and
// working point marked) are for developers only.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {

Canvas drawImage(const ImageAsset& image, bool labels = false);

// The label used when an entry gives none: the file name without the game's
// prefixes and extension ("MVR_010421_V1UseTool2.png" -> "UseTool2").
std::string defaultLabel(const std::string& imageName);

// Writes a label across the middle of a canvas, as large as fits.
void drawLabel(Canvas& canvas, const std::string& label);

}  // namespace morvane::assets
