// Small parts several tool drawings share.
#pragma once

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

// The colour a thing held in a tool's jaws is asked to take (its drawing's own).
inline constexpr Rgba kHeldColour{190, 232, 255, 235};

// A six-armed white frost star.
void snowflake(const Pen& pen, Point at, double radius);

}  // namespace morvane::assets
