/*
 * Paints the current path for a drawing, shaded and outlined, flat or as a line. Each call
 * consumes the path, so a drawing builds a new one for each.
 */
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

// For example, frame=3/8 gives 0.375.
double Pen::frame() const {
  std::string frame = params.text("frame", "0/1");
  auto slash = frame.find('/');
  return std::stod(frame.substr(0, slash)) / std::stod(frame.substr(slash + 1));
}

void Pen::paint(Rgba fill) const { paint(fill, 1); }

void Pen::paint(Rgba fill, double widths) const {
  // One soft shade: light from above on the screen whichever way the
  // drawing is turned, so it is laid in the picture's pixels (y down there).
  cairo_save(cr);
  // cairo keeps the path in device space, so it stays put when the matrix changes, and the extents
  // come out in pixels with y0 at the top.
  cairo_identity_matrix(cr);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgba top = lighter(fill, 0.3), bottom = darker(fill, 0.1);
  cairo_pattern_add_color_stop_rgba(shade, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  setColour(cr, kInk);
  // Set after the restore, so that the width counts in the drawing's units.
  cairo_set_line_width(cr, line * widths);
  cairo_stroke(cr);
}

void Pen::flat(Rgba fill) const {
  setColour(cr, fill);
  cairo_fill(cr);
}

void Pen::stroke(Rgba colour, double widths) const {
  setColour(cr, colour);
  cairo_set_line_width(cr, line * widths);
  cairo_stroke(cr);
}

void Pen::shine(double cx, double cy, double rx, double ry, double degrees) const {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  ellipsePath(cr, 0, 0, rx, ry);
  // The path survives the restore, so the turned ellipse is what gets filled.
  cairo_restore(cr);
  flat(Rgba{255, 255, 255, 150});
}

}  // namespace morvane::assets
