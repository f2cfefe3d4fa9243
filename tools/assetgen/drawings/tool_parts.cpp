/*
 * Draws shared tool parts straight onto the pen's cairo context, so whatever a drawing calls later
 * covers what it called earlier.
 */
#include "tools/assetgen/drawings/tool_parts.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/placement.h"

namespace morvane::assets {

void snowflake(const Pen& pen, Point at, double radius) {
  for (int arm = 0; arm < 3; ++arm) {
    // Three full diameters make six arms: the angles are 90, 150 and 210 degrees.
    double a = arm * std::numbers::pi / 3 + std::numbers::pi / 2;
    cairo_move_to(pen.cr, at.x - std::cos(a) * radius, at.y - std::sin(a) * radius);
    cairo_line_to(pen.cr, at.x + std::cos(a) * radius, at.y + std::sin(a) * radius);
  }
  pen.stroke(Rgba{255, 255, 255, 230}, 1.1);
}

void rod(const Pen& pen, Point a, Point b, double radius, Rgba colour) {
  capsulePath(pen.cr, a, b, radius);
  pen.paint(colour);
}

void tube(const Pen& pen, const std::function<void()>& path, double width, Rgba colour) {
  path();
  setColour(pen.cr, kInk);
  cairo_set_line_width(pen.cr, width + 2 * pen.line);
  cairo_stroke(pen.cr);
  // Stroking cleared the path, so the callback runs twice and must build the same path each time;
  // width 5 with a line of 2 leaves 2 of ink showing per side.
  path();
  setColour(pen.cr, colour);
  cairo_set_line_width(pen.cr, width);
  cairo_stroke(pen.cr);
}

void fingerRing(const Pen& pen, Point centre, double radius, double width, Rgba colour) {
  // The radius runs to the band's middle: 17 with width 9 colours 12.5 to 21.5.
  tube(
      pen, [&] { ellipsePath(pen.cr, centre.x, centre.y, radius, radius); }, width, colour);
}

void paintHeld(const Pen& pen, Point at, double size, double degrees) {
  std::string holds = pen.params.text("holds");
  if (holds.empty()) return;
  paintInside(pen, holds, at, size, degrees, pen.params.colour("accent", Rgba{240, 236, 224, 255}));
}

}  // namespace morvane::assets
