// An RGBA picture to draw placeholders on. Coordinates are the game's node
// space of the image: origin at the bottom-left corner, y up, in pixels, so
// the numbers in the manifest can be drawn as they are written. Edges are
// anti-aliased from signed distances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace morvane::assets {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top to bottom, 4 bytes a pixel, as PNG wants them.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Rgba at(int x, int y) const;  // y up

  void fillEllipse(double cx, double cy, double rx, double ry, Rgba colour);
  void strokeEllipse(double cx, double cy, double rx, double ry, double width, Rgba colour);
  void fillRoundRect(double x0, double y0, double x1, double y1, double radius, Rgba colour);
  void strokeRoundRect(double x0, double y0, double x1, double y1, double radius, double width, Rgba colour);
  void fillCapsule(Point a, Point b, double radius, Rgba colour);
  void fillPolygon(const std::vector<Point>& points, Rgba colour);
  // Makes pixels inside the rectangle fully transparent (a window's hole).
  void clearRect(double x0, double y0, double x1, double y1);
  // Draws a copy of another canvas with its bottom-left corner at (x, y).
  void blit(const Canvas& source, int x, int y);

  // Text in the built-in 5x7 font, centred on (cx, cy), each font pixel
  // drawn as a scale x scale square.
  void text(double cx, double cy, const std::string& text, int scale, Rgba colour);
  static int textWidth(const std::string& text, int scale);
  static int textHeight(int scale);

 private:
  // Calls blend for every pixel of the box with coverage from distance(x, y)
  // (negative inside).
  template <typename Distance>
  void fill(double x0, double y0, double x1, double y1, Rgba colour, Distance distance);
  void blend(int x, int y, Rgba colour, double coverage);

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

Rgba darker(Rgba colour, double amount);
Rgba lighter(Rgba colour, double amount);
Rgba withAlpha(Rgba colour, std::uint8_t alpha);

}  // namespace morvane::assets
