/*
 * Turns one manifest entry into a finished picture. drawImage makes a canvas of the entry's size,
 * bundles it with the entry and the measures and colours worked out from it into a Shape, and
 * hands that to the painter which the painters table holds under the entry's shape word. A painter
 * reads its own extra settings from the entry's params and draws straight onto the shared canvas,
 * back to front. The label, when asked for, goes on last so that it lies over the art. Coordinates
 * run from the bottom-left corner with y upwards.
 */
#include "tools/assetgen/image_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

constexpr Rgba kLabelBacking{255, 255, 255, 200};

// Holds references to the canvas and the entry, so it is good only for the one drawImage call that
// builds it; a painter must not keep it.
struct Shape {
  Canvas& canvas;
  const ImageAsset& image;
  double w, h, m;  // width, height, shorter side
  Rgba colour, outline;

  // Line width: 4% of the shorter side, held between 1.5 and 4. A side of 20 gives 0.8, raised to
  // 1.5; 60 gives 2.4; from 100 up it stays at 4.
  double stroke() const { return std::clamp(m * 0.04, 1.5, 4.0); }
};

void drawRect(Shape& s) {
  double radius = s.image.params.number("radius", s.m * 0.12), line = s.stroke();
  // Inset by half a line, since the stroke straddles its path and its outer half would otherwise
  // be cut off at the canvas edge.
  s.canvas.fillRoundRect(line / 2, line / 2, s.w - line / 2, s.h - line / 2, radius, s.colour);
  s.canvas.strokeRoundRect(line / 2, line / 2, s.w - line / 2, s.h - line / 2, radius, line, s.outline);
}

void drawRound(Shape& s) {
  double line = s.stroke();
  s.canvas.fillEllipse(s.w / 2, s.h / 2, s.w / 2 - line, s.h / 2 - line, s.colour);
  s.canvas.strokeEllipse(s.w / 2, s.h / 2, s.w / 2 - line, s.h / 2 - line, line, s.outline);
}

void drawRing(Shape& s) {
  // Half the thickness and one more pixel come off the radius: 100 x 100 gives thickness 12,
  // radius 43 and an outer edge at 49 of 50.
  double thick = s.image.params.number("thick", s.m * 0.12);
  s.canvas.strokeEllipse(s.w / 2, s.h / 2, s.w / 2 - thick / 2 - 1, s.h / 2 - thick / 2 - 1, thick, s.colour);
}

void drawFrame(Shape& s) {
  double offset = std::max(3.0, s.m * 0.03), border = std::max(3.0, s.m * 0.03);
  // The shadow goes first, shifted right and down; the panel then covers all but its right and
  // bottom edges.
  s.canvas.fillRoundRect(offset, 0, s.w, s.h - offset, s.m * 0.06, Rgba{0, 0, 0, 90});
  s.canvas.fillRoundRect(0, offset, s.w - offset, s.h, s.m * 0.06, s.colour);
  s.canvas.strokeRoundRect(border / 2, offset + border / 2, s.w - offset - border / 2, s.h - border / 2, s.m * 0.06,
                           border, s.image.params.colour("accent", s.outline));
}

// Reaches one unit past every side, so no softened edge pixels leave a paler rim round the shade.
void drawShade(Shape& s) { s.canvas.fillRoundRect(-1, -1, s.w + 1, s.h + 1, 0, s.colour); }

void drawBar(Shape& s) {
  double radius = s.h / 2;
  if (s.image.params.text("layer", "frame") == "fill") {
    // Keeps the fill within the frame layer's border. At height 40 the inset is 7.2 and the radius
    // 12.8, half of the remaining 25.6, so the ends stay fully round.
    double inset = std::max(3.0, s.h * 0.18);
    s.canvas.fillRoundRect(inset, inset, s.w - inset, s.h - inset, radius - inset, s.colour);
    s.canvas.fillRoundRect(inset * 1.5, s.h * 0.55, s.w - inset * 1.5, s.h - inset * 1.3, radius,
                           lighter(s.colour, 0.4));
  } else {
    double line = s.stroke();
    s.canvas.fillRoundRect(line, line, s.w - line, s.h - line, radius, s.colour);
    s.canvas.strokeRoundRect(line, line, s.w - line, s.h - line, radius, line * 1.5, s.outline);
  }
}

void drawArrow(Shape& s) {
  std::string dir = s.image.params.text("dir", "down");
  // Built pointing down, then turned.
  auto turn = [&](double x, double y) -> Point {
    // A quarter turn swaps the axes, so each offset from the centre is rescaled by the picture's
    // proportions. In a 100 x 50 picture the tip (50, 2) has v = -23, and "left" puts it at (4,
    // 25). An unknown direction leaves the arrow pointing down.
    double u = x - s.w / 2, v = y - s.h / 2;
    if (dir == "up") return {s.w / 2 - u, s.h / 2 - v};
    if (dir == "left") return {s.w / 2 + v * s.w / s.h, s.h / 2 - u * s.h / s.w};
    if (dir == "right") return {s.w / 2 - v * s.w / s.h, s.h / 2 + u * s.h / s.w};
    return {x, y};
  };
  double line = s.stroke();
  std::vector<Point> outline = {turn(s.w * 0.32, s.h - line), turn(s.w * 0.68, s.h - line), turn(s.w * 0.68, s.h * 0.5),
                                turn(s.w - line, s.h * 0.5),  turn(s.w / 2, line),          turn(line, s.h * 0.5),
                                turn(s.w * 0.32, s.h * 0.5)};
  s.canvas.fillPolygon(outline, s.outline);
  std::vector<Point> inner;
  for (auto p : outline) inner.push_back({s.w / 2 + (p.x - s.w / 2) * 0.86, s.h / 2 + (p.y - s.h / 2) * 0.86});
  s.canvas.fillPolygon(inner, s.colour);
}

// An irregular spot (dirt, germ, rash, blood) made of a few seeded circles.
void drawBlob(Shape& s) {
  // Seeded by the name, so a picture comes out the same on every run. Changing the order or number
  // of draws below would reshape the blobs.
  SeededRandom random(s.image.name);
  int parts = static_cast<int>(s.image.params.number("spots", 5));
  double rx = s.w / 2, ry = s.h / 2;
  // The central circle counts as one of the spots: 5 adds four around it, and 1 or less leaves it
  // alone.
  std::vector<std::array<double, 4>> circles = {{s.w / 2, s.h / 2, rx * 0.62, ry * 0.62}};
  for (int i = 1; i < parts; ++i) {
    // A circle's distance and size add up to 0.95 of the half axis, so its fill cannot cross the
    // picture's edge.
    double a = random.range(0, 2 * std::numbers::pi), size = random.range(0.25, 0.4);
    circles.push_back(
        {s.w / 2 + std::cos(a) * rx * (0.95 - size), s.h / 2 + std::sin(a) * ry * (0.95 - size), rx * size, ry * size});
  }
  // All the outlines come before any fill, so overlapping circles merge into one spot with no
  // lines inside it.
  for (auto& c : circles) s.canvas.fillEllipse(c[0], c[1], c[2] + 1.5, c[3] + 1.5, s.outline);
  for (auto& c : circles) s.canvas.fillEllipse(c[0], c[1], c[2], c[3], s.colour);
  s.canvas.fillEllipse(s.w * 0.42, s.h * 0.58, rx * 0.2, ry * 0.2, lighter(s.colour, 0.35));
}

// Loading dots: the n-th frame shows n dots on the right of the caption.
void drawDots(Shape& s) {
  int count = static_cast<int>(s.image.params.number("n", 1));
  // Three dots fit: at the widest radius the third ends at 0.98 of the width, while a fourth would
  // run over the edge.
  double radius = std::min(s.h * 0.1, s.w * 0.02);
  for (int i = 0; i < count; ++i)
    s.canvas.fillEllipse(s.w * 0.84 + i * radius * 3, s.h * 0.35, radius, radius, s.colour);
}

// The video lock badge: a small play sign in the top-right corner of an
// otherwise clear picture the size of the button it marks.
void drawBadge(Shape& s) {
  double size = std::min(s.w, s.h) * 0.55, x0 = s.w - size - 2, y0 = s.h - size - 2;
  s.canvas.fillRoundRect(x0, y0, s.w - 2, s.h - 2, size * 0.25, s.outline);
  s.canvas.fillRoundRect(x0 + 2, y0 + 2, s.w - 4, s.h - 4, size * 0.22, s.colour);
  double cx = x0 + size / 2, cy = y0 + size / 2;
  s.canvas.fillPolygon(
      {{cx - size * 0.18, cy - size * 0.25}, {cx - size * 0.18, cy + size * 0.25}, {cx + size * 0.26, cy}},
      Rgba{255, 255, 255, 255});
}

void drawStar(Shape& s) {
  std::vector<Point> outer, inner;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and alternates points with notches at 0.45 of the radius.
    double a = std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 == 0 ? 1.0 : 0.45;
    outer.push_back({s.w / 2 + std::cos(a) * (s.w / 2 - 1) * r, s.h / 2 + std::sin(a) * (s.h / 2 - 1) * r});
    inner.push_back({s.w / 2 + std::cos(a) * (s.w / 2 - 1 - s.stroke() * 1.5) * r,
                     s.h / 2 + std::sin(a) * (s.h / 2 - 1 - s.stroke() * 1.5) * r});
  }
  s.canvas.fillPolygon(outer, s.outline);
  s.canvas.fillPolygon(inner, s.colour);
}

// A picture drawn from the catalogue, placed as the entry says.
void drawDrawing(Shape& s) {
  auto cr = s.canvas.context();
  paintDrawing(cr, s.image);
}

// Built once on first use and only read afterwards, so the threads drawing pictures can share it.
const std::map<std::string, std::function<void(Shape&)>>& painters() {
  static const std::map<std::string, std::function<void(Shape&)>> table = {
      {"rect", drawRect},   {"round", drawRound}, {"ring", drawRing},   {"frame", drawFrame},
      {"shade", drawShade}, {"bar", drawBar},     {"arrow", drawArrow}, {"blob", drawBlob},
      {"dots", drawDots},   {"badge", drawBadge}, {"star", drawStar},
      {"drawing", drawDrawing},
  };
  return table;
}

}  // namespace

std::string defaultLabel(const std::string& imageName) {
  std::string label = imageName.substr(0, imageName.rfind('.'));
  auto strip = [&](const std::string& prefix) {
    if (label.rfind(prefix, 0) != 0) return false;
    label.erase(0, prefix.size());
    return true;
  };
  // Level pictures carry their level's digit after the prefix.
  if (strip("MVR_010421_V") && !label.empty() && std::isdigit(static_cast<unsigned char>(label[0]))) label.erase(0, 1);
  // Each prefix is tried once, in this order: "CMN_UI_x" becomes "x", but "UI_CMN_x" becomes
  // "CMN_x".
  for (const char* prefix : {"MVR_010421", "MVR_30321_", "CMN_", "UI_"}) strip(prefix);
  // Drops everything up to and including "CMN_UT_" where that occurs; otherwise only "CS_" goes.
  if (strip("CS_")) label.erase(0, label.find("CMN_UT_") == std::string::npos ? 0 : label.find("CMN_UT_") + 7);
  return label;
}

void drawLabel(Canvas& canvas, const std::string& label) {
  if (label.empty() || label == "none") return;
  double w = canvas.width(), h = canvas.height();
  // The text shrinks towards 7 first, and only then loses letters from its end, down to two. The
  // extra size in the width test leaves room for the backing's margins.
  double size = std::min(18.0, h * 0.3);
  std::string text = label;
  while (size > 7 && canvas.textWidth(text, size) + size > w - 2) size -= 1;
  while (text.size() > 2 && canvas.textWidth(text, size) + size > w - 2) text.pop_back();
  if (size * 1.4 > h) return;
  double halfWidth = canvas.textWidth(text, size) / 2 + size * 0.4, halfHeight = size * 0.7;
  canvas.fillRoundRect(w / 2 - halfWidth, h / 2 - halfHeight, w / 2 + halfWidth, h / 2 + halfHeight, size * 0.3,
                       kLabelBacking);
  canvas.text(w / 2, h / 2, text, size, kInk);
}

Canvas drawImage(const ImageAsset& image, bool labels) {
  Canvas canvas(image.width, image.height);
  double m = std::min(image.width, image.height);
  Shape shape{canvas,
              image,
              static_cast<double>(image.width),
              static_cast<double>(image.height),
              m,
              image.colour,
              image.params.colour("outline", darker(image.colour, 0.35))};
  // A shape word missing from the table throws std::out_of_range here.
  painters().at(image.shape)(shape);
  if (labels) drawLabel(canvas, image.params.text("label", defaultLabel(image.name)));
  return canvas;
}

}  // namespace morvane::assets
