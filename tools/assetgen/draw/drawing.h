// A drawing: one thing of the game's world drawn once, in its own space
// (origin bottom-left, y up, in its own units), with named points such as
// "grip" (where the finger holds it) and "tip" (where it works). Manifest
// entries place a drawing into their picture from those points (see
// placement.h), so a tool's working end is where the game acts by
// construction.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

// What a drawing paints with: a cairo context already in the drawing's own
// space, the entry's colour and options, and the width of the bold outline
// in the drawing's units (the same on screen whatever the drawing's scale).
struct Pen {
  cairo_t* cr;
  Rgba colour;           // the entry's colour: a drawing's main fill, when it has one
  const Params& params;  // the entry's options: frame=, holds=, ...
  double line;

  // The fraction i/n of an entry's frame=i/n (0 without one).
  double frame() const;

  // Fills the current path in `fill` with its soft shade (lighter on top)
  // and outlines it in ink; the path is consumed.
  void paint(Rgba fill) const;
  // The same with the outline `widths` times the usual width.
  void paint(Rgba fill, double widths) const;
  // Fills the current path flat, no outline (details, highlights).
  void flat(Rgba fill) const;
  // Strokes the current path in a colour, `widths` times the outline width.
  void stroke(Rgba colour, double widths) const;
  // A soft white shine: an ellipse, turned by `degrees`.
  void shine(double cx, double cy, double rx, double ry, double degrees = 0) const;
};

// The ink of every outline.
inline constexpr Rgba kInk{44, 34, 56, 255};

struct Drawing {
  std::string name;
  double width = 0, height = 0;
  std::map<std::string, Point> points;  // "grip", "tip", ... in the drawing's space
  std::function<void(const Pen&)> paint;
  // Options that name one of a few variants (a tile's part=), with the
  // values the drawing knows: any other is refused at the entry's line.
  std::map<std::string, std::vector<std::string>> choices{};

  bool has(const std::string& point) const { return points.count(point) != 0; }
};

}  // namespace morvane::assets
