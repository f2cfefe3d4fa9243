/*
 * Covers a rectangle with a staggered grid of small marks, their shape chosen by the pen's design
 * number and their colour derived from the pen's. Nothing is clipped here, so marks near an edge
 * can reach past it.
 */
#include "tools/assetgen/drawings/designs.h"

#include <algorithm>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/drawings/colours.h"

namespace morvane::assets {

void designPattern(const Pen& pen, double x0, double y0, double x1, double y1) {
  int design = static_cast<int>(pen.params.number("design", 1));
  cairo_t* cr = pen.cr;
  // Numbers outside 1 to 5 also draw the plain dots, but in the lighter colour.
  Rgba mark = design == 1 ? darker(pen.colour, 0.08) : lighter(pen.colour, 0.65);
  // A strip 40 high gives a step of 18 and rows at 9 and 27, the second shifted by 9. The minimum
  // of 12 also keeps the loops advancing when the height is zero.
  double step = std::max(12.0, (y1 - y0) * 0.45);
  for (double y = y0 + step / 2; y < y1; y += step)
    for (double x = x0 + step / 2 + (static_cast<int>((y - y0) / step) % 2) * step / 2; x < x1; x += step) {
      double r = step * 0.22;
      if (design == 2) {  // stars
        starPath(cr, x, y, r * 1.3);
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
        // An open line has no inside, so it is stroked and skips the fill below.
        pen.stroke(mark, 1.6);
        continue;
      } else {  // plain gauze: a soft weave of dots
        ellipsePath(cr, x, y, r * 0.3, r * 0.3);
      }
      pen.flat(mark);
    }
}

}  // namespace morvane::assets
