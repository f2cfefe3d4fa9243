#include "tools/assetgen/drawings/tool_parts.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/placement.h"

namespace morvane::assets {

void snowflake(const Pen& pen, Point at, double radius) {
  for (int arm = 0; arm < 3; ++arm) {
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
  path();
  setColour(pen.cr, colour);
  cairo_set_line_width(pen.cr, width);
  cairo_stroke(pen.cr);
}

void fingerRing(const Pen& pen, Point centre, double radius, double width, Rgba colour) {
  tube(
      pen, [&] { ellipsePath(pen.cr, centre.x, centre.y, radius, radius); }, width, colour);
}

void paintHeld(const Pen& pen, Point at, double size, double degrees) {
  std::string holds = pen.params.text("holds");
  if (holds.empty()) return;
  paintInside(pen, holds, at, size, degrees, pen.params.colour("accent", Rgba{240, 236, 224, 255}));
}

void designPattern(const Pen& pen, double x0, double y0, double x1, double y1) {
  int design = static_cast<int>(pen.params.number("design", 1));
  cairo_t* cr = pen.cr;
  Rgba mark = design == 1 ? darker(pen.colour, 0.08) : lighter(pen.colour, 0.65);
  double step = std::max(12.0, (y1 - y0) * 0.45);
  for (double y = y0 + step / 2; y < y1; y += step)
    for (double x = x0 + step / 2 + (static_cast<int>((y - y0) / step) % 2) * step / 2; x < x1; x += step) {
      double r = step * 0.22;
      if (design == 2) {  // stars
        std::vector<Point> star;
        for (int i = 0; i < 10; ++i) {
          double a = std::numbers::pi / 2 + i * std::numbers::pi / 5, k = i % 2 ? 0.45 : 1.0;
          star.push_back({x + std::cos(a) * r * 1.3 * k, y + std::sin(a) * r * 1.3 * k});
        }
        polygonPath(cr, star);
      } else if (design == 3) {  // hearts
        cairo_move_to(cr, x, y - r * 1.1);
        cairo_curve_to(cr, x - r * 1.8, y + r * 0.2, x - r * 0.7, y + r * 1.5, x, y + r * 0.5);
        cairo_curve_to(cr, x + r * 0.7, y + r * 1.5, x + r * 1.8, y + r * 0.2, x, y - r * 1.1);
        cairo_close_path(cr);
      } else if (design == 4) {  // dots
        ellipsePath(cr, x, y, r, r);
      } else if (design == 5) {  // stripes
        cairo_move_to(cr, x - step / 2, y - step / 2);
        cairo_line_to(cr, x + step / 2, y + step / 2);
        pen.stroke(mark, 1.6);
        continue;
      } else {  // plain gauze: a soft weave of dots
        ellipsePath(cr, x, y, r * 0.3, r * 0.3);
      }
      pen.flat(mark);
    }
}

}  // namespace morvane::assets
