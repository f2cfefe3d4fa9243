#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/font5x7.h"

namespace morvane::assets {

namespace {

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// Signed distance to a rounded rectangle given by its centre and half size.
double roundRectDistance(double x, double y, double cx, double cy, double hw, double hh, double radius) {
  radius = std::min({radius, hw, hh});
  double qx = std::abs(x - cx) - hw + radius, qy = std::abs(y - cy) - hh + radius;
  return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

// Approximate signed distance to an ellipse; exact for circles.
double ellipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  double nx = (x - cx) / rx, ny = (y - cy) / ry;
  double k = length(nx, ny);
  if (k == 0) return -std::min(rx, ry);
  double gradient = length(nx / rx, ny / ry);
  return (k - 1) * k / std::max(gradient, 1e-9);
}

double segmentDistance(double x, double y, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / lengthSquared, 0.0, 1.0);
  return length(x - (a.x + t * dx), y - (a.y + t * dy));
}

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

Rgba darker(Rgba c, double amount) {
  double keep = 1 - amount;
  return {channel(c.r * keep), channel(c.g * keep), channel(c.b * keep), c.a};
}

Rgba lighter(Rgba c, double amount) {
  return {channel(c.r + (255 - c.r) * amount), channel(c.g + (255 - c.g) * amount), channel(c.b + (255 - c.b) * amount),
          c.a};
}

Rgba withAlpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

Rgba Canvas::at(int x, int y) const {
  size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

// Source-over blending with straight (not premultiplied) alpha.
void Canvas::blend(int x, int y, Rgba colour, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  double sa = colour.a / 255.0 * std::min(coverage, 1.0);
  double da = pixels_[i + 3] / 255.0;
  double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  const std::uint8_t source[3] = {colour.r, colour.g, colour.b};
  for (int k = 0; k < 3; ++k) pixels_[i + k] = channel((source[k] * sa + pixels_[i + k] * da * (1 - sa)) / oa);
  pixels_[i + 3] = channel(oa * 255);
}

template <typename Distance>
void Canvas::fill(double x0, double y0, double x1, double y1, Rgba colour, Distance distance) {
  int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  int bottom = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int top = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = bottom; y <= top; ++y)
    for (int x = left; x <= right; ++x) blend(x, y, colour, 0.5 - distance(x + 0.5, y + 0.5));
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  fill(cx - rx, cy - ry, cx + rx, cy + ry, colour,
       [&](double x, double y) { return ellipseDistance(x, y, cx, cy, rx, ry); });
}

void Canvas::strokeEllipse(double cx, double cy, double rx, double ry, double width, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  fill(cx - rx - width, cy - ry - width, cx + rx + width, cy + ry + width, colour,
       [&](double x, double y) { return std::abs(ellipseDistance(x, y, cx, cy, rx, ry)) - width / 2; });
}

void Canvas::fillRoundRect(double x0, double y0, double x1, double y1, double radius, Rgba colour) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  if (hw <= 0 || hh <= 0) return;
  fill(x0, y0, x1, y1, colour, [&](double x, double y) { return roundRectDistance(x, y, cx, cy, hw, hh, radius); });
}

void Canvas::strokeRoundRect(double x0, double y0, double x1, double y1, double radius, double width, Rgba colour) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  if (hw <= 0 || hh <= 0) return;
  fill(x0 - width, y0 - width, x1 + width, y1 + width, colour,
       [&](double x, double y) { return std::abs(roundRectDistance(x, y, cx, cy, hw, hh, radius)) - width / 2; });
}

void Canvas::fillCapsule(Point a, Point b, double radius, Rgba colour) {
  if (radius <= 0) return;
  fill(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
       std::max(a.y, b.y) + radius, colour, [&](double x, double y) { return segmentDistance(x, y, a, b) - radius; });
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba colour) {
  if (points.size() < 3) return;
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  fill(x0, y0, x1, y1, colour, [&](double x, double y) {
    double nearest = 1e18;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      nearest = std::min(nearest, segmentDistance(x, y, a, b));
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void Canvas::clearRect(double x0, double y0, double x1, double y1) {
  for (int y = std::max(0, static_cast<int>(std::ceil(y0))); y < std::min<double>(height_, y1); ++y)
    for (int x = std::max(0, static_cast<int>(std::ceil(x0))); x < std::min<double>(width_, x1); ++x) {
      size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
      std::fill(pixels_.begin() + static_cast<long>(i), pixels_.begin() + static_cast<long>(i) + 4, 0);
    }
}

void Canvas::blit(const Canvas& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy)
    for (int sx = 0; sx < source.width(); ++sx) {
      int tx = x + sx, ty = y + sy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      Rgba c = source.at(sx, sy);
      size_t i = (static_cast<size_t>(height_ - 1 - ty) * width_ + tx) * 4;
      pixels_[i] = c.r, pixels_[i + 1] = c.g, pixels_[i + 2] = c.b, pixels_[i + 3] = c.a;
    }
}

int Canvas::textWidth(const std::string& text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

int Canvas::textHeight(int scale) { return 7 * scale; }

void Canvas::text(double cx, double cy, const std::string& text, int scale, Rgba colour) {
  int left = static_cast<int>(std::lround(cx - textWidth(text, scale) / 2.0));
  int top = static_cast<int>(std::lround(cy + textHeight(scale) / 2.0)) - 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = glyphFor(text[i]);
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 5; ++column) {
        if (!(glyph[row] & (1 << (4 - column)))) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx)
            blend(left + (static_cast<int>(i) * 6 + column) * scale + dx, top - row * scale - dy, colour, 1);
      }
  }
}

}  // namespace morvane::assets
