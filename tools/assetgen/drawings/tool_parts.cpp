#include "tools/assetgen/drawings/tool_parts.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

void snowflake(const Pen& pen, Point at, double radius) {
  for (int arm = 0; arm < 3; ++arm) {
    double a = arm * std::numbers::pi / 3 + std::numbers::pi / 2;
    cairo_move_to(pen.cr, at.x - std::cos(a) * radius, at.y - std::sin(a) * radius);
    cairo_line_to(pen.cr, at.x + std::cos(a) * radius, at.y + std::sin(a) * radius);
  }
  pen.stroke(Rgba{255, 255, 255, 230}, 1.1);
}

}  // namespace morvane::assets
