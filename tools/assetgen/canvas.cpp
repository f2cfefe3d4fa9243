/*
 * Draws shapes, text and other canvases into a pixel buffer through cairo. A shape or text call
 * opens its own CanvasContext, builds a path or picks a font, paints, and closes the context on
 * return, so no colour, line width or transform carries over to the next call. Closing also
 * flushes cairo's work into the buffer, which at(), pixels() and blit() then touch directly. The
 * path helpers only add to the context's current path; filling or stroking it is left to the
 * caller.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace morvane::assets {

namespace {

// Rounds, then holds the result in a byte's range: 254.6 and 300 both give 255, and -3 gives 0.
std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// The font of labels and of the artists' sheet (Debian's fonts-dejavu-core).
constexpr const char* kFont = "DejaVu Sans";

}  // namespace

// Takes `amount` of each channel away: 200 darkened by 0.1 is 180. Alpha stays.
Rgba darker(Rgba c, double amount) {
  double keep = 1 - amount;
  return {channel(c.r * keep), channel(c.g * keep), channel(c.b * keep), c.a};
}

// Goes `amount` of the way to white: 155 lightened by 0.3 is 185. Alpha stays.
Rgba lighter(Rgba c, double amount) {
  return {channel(c.r + (255 - c.r) * amount), channel(c.g + (255 - c.g) * amount), channel(c.b + (255 - c.b) * amount),
          c.a};
}

Rgba withAlpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

void roundRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  // No corner may exceed half the shorter side: a 40 x 10 rectangle asked for radius 8 gets 5. The
  // corners must be in order, since std::clamp needs an upper bound not below its lower one.
  radius = std::clamp(radius, 0.0, std::min(x1 - x0, y1 - y0) / 2);
  const double quarter = std::numbers::pi / 2;
  // Without a new sub-path, cairo would draw a line from the last current point to the first arc.
  cairo_new_sub_path(cr);
  // cairo joins each arc to the one before with a straight line, so the four corners are enough to
  // make the sides.
  cairo_arc(cr, x1 - radius, y0 + radius, radius, -quarter, 0);
  cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, quarter);
  cairo_arc(cr, x0 + radius, y1 - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, x0 + radius, y0 + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A scale of zero would put the cairo context into an error state, after which it draws nothing
  // more.
  if (rx <= 0 || ry <= 0) return;
  // The unit circle is stretched into the ellipse. Restoring brings the old scale back but keeps
  // the path, so a later stroke has an even width all round.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void capsulePath(cairo_t* cr, Point a, Point b, double radius) {
  // Half a circle around b facing away from a, then the other half around a; the lines between the
  // arcs are the sides. If a and b coincide, the angle is 0 and a circle results.
  double angle = std::atan2(b.y - a.y, b.x - a.x), quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, radius, angle - quarter, angle + quarter);
  cairo_arc(cr, a.x, a.y, radius, angle + quarter, angle + 3 * quarter);
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

// The surface borrows the canvas's bytes instead of copying them, so the canvas has to outlive the
// context and its buffer must not move meanwhile.
CanvasContext::CanvasContext(Canvas& canvas)
    : surface_(cairo_image_surface_create_for_data(canvas.data_.data(), CAIRO_FORMAT_ARGB32, canvas.width_,
                                                   canvas.height_, canvas.stride_)),
      cr_(cairo_create(surface_)) {
  // The picture's space: origin bottom-left, y up.
  cairo_translate(cr_, 0, canvas.height_);
  // Together with the shift above, y becomes height - y: on a canvas 100 high, y 30 lands 70
  // pixels from the top.
  cairo_scale(cr_, 1, -1);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

CanvasContext::~CanvasContext() {
  cairo_destroy(cr_);
  // Makes sure that everything drawn has reached the canvas's bytes before they are read directly.
  cairo_surface_flush(surface_);
  cairo_surface_destroy(surface_);
}

// cairo picks the row length, which its surfaces require. Zeroed bytes are a fully transparent
// picture.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      stride_(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)),
      data_(static_cast<size_t>(stride_) * height, 0) {}

// There is no range check: x must be in 0 to width - 1 and y in 0 to height - 1.
Rgba Canvas::at(int x, int y) const {
  std::uint32_t word;
  std::memcpy(&word, data_.data() + static_cast<size_t>(height_ - 1 - y) * stride_ + static_cast<size_t>(x) * 4, 4);
  std::uint8_t a = word >> 24;
  if (a == 0) return {0, 0, 0, 0};
  // Undoes the premultiplying: a stored 64 under alpha 128 is 127.5, so 128. Alpha 0 has left
  // above, as it would divide by zero.
  auto straight = [&](int shift) { return channel(((word >> shift) & 0xff) * 255.0 / a); };
  return {straight(16), straight(8), straight(0), a};
}

std::vector<std::uint8_t> Canvas::pixels() const {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  size_t i = 0;
  for (int row = 0; row < height_; ++row)
    for (int x = 0; x < width_; ++x) {
      Rgba c = at(x, height_ - 1 - row);
      rgba[i++] = c.r, rgba[i++] = c.g, rgba[i++] = c.b, rgba[i++] = c.a;
    }
  return rgba;
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Rgba colour) {
  auto cr = context();
  ellipsePath(cr, cx, cy, rx, ry);
  setColour(cr, colour);
  cairo_fill(cr);
}

void Canvas::strokeEllipse(double cx, double cy, double rx, double ry, double width, Rgba colour) {
  auto cr = context();
  ellipsePath(cr, cx, cy, rx, ry);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Canvas::fillRoundRect(double x0, double y0, double x1, double y1, double radius, Rgba colour) {
  if (x1 <= x0 || y1 <= y0) return;
  auto cr = context();
  roundRectPath(cr, x0, y0, x1, y1, radius);
  setColour(cr, colour);
  cairo_fill(cr);
}

void Canvas::strokeRoundRect(double x0, double y0, double x1, double y1, double radius, double width, Rgba colour) {
  if (x1 <= x0 || y1 <= y0) return;
  auto cr = context();
  roundRectPath(cr, x0, y0, x1, y1, radius);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Canvas::fillCapsule(Point a, Point b, double radius, Rgba colour) {
  if (radius <= 0) return;
  auto cr = context();
  capsulePath(cr, a, b, radius);
  setColour(cr, colour);
  cairo_fill(cr);
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba colour) {
  if (points.size() < 3) return;
  auto cr = context();
  polygonPath(cr, points);
  setColour(cr, colour);
  cairo_fill(cr);
}

void Canvas::clearRect(double x0, double y0, double x1, double y1) {
  auto cr = context();
  // Whole-pixel edges leave no half-cleared border: 2.3 to 5.7 clears pixels 3, 4 and 5.
  // Rectangles that share an edge share no pixel.
  cairo_rectangle(cr, std::ceil(x0), std::ceil(y0), std::ceil(x1) - std::ceil(x0), std::ceil(y1) - std::ceil(y0));
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
}

void Canvas::blit(const Canvas& source, int x, int y) {
  for (int sy = 0; sy < source.height_; ++sy) {
    int ty = y + sy;
    if (ty < 0 || ty >= height_) continue;
    for (int sx = 0; sx < source.width_; ++sx) {
      int tx = x + sx;
      if (tx < 0 || tx >= width_) continue;
      // Copies the whole word, alpha included, so transparent source pixels wipe out what was
      // there. Both sides are premultiplied and need no conversion.
      std::memcpy(data_.data() + static_cast<size_t>(height_ - 1 - ty) * stride_ + static_cast<size_t>(tx) * 4,
                  source.data_.data() + static_cast<size_t>(source.height_ - 1 - sy) * source.stride_ +
                      static_cast<size_t>(sx) * 4,
                  4);
    }
  }
}

void Canvas::paint(const Canvas& source, double x, double y, double scale) {
  auto cr = context();
  // The cast is only there because cairo wants a mutable pointer; the picture serves as a source
  // and is not written.
  cairo_surface_t* picture =
      cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(source.data_.data()), CAIRO_FORMAT_ARGB32,
                                          source.width_, source.height_, source.stride_);
  // Pictures are stored top row first: undo the y-up space for them.
  cairo_translate(cr, x, y + source.height_ * scale);
  cairo_scale(cr, scale, -scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Blends by alpha, so the canvas shows through transparent parts, unlike with blit().
  cairo_paint(cr);
  cairo_surface_destroy(picture);
}

// Uses the same face, weight and size as text(), so the width measured is the width drawn.
double Canvas::textWidth(const std::string& text, double size) {
  auto cr = context();
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void Canvas::text(double cx, double cy, const std::string& text, double size, Rgba colour) {
  auto cr = context();
  // Text reads top down: back to cairo's own y-down space at the centre.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, -1);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Starts half the width left of the centre. The baseline goes 0.35 of the size below it, 7
  // pixels at size 20, so that the letters, not their baseline, sit around cy.
  cairo_move_to(cr, -extents.x_advance / 2, size * 0.35);
  setColour(cr, colour);
  cairo_show_text(cr, text.c_str());
}

}  // namespace morvane::assets
