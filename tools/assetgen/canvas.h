// An RGBA picture drawn with cairo. Coordinates are the game's node space of
// the image: origin at the bottom-left corner, y up, in pixels, so the
// numbers in the manifest can be drawn as they are written. The simple
// shapes below are the placeholders' vocabulary; drawings take the cairo
// context itself (context()).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

class Canvas;

// A cairo context on a canvas whose user space is the picture's (y up).
// Drawing on the canvas another way while one is open is not allowed.
class CanvasContext {
 public:
  explicit CanvasContext(Canvas& canvas);
  ~CanvasContext();
  CanvasContext(const CanvasContext&) = delete;
  CanvasContext& operator=(const CanvasContext&) = delete;
  cairo_t* get() const { return cr_; }
  operator cairo_t*() const { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top to bottom, 4 bytes a pixel, straight (not premultiplied) alpha, as PNG wants them.
  std::vector<std::uint8_t> pixels() const;
  Rgba at(int x, int y) const;  // y up

  CanvasContext context() { return CanvasContext(*this); }

  void fillEllipse(double cx, double cy, double rx, double ry, Rgba colour);
  void strokeEllipse(double cx, double cy, double rx, double ry, double width, Rgba colour);
  void fillRoundRect(double x0, double y0, double x1, double y1, double radius, Rgba colour);
  void strokeRoundRect(double x0, double y0, double x1, double y1, double radius, double width, Rgba colour);
  void fillCapsule(Point a, Point b, double radius, Rgba colour);
  void fillPolygon(const std::vector<Point>& points, Rgba colour);
  // Makes pixels inside the rectangle fully transparent (a window's hole).
  void clearRect(double x0, double y0, double x1, double y1);
  // Draws a copy of another canvas with its bottom-left corner at (x, y), replacing what is under it.
  void blit(const Canvas& source, int x, int y);
  // Paints another canvas over this one, scaled, its bottom-left corner at (x, y).
  void paint(const Canvas& source, double x, double y, double scale);

  // Text in a packaged sans font, centred on (cx, cy), `size` pixels high;
  // for developers' labels and the artists' sheet, never for the game.
  void text(double cx, double cy, const std::string& text, double size, Rgba colour);
  // The width of a text at a size.
  double textWidth(const std::string& text, double size);

 private:
  friend class CanvasContext;
  int width_, height_, stride_;
  std::vector<std::uint8_t> data_;  // cairo's ARGB32: premultiplied, native-endian words
};

// Path helpers in a context's user space.
void roundRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void capsulePath(cairo_t* cr, Point a, Point b, double radius);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);
void setColour(cairo_t* cr, Rgba colour);

Rgba darker(Rgba colour, double amount);
Rgba lighter(Rgba colour, double amount);
Rgba withAlpha(Rgba colour, std::uint8_t alpha);

}  // namespace morvane::assets
