// A tiny built-in bitmap font for placeholder labels: 5x7 glyphs for
// A-Z, 0-9 and a little punctuation; lower case is drawn as upper case.
#pragma once

#include <array>
#include <cstdint>

namespace morvane::assets {

// Seven rows top to bottom; bit 4 is the leftmost column.
using Glyph = std::array<std::uint8_t, 7>;

// The glyph of a character; characters the font lacks are drawn as '?'.
const Glyph& glyphFor(char c);

}  // namespace morvane::assets
