// What lies on and in the body: dirt, germs, dust, rashes and bruises,
// cuts and blood, stitches, cream, drops, the marker's lines, glass and
// wooden splinters, bones and their pieces, the plate, holes, screws and the bolt, and the
// nail's close-up parts. Friendly-gross: bold outlines, bright fills, a
// shine on everything wet.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/drawings/body_shapes.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/tool_parts.h"
#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

constexpr double kPi = std::numbers::pi;

Drawing thing(std::string name, double w, double h, std::function<void(const Pen&)> paint) {
  return Drawing{std::move(name), w, h, {}, std::move(paint)};
}

// A soft lumpy outline round (cx, cy): `lumps` bumps, seeded by `seed`.
void lumpyPath(cairo_t* cr, Point c, double rx, double ry, int lumps, double depth, const std::string& seed) {
  SeededRandom random(seed);
  std::vector<double> bump(lumps);
  for (double& b : bump) b = 1 - depth * random.next();
  cairo_new_path(cr);
  const int steps = lumps * 8;
  for (int i = 0; i <= steps; ++i) {
    double t = 2 * kPi * i / steps, k = double(i % steps) / 8;
    int a = int(k) % lumps, b = (a + 1) % lumps;
    double f = k - std::floor(k), s = (1 - std::cos(f * kPi)) / 2;
    double r = bump[a] * (1 - s) + bump[b] * s;
    double x = c.x + std::cos(t) * rx * r, y = c.y + std::sin(t) * ry * r;
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A wet thing's gloss: a curved white stroke near its top-left.
void gloss(const Pen& pen, Point c, double r) {
  cairo_new_path(pen.cr);
  cairo_arc(pen.cr, c.x, c.y, r, kPi * 0.58, kPi * 0.85);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  pen.stroke(Rgba{255, 255, 255, 200}, 1.6);
}

// ---- dirt, germs, dust -----------------------------------------------------

// A splat of mud: a lumpy brown blot with darker crumbs.
Drawing dirt() {
  return thing("dirt", 60, 60, [](const Pen& pen) {
    lumpyPath(pen.cr, {30, 30}, 26, 24, 7, 0.3, "dirt");
    pen.paint(pen.colour);
    SeededRandom random("crumbs");
    for (int i = 0; i < 5; ++i) {
      ellipsePath(pen.cr, random.range(16, 44), random.range(16, 42), random.range(2.5, 4.5), random.range(2, 3.5));
      pen.flat(darker(pen.colour, 0.3));
    }
    pen.shine(22, 40, 6, 3, 30);
  });
}

// A germ: a green blob with bumps, a cheeky face and two feelers.
constexpr Point kGermEyes[2] = {{29, 44}, {51, 44}};

Drawing germ() {
  return thing("germ", 80, 80, [](const Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 40 + side * 10, 62);
      cairo_curve_to(pen.cr, 40 + side * 12, 72, 40 + side * 20, 74, 40 + side * 22, 76);
      pen.stroke(kInk, 1.6);
      ellipsePath(pen.cr, 40 + side * 22, 75, 4, 4);
      pen.paint(lighter(pen.colour, 0.2));
    }
    lumpyPath(pen.cr, {40, 38}, 32, 28, 9, 0.18, "germ");
    pen.paint(pen.colour);
    SeededRandom random("germ spots");
    for (int i = 0; i < 4; ++i) {
      ellipsePath(pen.cr, random.range(18, 62), random.range(18, 30), random.range(3, 5), random.range(2.5, 4));
      pen.flat(withAlpha(darker(pen.colour, 0.25), 200));
    }
    pen.shine(26, 54, 8, 4, 30);
    for (Point eye : kGermEyes) {
      ellipsePath(pen.cr, eye.x, eye.y, 7.5, 8.5);
      pen.paint(Rgba{255, 255, 255, 255}, 0.6);
      ellipsePath(pen.cr, eye.x + (eye.x < 40 ? 1 : -1), eye.y - 2, 3.5, 4);
      pen.flat(kInk);
    }
    cairo_new_path(pen.cr);
    cairo_arc_negative(pen.cr, 40, 34, 9, -0.3, -kPi + 0.3);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.stroke(kInk, 1.2);
  });
}

// The germ game's parts laid over a germ: the lids of its blink (in the
// germ's colour), horns, a tongue.
Drawing germBlink() {
  return thing("germ-blink", 80, 80, [](const Pen& pen) {
    for (Point eye : kGermEyes) {
      ellipsePath(pen.cr, eye.x, eye.y, 8.5, 9.5);
      pen.flat(pen.colour);
      cairo_new_path(pen.cr);
      cairo_arc_negative(pen.cr, eye.x, eye.y + 2, 6, -0.4, -kPi + 0.4);
      cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
      pen.stroke(kInk, 1);
    }
  });
}

Drawing germHorns() {
  return thing("germ-horns", 80, 80, [](const Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      polygonPath(pen.cr, {{40 + side * 8, 62}, {40 + side * 22, 60}, {40 + side * 24, 78}});
      pen.paint(pen.colour, 0.7);
    }
  });
}

Drawing germTongue() {
  return thing("germ-tongue", 80, 80, [](const Pen& pen) {
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 33, 32);
    cairo_line_to(pen.cr, 47, 32);
    cairo_curve_to(pen.cr, 48, 20, 32, 20, 33, 32);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour, 0.7);
  });
}

// A dust clump: a fluffy grey-brown ball with loose hairs.
Drawing dust() {
  return thing("dust", 44, 44, [](const Pen& pen) {
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3 + 0.3;
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 22 + std::cos(a) * 12, 22 + std::sin(a) * 12);
      cairo_line_to(pen.cr, 22 + std::cos(a) * 20, 22 + std::sin(a + 0.2) * 20);
      pen.stroke(darker(pen.colour, 0.2), 0.8);
    }
    lumpyPath(pen.cr, {22, 22}, 15, 14, 10, 0.25, "dust");
    pen.paint(pen.colour);
    pen.shine(17, 28, 4, 2.5, 30);
  });
}

// ---- marks on the skin -----------------------------------------------------

// Bumps of a rash: a cluster of raised red spots on a pink flush.
Drawing rashSpots() {
  return thing("rash-spots", 100, 90, [](const Pen& pen) {
    lumpyPath(pen.cr, {50, 45}, 46, 40, 7, 0.25, "flush");
    pen.flat(withAlpha(pen.colour, 90));
    SeededRandom random("rash spots");
    int spots = static_cast<int>(pen.params.number("spots", 8));
    for (int i = 0; i < spots; ++i) {
      double a = random.range(0, 2 * kPi), r = std::sqrt(random.next()) * 30;
      Point c{50 + std::cos(a) * r, 45 + std::sin(a) * r * 0.85};
      double size = random.range(5, 8);
      ellipsePath(pen.cr, c.x, c.y, size, size * 0.9);
      pen.paint(withAlpha(pen.colour, 255), 0.5);
      pen.shine(c.x - size * 0.3, c.y + size * 0.35, size * 0.3, size * 0.2);
    }
  });
}

// A bruise or a swelling: a soft blotch in flat steps, darkest in its middle.
void paintBruise(const Pen& pen, Point c, double rx, double ry) {
  const double steps[3][2] = {{1.0, 0.3}, {0.75, 0.55}, {0.45, 0.8}};
  for (const auto& [size, strength] : steps) {
    ellipsePath(pen.cr, c.x, c.y, rx * size, ry * size);
    pen.flat(withAlpha(darker(pen.colour, 0.15 * strength), std::uint8_t(pen.colour.a * strength)));
  }
}

Drawing bruise() {
  return thing("bruise", 90, 76, [](const Pen& pen) {
    paintBruise(pen, {45, 38}, 44, 37);
    lumpyPath(pen.cr, {45, 38}, 26, 21, 6, 0.2, "bruise");
    pen.stroke(withAlpha(darker(pen.colour, 0.3), 140), 0.8);
  });
}

// Level 5's swelling round the nail: its middle 45 left of and 28 below the picture's.
Drawing swelling() {
  return thing("swelling", 260, 240, [](const Pen& pen) {
    paintBruise(pen, {85, 92}, 84, 88);
    paintBruise(pen, {130, 120}, 128, 118);
  });
}

// A pimple: a pink bump with a creamy white head.
Drawing pimple() {
  return thing("pimple", 40, 40, [](const Pen& pen) {
    ellipsePath(pen.cr, 20, 19, 17, 15);
    pen.paint(pen.colour);
    ellipsePath(pen.cr, 20, 22, 7, 6);
    pen.paint(Rgba{255, 250, 220, 255}, 0.6);
    pen.shine(15, 25, 3, 2, 20);
  });
}

// A sore red spot (a blister, a spot for drops).
Drawing redSpot() {
  return thing("red-spot", 50, 50, [](const Pen& pen) {
    ellipsePath(pen.cr, 25, 25, 23, 23);
    pen.flat(withAlpha(pen.colour, 70));
    lumpyPath(pen.cr, {25, 25}, 16, 15, 6, 0.15, "red spot");
    pen.paint(pen.colour, 0.8);
    pen.shine(20, 31, 4, 2.5, 25);
  });
}

// A graze: scraped red skin with scratch lines.
Drawing graze() {
  return thing("graze", 120, 70, [](const Pen& pen) {
    lumpyPath(pen.cr, {60, 35}, 56, 30, 8, 0.22, "graze");
    pen.paint(pen.colour, 0.8);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 22 + i * 16, 18 + (i % 2) * 4);
      cairo_line_to(pen.cr, 34 + i * 16, 52 - (i % 2) * 5);
      pen.stroke(darker(pen.colour, 0.35), 0.9);
    }
    gloss(pen, {60, 35}, 24);
  });
}

// Skin peeling up: a curled flake, darker underneath.
Drawing peel() {
  return thing("peel", 60, 50, [](const Pen& pen) {
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 6, 14);
    cairo_curve_to(pen.cr, 14, 40, 44, 48, 54, 34);
    cairo_curve_to(pen.cr, 46, 30, 40, 22, 46, 10);
    cairo_curve_to(pen.cr, 32, 6, 16, 6, 6, 14);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 54, 34);
    cairo_curve_to(pen.cr, 46, 30, 40, 22, 46, 10);
    cairo_curve_to(pen.cr, 52, 16, 56, 26, 54, 34);
    cairo_close_path(pen.cr);
    pen.paint(lighter(pen.colour, 0.4), 0.7);
  });
}

// Dry skin: a pale rough patch of flakes.
Drawing drySkin() {
  return thing("dry-skin", 56, 48, [](const Pen& pen) {
    lumpyPath(pen.cr, {28, 24}, 26, 21, 8, 0.2, "dry");
    pen.flat(withAlpha(pen.colour, 170));
    SeededRandom random("flakes");
    for (int i = 0; i < 7; ++i) {
      double x = random.range(10, 46), y = random.range(10, 38);
      polygonPath(pen.cr, {{x - 6, y - 2}, {x + 1, y + 5}, {x + 6, y - 1}, {x, y - 4}});
      pen.paint(Rgba{255, 255, 255, 235}, 0.45);
    }
  });
}

// ---- cuts, blood, stitches, cream, drops -----------------------------------

// A cut up the picture: a dark red slit between puffy pink lips.
Drawing cut() {
  return thing("cut", 22, 100, [](const Pen& pen) {
    taperPath(pen.cr, {11, 9}, 5.5, {11, 91}, 5.5);
    pen.paint(Rgba{240, 140, 140, 255}, 0.8);
    taperPath(pen.cr, {11, 13}, 2.8, {11, 87}, 2.8);
    pen.flat(pen.colour);
    taperPath(pen.cr, {11, 22}, 1, {11, 78}, 1);
    pen.flat(darker(pen.colour, 0.4));
  });
}

// Blood: a glossy red pool in its picture's proportions, with a drip
// running down from it when `drip`.
void paintBlood(const Pen& pen, double w, double h, bool drip) {
  double top = drip ? h * 0.54 : h / 2, ry = drip ? h * 0.43 : h * 0.4;
  lumpyPath(pen.cr, {w / 2, top}, w * 0.44, ry, drip ? 7 : 11, drip ? 0.22 : 0.32, "blood");
  pen.paint(withAlpha(pen.colour, 255));
  if (drip) {
    taperPath(pen.cr, {w * 0.6, h * 0.23}, w * 0.09, {w * 0.62, h * 0.06}, w * 0.06);
    pen.paint(withAlpha(pen.colour, 255));
  } else {
    // Splashes round a pool.
    for (auto [x, y, r] : {std::tuple{0.08, 0.8, 0.045}, {0.93, 0.25, 0.04}, {0.88, 0.86, 0.03}}) {
      ellipsePath(pen.cr, w * x, h * y, w * r, w * r);
      pen.paint(withAlpha(pen.colour, 255), 0.7);
    }
  }
  gloss(pen, {w * 0.42, h * 0.56}, std::min(w, h) * 0.25);
  pen.shine(w * 0.32, h * 0.7, w * 0.06, h * 0.03, 30);
}

// A stitch: a short dark thread across the cut with a knot at each end.
Drawing stitch() {
  return thing("stitch", 40, 10, [](const Pen& pen) {
    capsulePath(pen.cr, {5, 5}, {35, 5}, 2.6);
    pen.paint(Rgba{40, 50, 110, 255}, 0.5);
    for (double x : {5.0, 35.0}) {
      ellipsePath(pen.cr, x, 5, 3.6, 3.6);
      pen.paint(Rgba{40, 50, 110, 255}, 0.5);
    }
  });
}

// Cream: a soft white dollop with swirls and a shine, in the picture's
// proportions (the levels grow it to cover a wound).
void paintCream(const Pen& pen, double w, double h) {
  Point c{w / 2, h / 2};
  lumpyPath(pen.cr, c, w * 0.47, h * 0.45, 9, 0.12, "cream");
  pen.paint(pen.colour, 0.8);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  for (double k : {0.55, 0.3}) {
    cairo_new_path(pen.cr);
    cairo_save(pen.cr);
    cairo_translate(pen.cr, c.x, c.y);
    cairo_scale(pen.cr, w * 0.5 * k, h * 0.5 * k);
    cairo_arc(pen.cr, 0, 0, 1, kPi * 0.1, kPi * 1.3);
    cairo_restore(pen.cr);
    pen.stroke(withAlpha(darker(pen.colour, 0.12), 200), 0.8);
  }
  pen.shine(w * 0.34, h * 0.66, w * 0.1, h * 0.06, 25);
}

Drawing cream(std::string name, double w, double h) {
  return thing(std::move(name), w, h, [w, h](const Pen& pen) { paintCream(pen, w, h); });
}

// A drop of water: blue, pointed on top, with a shine.
Drawing drop() {
  return thing("drop", 20, 28, [](const Pen& pen) {
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 10, 27);
    cairo_curve_to(pen.cr, 12, 20, 18, 15, 18, 10);
    cairo_arc_negative(pen.cr, 10, 10, 8, 0, -kPi);
    cairo_curve_to(pen.cr, 2, 15, 8, 20, 10, 27);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour, 0.7);
    pen.shine(7, 11, 1.8, 3, -15);
  });
}

// The injection point: a small red dot in a pink ring.
Drawing injectionPoint() {
  return thing("injection-point", 30, 30, [](const Pen& pen) {
    ellipsePath(pen.cr, 15, 15, 13, 13);
    pen.flat(withAlpha(pen.colour, 80));
    ellipsePath(pen.cr, 15, 15, 5.5, 5.5);
    pen.paint(pen.colour, 0.7);
  });
}

// The marker's line: a bold dashed blue line, from its "tip" (where it
// starts) to its "grip" (where it ends); its length is the picture's.
void paintMarkerLine(const Pen& pen, Point from, Point to, double thick) {
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, from.x, from.y);
  cairo_line_to(pen.cr, to.x, to.y);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(pen.cr, thick);
  std::array<double, 2> dash{thick * 2.2, thick * 1.3};
  cairo_set_dash(pen.cr, dash.data(), 2, 0);
  setColour(pen.cr, pen.colour);
  cairo_stroke(pen.cr);
  cairo_set_dash(pen.cr, nullptr, 0, 0);
}

Drawing markerLine(std::string name, double w, double h) {
  Point from = w >= h ? Point{5, h / 2} : Point{w / 2, h - 5}, to = w >= h ? Point{w - 5, h / 2} : Point{w / 2, 5};
  Drawing d{std::move(name), w, h, {{"tip", from}, {"grip", to}}, {}};
  d.paint = [from, to, w, h](const Pen& pen) { paintMarkerLine(pen, from, to, std::min(w, h) * 0.6); };
  return d;
}

// ---- bones, plate, holes, screws, bolt --------------------------------------

// A bone upright: a shaft with two round knobs at each end.
Parts boneParts(double w, double h) {
  double knob = w * 0.26, shaft = w * 0.2;
  Parts parts{[=](cairo_t* cr) { taperPath(cr, {w / 2, knob * 1.5}, shaft, {w / 2, h - knob * 1.5}, shaft); }};
  for (double y : {knob * 1.1, h - knob * 1.1})
    for (double side : {-1.0, 1.0})
      parts.push_back([=](cairo_t* cr) {
        Point c{w / 2 + side * knob * 0.85, y};
        taperPath(cr, c, knob, {c.x, c.y + 0.01}, knob);
      });
  return parts;
}

// bone: whole and new; layer=broken: old, cracked and stained; layer=guide:
// the dashed outline where a new one goes.
Drawing bone() {
  return thing("bone", 50, 110, [](const Pen& pen) {
    std::string layer = pen.params.text("layer", "whole");
    if (layer == "guide") {
      roundRectPath(pen.cr, 3, 3, 47, 107, 20);
      std::array<double, 2> dash{6, 4};
      cairo_set_dash(pen.cr, dash.data(), 2, 0);
      pen.stroke(pen.colour, 1.2);
      cairo_set_dash(pen.cr, nullptr, 0, 0);
      return;
    }
    paintParts(pen, boneParts(50, 110), pen.colour, 0, 110);
    if (layer == "broken") {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 15, 60);
      cairo_line_to(pen.cr, 22, 52);
      cairo_line_to(pen.cr, 28, 60);
      cairo_line_to(pen.cr, 35, 50);
      cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
      pen.stroke(kInk, 1);
      for (auto [x, y] : {std::pair{21.0, 80.0}, {29.0, 34.0}}) {
        ellipsePath(pen.cr, x, y, 3, 2.4);
        pen.flat(withAlpha(darker(pen.colour, 0.35), 200));
      }
    }
    pen.shine(21, 70, 2.5, 12, 0);
  });
}

// A chunk of bone: a broken-off lump, a jagged edge on one side.
Drawing bonePiece() {
  return thing("bone-piece", 90, 60, [](const Pen& pen) {
    polygonPath(pen.cr, {{8, 22}, {20, 8}, {50, 6}, {60, 14}, {70, 6}, {84, 20}, {82, 40}, {64, 54}, {30, 54}, {12, 44}});
    pen.paint(pen.colour);
    pen.shine(30, 42, 12, 4, 10);
  });
}

// The plate: a steel bar along the cut with two screw holes at each end,
// where the level drills (85 left, 95 right, 43 below, 45 above its middle).
Drawing plate() {
  Drawing d{"plate", 230, 130, {{"tip", {115, 65}}}, {}};
  d.paint = [](const Pen& pen) {
    const std::array<Point, 4> holes{{{30, 67}, {45, 22}, {191, 110}, {210, 59}}};
    cairo_new_path(pen.cr);
    for (Point h : holes) {
      cairo_new_sub_path(pen.cr);
      cairo_arc(pen.cr, h.x, h.y, 19, 0, 2 * kPi);
    }
    pen.paint(pen.colour);
    capsulePath(pen.cr, {40, 45}, {198, 85}, 24);
    pen.paint(pen.colour);
    for (Point h : holes) {
      ellipsePath(pen.cr, h.x, h.y, 19, 19);
      pen.flat(pen.colour);
      ellipsePath(pen.cr, h.x, h.y, 9, 9);
      pen.paint(Rgba{70, 60, 70, 255}, 0.7);
    }
    pen.shine(110, 78, 40, 5, 14);
  };
  return d;
}

// A drilled hole: dark, with a pale rim.
Drawing hole() {
  return thing("hole", 60, 60, [](const Pen& pen) {
    ellipsePath(pen.cr, 30, 30, 27, 27);
    pen.paint(Rgba{236, 220, 200, 255}, 0.7);
    ellipsePath(pen.cr, 30, 29, 18, 18);
    pen.flat(pen.colour);
    ellipsePath(pen.cr, 30, 26, 12, 10);
    pen.flat(darker(pen.colour, 0.4));
  });
}

// A screw seen from the side, head on top; frame= turns it in: the slot
// turns and less of the thread shows.
Drawing screw() {
  return thing("screw", 28, 40, [](const Pen& pen) {
    double f = pen.frame(), foot = 2 + 14 * f;
    polygonPath(pen.cr, {{9, 31}, {19, 31}, {19, foot + 6}, {14, foot}, {9, foot + 6}});
    pen.paint(pen.colour, 0.7);
    for (double y = foot + 8; y < 30; y += 5) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 9, y);
      cairo_line_to(pen.cr, 19, y + 2.5);
      pen.stroke(darker(pen.colour, 0.35), 0.5);
    }
    ellipsePath(pen.cr, 14, 33, 12, 6);
    pen.paint(pen.colour, 0.8);
    double a = f * kPi * 0.75;
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 14 - std::cos(a) * 7, 33 - std::sin(a) * 3);
    cairo_line_to(pen.cr, 14 + std::cos(a) * 7, 33 + std::sin(a) * 3);
    pen.stroke(darker(pen.colour, 0.45), 0.8);
  });
}

// The bolt set point-first into the bone: its point at "tip", the head at
// the foot; frame= sinks it, the head rising to the hole as the shaft goes in.
Drawing bolt() {
  Drawing d{"bolt", 40, 110, {{"tip", {22.3, 91}}}, {}};
  d.paint = [](const Pen& pen) {
    double head = 13 + 60 * pen.frame();
    polygonPath(pen.cr, {{13, head + 6}, {27, head + 6}, {27, 84}, {22.3, 100}, {13, 84}});
    pen.paint(pen.colour, 0.7);
    for (double y = head + 10; y < 84; y += 7) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 13, y);
      cairo_line_to(pen.cr, 27, y + 3);
      pen.stroke(darker(pen.colour, 0.35), 0.5);
    }
    roundRectPath(pen.cr, 4, head - 6, 36, head + 6, 4);
    pen.paint(pen.colour);
    pen.shine(16, head + 2, 8, 2);
  };
  return d;
}

// ---- the cuts of the close-ups ------------------------------------------------

// Level 2's cut along the line from "tip" (50, 28) to "grip" (406, 378),
// thick= across. layer=open: a wound spread open, the arm's bone inside it
// and the bone line's place (where the piece comes out) on its lower lip;
// gone: the same with that piece out; close: closing, from the open wound
// onto the seam as thick= goes from 50 down; seam: the cut pulled shut, a
// thin red line where the stitches cross it.
constexpr Point kCutFrom{50, 28}, kCutTo{406, 378};
constexpr Point kBoneAt{319, 196};  // the bone piece's middle, 65 below the line
// The level's twelve stitches, their right ends in this picture (the
// level's places less the picture's corner (139, 332)), each turned 5°
// further clockwise than the one before and 40 long: the seam runs through
// their middles, in a curve below the straight cut.
constexpr Point kStitchEnds[12] = {{402, 370}, {395, 324}, {382, 278}, {360, 229}, {330, 181}, {297, 139},
                                   {261, 108}, {223, 83},  {188, 62},  {141, 44},  {95, 30},   {56, 21}};

const double kCutAngle = std::atan2(kCutTo.y - kCutFrom.y, kCutTo.x - kCutFrom.x);
const double kCutLength = std::hypot(kCutTo.x - kCutFrom.x, kCutTo.y - kCutFrom.y);

// A point of the picture in the cut's own frame: x along the cut from its
// start, y across it (up and left positive).
Point alongCutOf(Point p) {
  double dx = p.x - kCutFrom.x, dy = p.y - kCutFrom.y, c = std::cos(kCutAngle), s = std::sin(kCutAngle);
  return {dx * c + dy * s, -dx * s + dy * c};
}

void alongCut(cairo_t* cr) {
  cairo_translate(cr, kCutFrom.x, kCutFrom.y);
  cairo_rotate(cr, kCutAngle);
}

// How far the seam lies from the straight cut at x along it.
double seamAt(double x) {
  std::vector<Point> curve{{0, 0}};
  for (int i = 11; i >= 0; --i) {
    double turn = 5.0 * i * kPi / 180;
    curve.push_back(alongCutOf({kStitchEnds[i].x - 20 * std::cos(turn), kStitchEnds[i].y + 20 * std::sin(turn)}));
  }
  curve.push_back({kCutLength, 0});
  for (size_t i = 1; i < curve.size(); ++i)
    if (x <= curve[i].x) {
      double t = (x - curve[i - 1].x) / std::max(curve[i].x - curve[i - 1].x, 1e-6);
      return curve[i - 1].y + (curve[i].y - curve[i - 1].y) * std::clamp(t, 0.0, 1.0);
    }
  return 0;
}

// The wound between its upper and lower lips, each a distance across the
// cut at x along it.
void woundPath(cairo_t* cr, const std::function<double(double)>& upper, const std::function<double(double)>& lower) {
  const int n = 64;
  cairo_new_path(cr);
  for (int i = 0; i <= n; ++i) {
    double x = kCutLength * i / n;
    i == 0 ? cairo_move_to(cr, x, upper(x)) : cairo_line_to(cr, x, upper(x));
  }
  for (int i = n; i >= 0; --i) {
    double x = kCutLength * i / n;
    cairo_line_to(cr, x, lower(x));
  }
  cairo_close_path(cr);
}

// Puffy pink lips round a red inside, outlined.
void paintWound(const Pen& pen, const std::function<void()>& path, Rgba inside) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  path();
  pen.stroke(kInk, 3.4);
  path();
  pen.stroke(Rgba{240, 150, 150, 255}, 2.4);
  path();
  pen.flat(inside);
  path();
  pen.stroke(darker(inside, 0.4), 0.6);
}

Drawing elbowCut() {
  Drawing d{"elbow-cut", 440, 440, {{"tip", kCutFrom}, {"grip", kCutTo}}, {}};
  d.paint = [](const Pen& pen) {
    std::string layer = pen.params.text("layer", "open");
    double thick = pen.params.number("thick", 40), length = kCutLength;
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    alongCut(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (layer == "seam") {
      auto seam = [&] {
        cairo_new_path(cr);
        for (int i = 0; i <= 64; ++i) cairo_line_to(cr, length * i / 64, seamAt(length * i / 64));
      };
      seam();
      pen.stroke(Rgba{240, 150, 150, 255}, thick / std::max(pen.line, 0.5));
      seam();
      pen.stroke(pen.params.colour("accent", pen.colour), 1.2);
      cairo_restore(cr);
      return;
    }
    // Spread open, the lower lip pulled well down towards the bone piece;
    // closing, both lips come onto the seam.
    double up = thick * 0.5, down = thick * 2.5, k = layer == "close" ? std::min(1.0, thick / 50) : 1;
    auto bump = [length](double x) { return std::sin(kPi * x / length); };
    auto upper = [&](double x) { return seamAt(x) * (1 - k) + up * bump(x) * k; };
    auto lower = [&](double x) { return seamAt(x) * (1 - k) - down * bump(x) * k; };
    auto path = [&] { woundPath(cr, upper, lower); };
    paintWound(pen, path, Rgba{190, 40, 60, 255});
    if (thick >= 26) {
      cairo_save(cr);
      path();
      cairo_clip(cr);
      // The bone runs along the arm, through the piece's place.
      Point b = alongCutOf(kBoneAt);
      capsulePath(cr, {-20, b.y}, {length + 20, b.y}, 24);
      pen.flat(Rgba{250, 240, 214, 255});
      capsulePath(cr, {-20, b.y}, {length + 20, b.y}, 24);
      pen.stroke(kInk, 1);
      if (layer != "open") {
        roundRectPath(cr, b.x - 26, b.y - 26, b.x + 26, b.y + 26, 8);
        pen.paint(Rgba{120, 20, 36, 255}, 0.7);
      }
      cairo_restore(cr);
    }
    gloss(pen, {length * 0.35, up * 0.3}, thick * 0.4 + 4);
    cairo_restore(cr);
  };
  return d;
}

// An eye-shaped opening along x from 0 to `length`, `up` wide above and `down` below.
void lensPath(cairo_t* cr, double length, double up, double down) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, up * 1.33, length * 0.7, up * 1.33, length, 0);
  cairo_curve_to(cr, length * 0.7, -down * 1.33, length * 0.3, -down * 1.33, 0, 0);
  cairo_close_path(cr);
}

// Level 4's cut: a slit slanted by angle= degrees across an upright
// picture; frame= opens it and closes it again. Open, the hand's bone lies
// in it, where the plate goes.
Drawing handCut() {
  return thing("hand-cut", 540, 260, [](const Pen& pen) {
    double open = std::sin(pen.frame() * kPi), half = pen.params.number("thick", 110) / 2;
    double a = pen.params.number("angle", 0) * kPi / 180, length = 500;
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    cairo_translate(cr, 270, 130);
    cairo_rotate(cr, a);
    cairo_translate(cr, -length / 2, 0);
    double across = half * (0.08 + 0.92 * open);
    paintWound(pen, [&] { lensPath(cr, length, across, across); }, pen.colour);
    if (open > 0.4) {
      cairo_save(cr);
      lensPath(cr, length, across, across);
      cairo_clip(cr);
      capsulePath(cr, {20, -4}, {length - 20, -4}, half * 0.42);
      pen.flat(Rgba{250, 240, 214, 255});
      capsulePath(cr, {20, -4}, {length - 20, -4}, half * 0.42);
      pen.stroke(kInk, 1);
      cairo_restore(cr);
    }
    gloss(pen, {length * 0.4, across * 0.2}, across * 0.5 + 4);
    cairo_restore(cr);
  });
}

// ---- the nail's close-up ---------------------------------------------------

// The nail seen near: a rounded plate on its pink bed, the pale half-moon at its root.
void nailPlatePath(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.12, h * 0.18);
  cairo_curve_to(cr, w * 0.1, h * 0.7, w * 0.2, h * 0.96, w * 0.5, h * 0.96);
  cairo_curve_to(cr, w * 0.8, h * 0.96, w * 0.9, h * 0.7, w * 0.88, h * 0.18);
  cairo_curve_to(cr, w * 0.7, h * 0.05, w * 0.3, h * 0.05, w * 0.12, h * 0.18);
  cairo_close_path(cr);
}

Drawing nailPlate() {
  return thing("nail-plate", 220, 200, [](const Pen& pen) {
    std::string layer = pen.params.text("layer", "bed");
    nailPlatePath(pen.cr, 220, 200);
    if (layer == "loose") {
      // Lifted and cracked down the middle where the cut goes.
      pen.paint(pen.colour, 0.8);
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, 119, 190);
      cairo_line_to(pen.cr, 112, 140);
      cairo_line_to(pen.cr, 124, 100);
      cairo_line_to(pen.cr, 114, 40);
      pen.stroke(withAlpha(kInk, 160), 0.8);
      pen.shine(70, 140, 14, 40, -10);
      return;
    }
    pen.paint(pen.colour);
    ellipsePath(pen.cr, 110, 36, 60, 22);
    pen.flat(withAlpha(lighter(pen.colour, 0.5), 220));
    pen.shine(70, 130, 12, 40, -8);
    // Where the needle goes in, at its side, seen before the syringe comes.
    ellipsePath(pen.cr, 175, 57, 5, 5);
    pen.flat(Rgba{200, 40, 80, 230});
    ellipsePath(pen.cr, 175, 57, 13, 13);
    pen.stroke(Rgba{200, 40, 80, 180}, 0.6);
  });
}

// The back of a fingertip near, its nail at the top: tile 5's finger,
// widening from the tile's finger (66 of its 120 across, at its bottom
// edge, left open so the two join) to the tip where the rash is.
Drawing fingerBack() {
  return thing("finger-back", 120, 150, [](const Pen& pen) {
    auto outline = [&] {
      cairo_move_to(pen.cr, 27, 0);
      cairo_curve_to(pen.cr, 20, 30, 4, 50, 4, 80);
      cairo_curve_to(pen.cr, 4, 150, 116, 150, 116, 80);
      cairo_curve_to(pen.cr, 116, 50, 100, 30, 93, 0);
    };
    outline();
    cairo_close_path(pen.cr);
    pen.flat(pen.colour);
    outline();
    pen.stroke(kInk, 1);
    cairo_save(pen.cr);
    cairo_translate(pen.cr, 32, 92);
    nailPlatePath(pen.cr, 56, 46);
    cairo_restore(pen.cr);
    pen.paint(Rgba{255, 214, 220, 255}, 0.7);
    pen.shine(28, 70, 5, 16, -8);
  });
}

// Blood under the nail: a dark red blotch, seen through it.
Drawing nailBlood() {
  return thing("nail-blood", 220, 200, [](const Pen& pen) {
    lumpyPath(pen.cr, {112, 112}, 70, 62, 7, 0.22, "under nail");
    pen.flat(pen.colour);
    lumpyPath(pen.cr, {100, 120}, 34, 28, 6, 0.2, "under nail 2");
    pen.flat(withAlpha(darker(pen.colour, 0.3), 160));
  });
}

// A shard of glass, and a wooden splinter (the tweezers hold them too).
Drawing glass() {
  return thing("glass", 40, 24, [](const Pen& pen) {
    polygonPath(pen.cr, {{2, 8}, {14, 22}, {38, 18}, {30, 2}});
    pen.paint(Rgba{190, 232, 255, 235});
    polygonPath(pen.cr, {{12, 16}, {16, 19}, {30, 16}, {27, 14}});
    pen.flat(Rgba{255, 255, 255, 200});
  });
}

Drawing splinter() {
  return thing("splinter", 48, 12, [](const Pen& pen) {
    polygonPath(pen.cr, {{2, 6}, {10, 10}, {46, 8}, {46, 4}, {10, 2}});
    pen.paint(kWood);
  });
}

// Half of the cut nail, the cut edge on the right (flip=1 for the other half).
Drawing nailPiece() {
  return thing("nail-piece", 90, 80, [](const Pen& pen) {
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, 80, 76);
    cairo_curve_to(pen.cr, 30, 76, 8, 60, 8, 14);
    cairo_curve_to(pen.cr, 30, 4, 60, 4, 78, 8);
    cairo_line_to(pen.cr, 84, 30);
    cairo_line_to(pen.cr, 76, 52);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
    pen.shine(30, 50, 6, 16, -10);
  });
}

}  // namespace

std::vector<Drawing> thingDrawings() {
  return {
      dirt(), germ(), germBlink(), germHorns(), germTongue(), dust(), rashSpots(), bruise(), swelling(), pimple(),
      redSpot(), graze(), peel(), drySkin(), cut(), stitch(), drop(), injectionPoint(), bone(), bonePiece(), plate(),
      hole(), screw(), bolt(), elbowCut(), handCut(), nailPlate(), nailBlood(), nailPiece(), fingerBack(), glass(),
      splinter(),
      thing("blood", 100, 130, [](const Pen& pen) { paintBlood(pen, 100, 130, true); }),
      thing("blood-pool", 150, 130, [](const Pen& pen) { paintBlood(pen, 150, 130, false); }),
      // Cream in the proportions the levels grow it in.
      cream("cream", 100, 100),
      cream("cream-tall", 100, 170),
      cream("cream-wide", 200, 160),
      cream("cream-long", 520, 140),
      cream("cream-strip", 140, 60),
      cream("cream-big", 420, 560),
      // The marker's lines: level 4's long one, level 5's short one, and level
      // 2's two, laid from their start to their end.
      markerLine("marker-line", 520, 30),
      markerLine("marker-line-short", 12, 100),
      markerLine("marker-line-along", 500, 12),
      markerLine("marker-line-bone", 72, 10),
  };
}

}  // namespace morvane::assets
