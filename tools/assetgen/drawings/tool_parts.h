// Small parts several tool drawings share, in the drawing's own space.
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

// The shop palette of the tools.
inline constexpr Rgba kSteel{196, 208, 226, 255};
inline constexpr Rgba kDarkSteel{130, 146, 170, 255};
inline constexpr Rgba kCoolWhite{250, 250, 255, 255};
inline constexpr Rgba kGlass{214, 238, 255, 150};
inline constexpr Rgba kRed{236, 72, 84, 255};
inline constexpr Rgba kWood{222, 170, 110, 255};
inline constexpr Rgba kCream{255, 246, 222, 255};

// A six-armed white frost star.
void snowflake(const Pen& pen, Point at, double radius);

// A rounded bar from a to b, `radius` thick each side, painted in a colour.
void rod(const Pen& pen, Point a, Point b, double radius, Rgba colour);

// A line of the path made by `path` drawn as a soft tube: ink `width` plus
// two outlines wide, the colour inside it (hoses, threads, rings, wires).
void tube(const Pen& pen, const std::function<void()>& path, double width, Rgba colour);

// A finger ring of scissors and forceps.
void fingerRing(const Pen& pen, Point centre, double radius, double width, Rgba colour);

// What a tool holds in its jaws, when the entry says holds=<drawing>: that
// drawing, `size` across, centred at `at` and turned; accent= colours it.
void paintHeld(const Pen& pen, Point at, double size, double degrees);


}  // namespace morvane::assets
