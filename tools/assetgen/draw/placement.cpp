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
  // The shorter side decides: 100 x 80 gives 2.8 pixels, 40 x 300 is raised to 2 and 200 x 200 is
  // held at 5.
  return std::clamp(std::min(image.width, image.height) * 0.035, 2.0, 5.0);
}

// The drawing's point the finger holds: its "grip", or the one hold= names.
std::string holdPoint(const ImageAsset& image) { return image.params.text("hold", "grip"); }

// Both the entry and the drawing need the two points. Entry points less than a pixel apart give no
// usable direction, so such an entry is fitted instead.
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
  // A drawing with its points 50 apart and an entry with 100 give scale 2. The tiny floor avoids a
  // division by zero when the drawing's points coincide.
  double scale = wanted / std::max(drawn, 1e-9);
  // Stretches or mirrors at right angles to the grip-to-tip axis. Both points lie on that axis, so
  // neither moves.
  double across = image.params.number("across", 1) * (image.params.number("flip", 0) != 0 ? -1 : 1);
  // Into the grip-to-tip axis, stretched there, and out along the entry's axis.
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, -gd.x, -gd.y);
  cairo_matrix_t step;
  cairo_matrix_init_rotate(&step, -std::atan2(td.y - gd.y, td.x - gd.x));
  // cairo_matrix_multiply applies its first matrix first, so the steps take effect in the order
  // they are written.
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_scale(&step, scale, scale * across);
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_rotate(&step, std::atan2(te.y - ge.y, te.x - ge.x));
  cairo_matrix_multiply(&m, &m, &step);
  cairo_matrix_init_translate(&step, ge.x, ge.y);
  cairo_matrix_multiply(&m, &m, &step);
  // Reports the larger of the two stretches. The outline is divided by it, so it comes out no
  // thicker than wanted in either direction.
  return {m, scale * std::max(1.0, std::abs(across))};
}

Placement fittedPlacement(const Drawing& drawing, const ImageAsset& image) {
  double turn = image.params.number("turn", 0) * kDegree, c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  // Half the outline lies outside the shape, so the default margin leaves room for it and one
  // pixel more.
  double margin = image.params.number("margin", outlinePixels(image) / 2 + 1);
  Rect view = image.params.rect("view", {0, 0, drawing.width, drawing.height});
  double viewWidth = view.x1 - view.x0, viewHeight = view.y1 - view.y0;
  // The box around the turned view: 100 x 50 turned by 90 degrees needs 50 x 100.
  double turnedWidth = viewWidth * c + viewHeight * s, turnedHeight = viewWidth * s + viewHeight * c;
  // The floor keeps the scale above zero, and the matrix usable, when the margins take up the
  // whole picture.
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
  // Moves the fitted drawing without resizing it, so parts of it may end up beyond the picture's
  // edge.
  if (image.params.has("tip") && drawing.has("tip")) {
    Point want = image.params.point("tip", {}), got = placement.apply(drawing.points.at("tip"));
    cairo_matrix_init_translate(&step, want.x - got.x, want.y - got.y);
    cairo_matrix_multiply(&placement.matrix, &placement.matrix, &step);
  }
  return placement;
}

// What a drawing paints placed so, in the picture's pixels (y up): where it
// is opaque enough to read, drawn on a canvas with room round the picture,
// over every frame of its animation and without what it holds, so that the
// frames of one tool keep one size. Empty
// when nothing is drawn.
Rect inkOf(const Drawing& drawing, const ImageAsset& image, const Placement& placement) {
  const int pad = std::min(std::max(image.width, image.height), 1024);
  const int w = image.width + 2 * pad, h = image.height + 2 * pad;
  std::string frame = image.params.text("frame", "0/1");
  int frames = std::stoi(frame.substr(frame.find('/') + 1));
  Rect ink{1e9, 1e9, -1e9, -1e9};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  for (int i = 0; i <= frames; ++i) {
    Params params = image.params;
    params.set("frame", std::to_string(i) + "/" + std::to_string(frames));
    params.set("holds", "");
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, pad, image.height + pad);
    cairo_scale(cr, 1, -1);
    cairo_transform(cr, &placement.matrix);
    drawing.paint(Pen{cr, image.colour, params, outlinePixels(image) / placement.scale});
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* alpha = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < h; ++row)
      for (int x = 0; x < w; ++x) {
        if (alpha[size_t(row) * size_t(stride) + size_t(x)] < 128) continue;
        double y = image.height + pad - row;  // the top of the pixel, in the picture's space
        ink = {std::min(ink.x0, double(x - pad)), std::min(ink.y0, y - 1), std::max(ink.x1, double(x - pad + 1)),
               std::max(ink.y1, y)};
      }
  }
  cairo_surface_destroy(surface);
  return ink;
}

// A thing bigger than its box would be cut off square by it (a screwdriver's
// handle sliced, the jaws of tweezers gone): it is drawn smaller about its
// working point (a thing without one about its middle), so all of it shows;
// a held thing is then held further back along its handle, and its working
// point stays where the level acts.
Placement keptInside(const Drawing& drawing, const ImageAsset& image, Placement placement, Point centre) {
  // A thing going on past an edge (reach=) keeps its size: drawn smaller it would stop short of it.
  if (image.params.has("reach")) return placement;
  Rect ink = inkOf(drawing, image, placement);
  if (ink.x1 < ink.x0) return placement;
  const double room = 1.5;  // the edge pixels stay clear, with half a pixel for the smoothing
  double shrink = 1;
  // A working point on an edge is the entry's own choice: shrinking cannot pull its ink in.
  auto limit = [&](double inside, double outside) {
    if (inside > 0.5 && outside > inside) shrink = std::min(shrink, inside / outside);
  };
  limit(centre.x - room, centre.x - ink.x0);
  limit(image.width - room - centre.x, ink.x1 - centre.x);
  limit(centre.y - room, centre.y - ink.y0);
  limit(image.height - room - centre.y, ink.y1 - centre.y);
  // A thing much too big (or poking out by its working end) is the entry's to
  // mend, by its turn or its stretch: shrunk that far it would vanish, or the
  // finger would miss its handle.
  if (shrink >= 1 || shrink < 0.75) return placement;
  cairo_matrix_t step;
  cairo_matrix_init_translate(&step, -centre.x, -centre.y);
  cairo_matrix_multiply(&placement.matrix, &placement.matrix, &step);
  cairo_matrix_init_scale(&step, shrink, shrink);
  cairo_matrix_multiply(&placement.matrix, &placement.matrix, &step);
  cairo_matrix_init_translate(&step, centre.x, centre.y);
  cairo_matrix_multiply(&placement.matrix, &placement.matrix, &step);
  placement.scale *= shrink;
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
  if (held(drawing, image)) {
    Placement placement = heldPlacement(drawing, image);
    return keptInside(drawing, image, placement, placement.apply(drawing.points.at("tip")));
  }
  // Fitted, a thing fills its box less the margin, but its outline or a part
  // drawn past its own size may leave it, as may a thing moved to its tip. A
  // body lying on its picture (margin=0), a part of a thing (view=) and the
  // scene pieces that reach past the screen by design (tables, rooms: 600
  // pixels or more on a side) are placed as they are.
  Placement placement = fittedPlacement(drawing, image);
  if (image.params.has("view") || image.params.number("margin", 1) == 0 || image.width >= 600 || image.height >= 600)
    return placement;
  bool tip = drawing.has("tip") && image.params.has("tip");
  return keptInside(drawing, image, placement,
                    tip ? placement.apply(drawing.points.at("tip")) : Point{image.width / 2.0, image.height / 2.0});
}

std::map<std::string, Point> pointsOf(const ImageAsset& image) {
  std::map<std::string, Point> points;
  if (image.shape == "drawing") {
    const Drawing& drawing = drawingOf(image);
    Placement placement = placeDrawing(drawing, image);
    for (const auto& [name, at] : drawing.points) points[name] = placement.apply(at);
    // The point held is the entry's grip, whichever of the drawing's it is
    // (further back along a handle drawn smaller to fit its box).
    if (held(drawing, image))
      points["grip"] = image.params.point("grip", {});
    else if (drawing.has(holdPoint(image)))
      points["grip"] = placement.apply(drawing.points.at(holdPoint(image)));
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
  // Dividing by the scale cancels the transform: an outline of 4 pixels at scale 2 is 2 units in
  // the drawing.
  drawing.paint(Pen{cr, image.colour, image.params, outlinePixels(image) / placement.scale});
  cairo_restore(cr);
}

void paintInside(const Pen& pen, const std::string& name, Point at, double size, double degrees, Rgba colour) {
  const Drawing* drawing = findDrawing(name);
  if (!drawing) throw std::logic_error("no drawing '" + name + "' to paint inside another");
  // The longer side becomes `size`: 200 x 100 at size 50 is scaled by 0.25.
  double scale = size / std::max(drawing->width, drawing->height);
  cairo_save(pen.cr);
  cairo_translate(pen.cr, at.x, at.y);
  cairo_rotate(pen.cr, degrees * kDegree);
  cairo_scale(pen.cr, scale, scale);
  // Puts the drawing's centre on the origin, so it turns about its middle and that middle lands on
  // `at`.
  cairo_translate(pen.cr, -drawing->width / 2, -drawing->height / 2);
  // The inner drawing shares the outer one's options, and its outline looks as wide as the outer
  // one's.
  drawing->paint(Pen{pen.cr, colour, pen.params, pen.line / scale});
  cairo_restore(pen.cr);
}

}  // namespace morvane::assets
