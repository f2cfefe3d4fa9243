#include "tools/assetgen/draw/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/draw/catalogue.h"

namespace morvane::assets {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The bold outline's width in picture pixels: thicker on bigger pictures,
// never thinner than reads at thumb size.
double outlinePixels(const ImageAsset& image) {
  return std::clamp(std::min(image.width, image.height) * 0.035, 2.0, 5.0);
}

// The drawing's point the finger holds: its "grip", or the one hold= names.
std::string holdPoint(const ImageAsset& image) { return image.params.text("hold", "grip"); }

bool held(const Drawing& drawing, const ImageAsset& image) {
  if (!image.params.has("grip") || !image.params.has("tip") || !drawing.has(holdPoint(image)) || !drawing.has("tip"))
    return false;
  Point grip = image.params.point("grip", {}), tip = image.params.point("tip", {});
  return std::hypot(tip.x - grip.x, tip.y - grip.y) >= 1;
}

Placement heldPlacement(const Drawing& drawing, const ImageAsset& image) {
  Point gd = drawing.points.at(holdPoint(image)), td = drawing.points.at("tip");
  Point ge = image.params.point("grip", {}), te = image.params.point("tip", {});
  double drawn = std::hypot(td.x - gd.x, td.y - gd.y), wanted = std::hypot(te.x - ge.x, te.y - ge.y);
  double scale = wanted / std::max(drawn, 1e-9);
  double across = image.params.number("across", 1) * (image.params.number("flip", 0) != 0 ? -1 : 1);
  // Into the grip-to-tip axis, stretched there, and out along the entry's axis.
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, -gd.x, -gd.y);
  cairo_matrix_t step;
  cairo_matrix_init_rotate(&step, -std::atan2(td.y - gd.y, td.x - gd.x));
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_scale(&step, scale, scale * across);
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_rotate(&step, std::atan2(te.y - ge.y, te.x - ge.x));
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_translate(&step, ge.x, ge.y);
  cairo_matrix_multiply(&m, &m, &step);
  return {m, scale * std::max(1.0, std::abs(across))};
}

Placement fittedPlacement(const Drawing& drawing, const ImageAsset& image) {
  double turn = image.params.number("turn", 0) * kDegree, c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  double margin = image.params.number("margin", outlinePixels(image) / 2 + 1);
  Rect view = image.params.rect("view", {0, 0, drawing.width, drawing.height});
  double viewWidth = view.x1 - view.x0, viewHeight = view.y1 - view.y0;
  double turnedWidth = viewWidth * c + viewHeight * s, turnedHeight = viewWidth * s + viewHeight * c;
  double scale =
      std::max(1e-6, std::min((image.width - 2 * margin) / turnedWidth, (image.height - 2 * margin) / turnedHeight));
  bool flip = image.params.number("flip", 0) != 0;
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, -(view.x0 + view.x1) / 2, -(view.y0 + view.y1) / 2);
  cairo_matrix_t step;
  cairo_matrix_init_scale(&step, flip ? -scale : scale, scale);
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_rotate(&step, turn);
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_translate(&step, image.width / 2.0, image.height / 2.0);
  cairo_matrix_multiply(&m, &m, &step);
  Placement placement{m, scale};
  if (image.params.has("tip") && drawing.has("tip")) {
    Point want = image.params.point("tip", {}), got = placement.apply(drawing.points.at("tip"));
    cairo_matrix_init_translate(&step, want.x - got.x, want.y - got.y);
    cairo_matrix_multiply(&placement.matrix, &placement.matrix, &step);
  }
  return placement;
}

}  // namespace

Point Placement::apply(Point p) const {
  cairo_matrix_transform_point(&matrix, &p.x, &p.y);
  return p;
}

const Drawing& drawingOf(const ImageAsset& image) {
  std::string name = image.params.text("of");
  const Drawing* drawing = findDrawing(name);
  if (!drawing) throw ManifestError(image.origin, "no drawing '" + name + "' for " + image.name + " (of=)");
  for (const auto& [key, known] : drawing->choices) {
    if (!image.params.has(key)) continue;
    const std::string value = image.params.text(key);
    if (std::find(known.begin(), known.end(), value) != known.end()) continue;
    std::string list;
    for (const std::string& k : known) list += (list.empty() ? "" : "|") + k;
    throw ManifestError(image.origin,
                        "drawing '" + name + "' has no " + key + " '" + value + "' (" + key + "=" + list + ")");
  }
  if (image.params.has("hold") && !drawing->has(holdPoint(image)))
    throw ManifestError(image.origin, "drawing '" + name + "' has no point '" + holdPoint(image) + "' (hold=)");
  return *drawing;
}

Placement placeDrawing(const Drawing& drawing, const ImageAsset& image) {
  return held(drawing, image) ? heldPlacement(drawing, image) : fittedPlacement(drawing, image);
}

std::map<std::string, Point> pointsOf(const ImageAsset& image) {
  std::map<std::string, Point> points;
  if (image.shape == "drawing") {
    const Drawing& drawing = drawingOf(image);
    Placement placement = placeDrawing(drawing, image);
    for (const auto& [name, at] : drawing.points) points[name] = placement.apply(at);
    // The point held is the entry's grip, whichever of the drawing's it is.
    if (drawing.has(holdPoint(image))) points["grip"] = placement.apply(drawing.points.at(holdPoint(image)));
    return points;
  }
  for (const char* name : {"grip", "tip"})
    if (image.params.has(name)) points[name] = image.params.point(name, {});
  return points;
}

void paintDrawing(cairo_t* cr, const ImageAsset& image) {
  const Drawing& drawing = drawingOf(image);
  Placement placement = placeDrawing(drawing, image);
  cairo_save(cr);
  cairo_transform(cr, &placement.matrix);
  drawing.paint(Pen{cr, image.colour, image.params, outlinePixels(image) / placement.scale});
  cairo_restore(cr);
}

void paintInside(const Pen& pen, const std::string& name, Point at, double size, double degrees, Rgba colour) {
  const Drawing* drawing = findDrawing(name);
  if (!drawing) throw std::logic_error("no drawing '" + name + "' to paint inside another");
  double scale = size / std::max(drawing->width, drawing->height);
  cairo_save(pen.cr);
  cairo_translate(pen.cr, at.x, at.y);
  cairo_rotate(pen.cr, degrees * kDegree);
  cairo_scale(pen.cr, scale, scale);
  cairo_translate(pen.cr, -drawing->width / 2, -drawing->height / 2);
  drawing->paint(Pen{pen.cr, colour, pen.params, pen.line / scale});
  cairo_restore(pen.cr);
}

}  // namespace morvane::assets
