// The doctor's machines and big tools: the laser, the vacuums on their
// hoses, the drill, the screwdriver, the hammer and the germ swatter. Each
// is drawn in the picture that holds it first, so there it stands as drawn.
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/tool_parts.h"

namespace morvane::assets {

namespace {

constexpr double kPi = std::numbers::pi;

// Draws `paint` in a frame whose x runs from `origin` towards `towards`
// and whose y is to the left of that: parts laid along a tool's axis.
void alongAxis(const Pen& pen, Point origin, Point towards, const std::function<void()>& paint) {
  cairo_save(pen.cr);
  cairo_translate(pen.cr, origin.x, origin.y);
  cairo_rotate(pen.cr, std::atan2(towards.y - origin.y, towards.x - origin.x));
  paint();
  cairo_restore(pen.cr);
}

// A laser pen along y = 60: the red emitter's point at (6, 60), held at
// (236, 60) on its ribbed grip, ending a little past the fingers. It runs
// on its own battery: no cable hangs from it into the air.
Drawing laser() {
  Drawing d{"laser", 390, 120, {{"grip", {236, 60}}, {"tip", {6, 60}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 120, 22, 384, 98, 34);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 180, 26, 292, 94, 10);
    pen.paint(pen.colour);
    for (double x = 196; x <= 276; x += 20) {
      cairo_move_to(pen.cr, x, 32);
      cairo_line_to(pen.cr, x, 88);
      pen.stroke(darker(pen.colour, 0.25), 0.7);
    }
    polygonPath(pen.cr, {{124, 30}, {124, 90}, {30, 70}, {30, 50}});
    pen.paint(kSteel);
    roundRectPath(pen.cr, 4, 48, 34, 72, 10);
    pen.paint(Rgba{255, 60, 60, 255});
    ellipsePath(pen.cr, 10, 60, 6, 6);
    pen.flat(Rgba{255, 240, 200, 255});
    ellipsePath(pen.cr, 330, 60, 12, 12);
    pen.paint(Rgba{80, 220, 120, 255});
    pen.shine(140, 84, 30, 5);
  };
  return d;
}

// A hose tool: a head at `tip`, a stiff wand through `grip` to `handleEnd`,
// then a ribbed hose swinging down to `hoseEnd` across the picture's width.
struct HoseTool {
  Point tip, grip, handleEnd, hoseEnd;
  double width, swing;
};

void paintHoseTool(const Pen& pen, const HoseTool& t, const std::function<void()>& head) {
  cairo_t* cr = pen.cr;
  auto hose = [&] {
    double span = t.handleEnd.y - t.hoseEnd.y;
    cairo_move_to(cr, t.handleEnd.x, t.handleEnd.y);
    cairo_curve_to(cr, t.handleEnd.x + t.swing, t.handleEnd.y - span * 0.3, t.hoseEnd.x - t.swing,
                   t.hoseEnd.y + span * 0.55, t.hoseEnd.x, t.hoseEnd.y);
  };
  tube(pen, hose, t.width, Rgba{120, 130, 150, 255});
  hose();
  double dash[] = {4, 10};
  cairo_set_dash(cr, dash, 2, 0);
  pen.stroke(Rgba{170, 180, 200, 255}, t.width / pen.line * 0.7);
  cairo_set_dash(cr, nullptr, 0, 0);
  rod(pen, t.tip, t.grip, t.width * 0.4, kSteel);
  // The motor the hand holds, along the wand around the grip.
  double dx = t.handleEnd.x - t.grip.x, dy = t.handleEnd.y - t.grip.y, length = std::hypot(dx, dy);
  Point front{t.grip.x - dx / length * 50, t.grip.y - dy / length * 50};
  rod(pen, front, t.handleEnd, t.width * 1.05, pen.colour);
  rod(pen, front, {front.x + dx / length * 40, front.y + dy / length * 40}, t.width * 1.05,
      pen.params.colour("accent", Rgba{255, 120, 150, 255}));
  head();
}

// The vacuum of level 1: a round nozzle at the top, the wand and a hose
// trailing down off the screen, in its 160 x 1600 picture.
Drawing vacuum() {
  Drawing d{"vacuum", 160, 1600, {{"grip", {88, 1360}}, {"tip", {53, 1590}}}, {}};
  d.paint = [](const Pen& pen) {
    HoseTool t{{53, 1590}, {88, 1360}, {96, 1180}, {80, 4}, 34, 160};
    paintHoseTool(pen, t, [&] {
      polygonPath(pen.cr, {{6, 1597}, {100, 1597}, {72, 1520}, {34, 1520}});
      pen.paint(pen.colour);
      roundRectPath(pen.cr, 16, 1584, 90, 1594, 4);
      pen.flat(kInk);
    });
  };
  return d;
}

// The dust remover of level 3: a brush head at the top left, the wand and
// its hose, in the 180 x 1900 picture.
Drawing dustRemover() {
  Drawing d{"dust-remover", 180, 1900, {{"grip", {81, 1710}}, {"tip", {21, 1890}}}, {}};
  d.paint = [](const Pen& pen) {
    HoseTool t{{21, 1890}, {81, 1710}, {90, 1540}, {90, 4}, 40, 140};
    paintHoseTool(pen, t, [&] {
      for (double dx = -14; dx <= 14; dx += 7) {
        cairo_move_to(pen.cr, 26 + dx * 0.3, 1862);
        cairo_line_to(pen.cr, 21 + dx, 1896);
        pen.stroke(Rgba{250, 210, 90, 255}, 1.2);
      }
      roundRectPath(pen.cr, 8, 1836, 52, 1866, 10);
      pen.paint(pen.colour);
    });
  };
  return d;
}

// The suction of level 5: a thin steel cannula at the top left, the wand
// and its hose, in the 240 x 1460 picture; accent= is the motor's light
// (green when it runs).
Drawing suction() {
  Drawing d{"suction", 240, 1460, {{"grip", {120, 1168}}, {"tip", {28, 1443}}}, {}};
  d.paint = [](const Pen& pen) {
    HoseTool t{{28, 1443}, {120, 1168}, {130, 1000}, {120, 4}, 40, 190};
    paintHoseTool(pen, t, [&] {
      ellipsePath(pen.cr, 28, 1443, 9, 9);
      pen.paint(kDarkSteel);
    });
  };
  return d;
}

// A pistol drill in its 570 x 628 picture: the body on the line from the
// grip to the bit's point, the handle and battery below, the chuck where
// the spinning chuck picture sits (368, 285); accent= colours the body and
// frame= turns the bit's stripes.
Drawing drill() {
  Drawing d{"drill", 570, 628, {{"grip", {171, 188.4}}, {"tip", {531.6, 365.2}}}, {}};
  d.paint = [](const Pen& pen) {
    Rgba body = pen.params.colour("accent", pen.colour);
    alongAxis(pen, {171, 188.4}, {531.6, 365.2}, [&] {
      roundRectPath(pen.cr, -20, -170, 50, 0, 18);
      pen.paint(body);
      roundRectPath(pen.cr, -50, -200, 80, -150, 14);
      pen.paint(Rgba{70, 70, 90, 255});
      roundRectPath(pen.cr, -100, -42, 200, 48, 40);
      pen.paint(body);
      roundRectPath(pen.cr, 60, -20, 110, 26, 12);
      pen.flat(lighter(body, 0.5));
      roundRectPath(pen.cr, 196, -30, 236, 30, 8);
      pen.paint(kDarkSteel);
      polygonPath(pen.cr, {{234, -9}, {380, -5}, {402, 0}, {380, 5}, {234, 9}});
      pen.paint(kSteel);
      for (double x = 250 + pen.frame() * 10; x < 372; x += 20) {
        cairo_move_to(pen.cr, x, -7);
        cairo_line_to(pen.cr, x + 10, 7);
        pen.stroke(kDarkSteel, 0.8);
      }
      pen.shine(20, 30, 60, 6);
    });
  };
  return d;
}

// The drill's chuck spinning, seen end on behind its nose: a hub with
// three jaws and the blur of their sweep, turned a third round over the
// frames (frame=i/n), so the run loops.
Drawing drillSpin() {
  Drawing d{"drill-spin", 70, 70, {}, {}};
  d.paint = [](const Pen& pen) {
    double turn = pen.frame() * 2 * kPi / 3;
    for (int jaw = 0; jaw < 3; ++jaw) {
      double a = turn + jaw * 2 * kPi / 3;
      cairo_new_path(pen.cr);
      cairo_arc(pen.cr, 35, 35, 27, a, a + 1.4);
      cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
      pen.stroke(withAlpha(lighter(pen.colour, 0.4), 170), 1.6);
    }
    ellipsePath(pen.cr, 35, 35, 17, 17);
    pen.paint(pen.colour);
    for (int jaw = 0; jaw < 3; ++jaw) {
      double a = turn + jaw * 2 * kPi / 3;
      ellipsePath(pen.cr, 35 + std::cos(a) * 10, 35 + std::sin(a) * 10, 4, 4);
      pen.flat(darker(pen.colour, 0.35));
    }
    ellipsePath(pen.cr, 35, 35, 4, 4);
    pen.flat(kInk);
  };
  return d;
}

// A screwdriver, blade down at (40, 6): a fat grooved handle (accent=)
// held at (40, 306), a steel shaft.
Drawing screwdriver() {
  Drawing d{"screwdriver", 80, 430, {{"grip", {40, 306}}, {"tip", {40, 6}}}, {}};
  d.paint = [](const Pen& pen) {
    Rgba handle = pen.params.colour("accent", pen.colour);
    roundRectPath(pen.cr, 32, 20, 48, 240, 6);
    pen.paint(kSteel);
    polygonPath(pen.cr, {{30, 30}, {50, 30}, {44, 4}, {36, 4}});
    pen.paint(kSteel);
    roundRectPath(pen.cr, 4, 226, 76, 424, 30);
    pen.paint(handle);
    for (double x = 18; x <= 62; x += 11) {
      roundRectPath(pen.cr, x - 2, 250, x + 2, 400, 2);
      pen.flat(darker(handle, 0.2));
    }
    pen.shine(20, 370, 6, 30);
  };
  return d;
}

// A doctor's hammer in its 255 x 587 picture: a wooden handle held at
// (127.5, 176), a steel head across the top whose striking face is at
// (224, 493).
Drawing hammer() {
  Drawing d{"hammer", 255, 587, {{"grip", {127.5, 176.1}}, {"tip", {224.4, 493.1}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {127.5, 16}, {127.5, 450}, 26, kWood);
    for (double y = 60; y <= 230; y += 34) {
      cairo_move_to(pen.cr, 104, y);
      cairo_line_to(pen.cr, 151, y + 6);
      pen.stroke(darker(kWood, 0.25), 0.8);
    }
    roundRectPath(pen.cr, 60, 430, 236, 556, 30);
    pen.paint(pen.colour);
    polygonPath(pen.cr, {{64, 440}, {64, 546}, {12, 570}, {24, 500}, {12, 424}});
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 206, 424, 246, 562, 14);
    pen.paint(darker(pen.colour, 0.1));
    pen.shine(140, 536, 60, 8);
  };
  return d;
}

// The germ swatter: a green mesh head on top of a handle.
Drawing swatter() {
  Drawing d{"swatter", 120, 260, {{"grip", {60, 130}}, {"tip", {60, 245}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {60, 8}, {60, 150}, 10, Rgba{255, 200, 70, 255});
    roundRectPath(pen.cr, 8, 146, 112, 254, 22);
    pen.paint(pen.colour);
    for (double x = 24; x <= 96; x += 18) {
      cairo_move_to(pen.cr, x, 156);
      cairo_line_to(pen.cr, x, 244);
      pen.stroke(darker(pen.colour, 0.25), 0.6);
    }
    for (double y = 164; y <= 236; y += 18) {
      cairo_move_to(pen.cr, 18, y);
      cairo_line_to(pen.cr, 102, y);
      pen.stroke(darker(pen.colour, 0.25), 0.6);
    }
  };
  return d;
}

}  // namespace

std::vector<Drawing> machineDrawings() {
  return {laser(), vacuum(), dustRemover(), suction(), drill(), drillSpin(), screwdriver(), hammer(), swatter()};
}

}  // namespace morvane::assets
