// What cools, soothes and covers: the ice pack, the ointment tube, the
// cream jar and its applicator, the bandage roll and the plaster, each in
// the bandage designs (design=) where a design shows.
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/drawings/designs.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/tool_parts.h"

namespace morvane::assets {

namespace {

constexpr double kPi = std::numbers::pi;

// An ice pack: a soft blue bag with a white cap and frost; works where it lies.
Drawing icePack() {
  Drawing d{"ice-pack", 140, 110, {{"grip", {70, 52}}, {"tip", {70, 52}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 8, 6, 132, 92, 34);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 50, 86, 90, 106, 6);
    pen.paint(kCoolWhite);
    for (auto [x, y] : {std::pair{42.0, 50.0}, {98.0, 38.0}, {70.0, 26.0}}) snowflake(pen, {x, y}, 11);
    pen.shine(40, 72, 20, 9, 15);
  };
  return d;
}

// An ointment tube lying along y = 75, nozzle to the left at (74, 75),
// held in the middle; frame=1/1 is squeezed flat in the middle.
Drawing ointmentTube() {
  Drawing d{"ointment-tube", 380, 150, {{"grip", {220, 75}}, {"tip", {74, 75}}}, {}};
  d.paint = [](const Pen& pen) {
    double pinch = 18 * pen.frame();
    cairo_t* cr = pen.cr;
    cairo_move_to(cr, 130, 127);
    cairo_curve_to(cr, 200, 127 - pinch, 260, 127 - pinch, 346, 132);
    cairo_line_to(cr, 346, 18);
    cairo_curve_to(cr, 260, 23 + pinch, 200, 23 + pinch, 130, 23);
    cairo_curve_to(cr, 112, 30, 104, 52, 100, 62);
    cairo_line_to(cr, 100, 88);
    cairo_curve_to(cr, 104, 98, 112, 120, 130, 127);
    cairo_close_path(cr);
    pen.paint(pen.colour);
    roundRectPath(cr, 340, 10, 372, 140, 6);
    pen.paint(darker(pen.colour, 0.1));
    for (double y = 24; y <= 126; y += 14) {
      cairo_move_to(cr, 346, y);
      cairo_line_to(cr, 366, y);
      pen.stroke(darker(pen.colour, 0.35), 0.6);
    }
    roundRectPath(cr, 180, 45 + pinch / 2, 290, 105 - pinch / 2, 14);
    pen.flat(Rgba{255, 255, 255, 220});
    roundRectPath(cr, 226, 58 + pinch / 2, 244, 92 - pinch / 2, 3);
    pen.flat(kRed);
    roundRectPath(cr, 218, 66, 252, 84, 3);
    pen.flat(kRed);
    roundRectPath(cr, 80, 61, 102, 89, 5);
    pen.paint(kCoolWhite);
    roundRectPath(cr, 72, 66, 84, 84, 4);
    pen.paint(kCoolWhite);
    pen.shine(190, 116 - pinch, 50, 5);
  };
  return d;
}

// A wooden cream applicator, upright: a broad paddle whose rounded top is the
// tip; holds=cream-dab puts a dab of cream on it.
Drawing applicator() {
  Drawing d{"applicator", 70, 350, {{"grip", {35, 175}}, {"grip-low", {34, 40}}, {"tip", {45, 333}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {35, 34}, {42, 314}, 27, pen.colour);
    for (double y = 70; y <= 250; y += 60) {
      cairo_move_to(pen.cr, 20, y);
      cairo_curve_to(pen.cr, 30, y + 8, 40, y - 6, 54, y + 4);
      pen.stroke(darker(pen.colour, 0.18), 0.6);
    }
    paintHeld(pen, {44, 322}, 46, 0);
  };
  return d;
}

Drawing creamDab() {
  Drawing d{"cream-dab", 40, 34, {}, {}};
  d.paint = [](const Pen& pen) {
    cairo_move_to(pen.cr, 2, 8);
    cairo_curve_to(pen.cr, 0, 26, 14, 22, 20, 33);
    cairo_curve_to(pen.cr, 26, 22, 40, 26, 38, 8);
    cairo_curve_to(pen.cr, 30, 0, 10, 0, 2, 8);
    cairo_close_path(pen.cr);
    pen.paint(kCream);
  };
  return d;
}

// The cream jar of the tray: a squat pot full of cream (its back) and the
// front rim that the applicator standing in it goes behind.
Drawing creamJar() {
  Drawing d{"cream-jar", 200, 130, {}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 20, 6, 180, 104, 24);
    pen.paint(pen.colour);
    ellipsePath(pen.cr, 100, 104, 80, 18);
    pen.paint(kCream);
    roundRectPath(pen.cr, 60, 36, 140, 70, 10);
    pen.flat(Rgba{255, 255, 255, 200});
    pen.shine(44, 60, 6, 26);
  };
  return d;
}

Drawing creamJarRim() {
  Drawing d{"cream-jar-rim", 200, 130, {}, {}};
  d.paint = [](const Pen& pen) {
    cairo_move_to(pen.cr, 20, 104);
    cairo_curve_to(pen.cr, 40, 80, 160, 80, 180, 104);
    cairo_line_to(pen.cr, 180, 94);
    cairo_curve_to(pen.cr, 160, 70, 40, 70, 20, 94);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
  };
  return d;
}

// The roll itself: a disc with the bandage's design and its spiral.
void rollDisc(const Pen& pen, Point centre, double radius) {
  ellipsePath(pen.cr, centre.x, centre.y, radius, radius);
  pen.paint(pen.colour);
  cairo_save(pen.cr);
  ellipsePath(pen.cr, centre.x, centre.y, radius - pen.line, radius - pen.line);
  cairo_clip(pen.cr);
  designPattern(pen, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
  cairo_restore(pen.cr);
  cairo_new_path(pen.cr);
  for (double a = 0; a < 4 * kPi; a += 0.1) {
    double r = radius * (0.2 + 0.6 * a / (4 * kPi));
    cairo_line_to(pen.cr, centre.x + std::cos(a) * r, centre.y + std::sin(a) * r);
  }
  pen.stroke(darker(pen.colour, 0.3), 0.8);
  ellipsePath(pen.cr, centre.x, centre.y, radius * 0.18, radius * 0.18);
  pen.paint(kCoolWhite);
}

// A fat bandage roll whose loose end flaps out on the left at (35, 110).
Drawing bandageRoll() {
  Drawing d{"bandage-roll", 270, 220, {{"grip", {135, 110}}, {"tip", {35, 110}}}, {}};
  d.paint = [](const Pen& pen) {
    cairo_move_to(pen.cr, 110, 30);
    cairo_curve_to(pen.cr, 60, 40, 40, 80, 24, 96);
    cairo_line_to(pen.cr, 42, 128);
    cairo_curve_to(pen.cr, 70, 110, 90, 100, 120, 80);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
    rollDisc(pen, {160, 112}, 98);
  };
  return d;
}

// A bandage roll unrolling, lying on its side: the roll held at (220, 50),
// its strip laid out to the left, where its end at (20, 50) works.
Drawing bandageUnrolling() {
  Drawing d{"bandage-unrolling", 440, 100, {{"grip", {220, 50}}, {"tip", {20, 50}}}, {}};
  d.paint = [](const Pen& pen) {
    auto designed = [&](double x0, double y0, double x1, double y1, double radius) {
      roundRectPath(pen.cr, x0, y0, x1, y1, radius);
      pen.paint(pen.colour);
      cairo_save(pen.cr);
      roundRectPath(pen.cr, x0 + pen.line, y0 + pen.line, x1 - pen.line, y1 - pen.line, radius);
      cairo_clip(pen.cr);
      designPattern(pen, x0, y0, x1, y1);
      cairo_restore(pen.cr);
    };
    designed(12, 28, 230, 72, 6);
    designed(196, 4, 432, 96, 22);
    for (double x = 250; x <= 400; x += 50) {
      cairo_move_to(pen.cr, x, 8);
      cairo_line_to(pen.cr, x, 92);
      pen.stroke(withAlpha(darker(pen.colour, 0.25), 140), 0.5);
    }
    ellipsePath(pen.cr, 206, 50, 18, 46);
    pen.paint(lighter(pen.colour, 0.3));
    ellipsePath(pen.cr, 206, 50, 6, 14);
    pen.paint(kCoolWhite);
  };
  return d;
}

// A plaster: a soft pad in the middle of a rounded strip with breathing
// holes, in the design of the entry; it works where it is laid (its middle).
Drawing plaster() {
  Drawing d{"plaster", 200, 90, {{"grip", {100, 45}}, {"tip", {100, 45}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 4, 6, 196, 84, 38);
    pen.paint(pen.colour);
    cairo_save(pen.cr);
    roundRectPath(pen.cr, 6, 8, 194, 82, 36);
    cairo_clip(pen.cr);
    designPattern(pen, 6, 8, 194, 82);
    cairo_restore(pen.cr);
    roundRectPath(pen.cr, 66, 16, 134, 74, 12);
    pen.paint(Rgba{255, 250, 240, 255});
    for (double x = 80; x <= 120; x += 20)
      for (double y = 30; y <= 60; y += 15) {
        ellipsePath(pen.cr, x, y, 2, 2);
        pen.flat(Rgba{230, 210, 190, 255});
      }
  };
  return d;
}

}  // namespace

std::vector<Drawing> dressingDrawings() {
  return {icePack(),    ointmentTube(), applicator(),       creamDab(), creamJar(),
          creamJarRim(), bandageRoll(), bandageUnrolling(), plaster()};
}

}  // namespace morvane::assets
