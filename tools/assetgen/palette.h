// Fits a picture into a palette of at most 256 colours (with alpha), so
// that it can be written as an indexed PNG, about half the bytes of RGBA
// for the page to download. A picture of 256 colours or fewer keeps them
// exactly; a richer one is cut down by median cut, weighted by how many
// pixels have each colour. Fully transparent pixels all become the one
// clear colour, entry 0. The same pixels always give the same palette.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

struct Palette {
  std::vector<Rgba> colours;          // at most 256
  std::vector<std::uint8_t> indices;  // one a pixel, in the order given
};

// `rgba` holds 4 bytes a pixel, straight alpha.
Palette fitPalette(const std::vector<std::uint8_t>& rgba);

// How far the palette's pixels are from the picture's, on average over the
// pixels that show: each pixel's largest difference in any channel, 0..255.
// Flat fills with soft edges stay near 1; soft shading over a large area
// (the patients' faces and shirts) cut into 256 colours comes out in bands
// a few levels apart, which the average shows.
double paletteError(const std::vector<std::uint8_t>& rgba, const Palette& palette);

}  // namespace morvane::assets
