// The screens' pictures: backgrounds, buttons with the signs children's
// apps use (a play triangle, a grid for the levels, a tick and a cross for
// yes and no, a plus for more games, a house for home, a speaker for the
// sound), the title logo, the captions, the banners, the level tiles and
// the hint's white glove. No words: a child who cannot read yet plays by
// these signs; digits stay where the number is the point (the level tiles).
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/drawing.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/colours.h"
#include "tools/assetgen/drawings/designs.h"
#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

constexpr Rgba kRed{232, 56, 64, 255};
constexpr double kPi = std::numbers::pi;

using Sign = std::function<void(const Pen&, double cx, double cy, double r)>;

// ---- signs, drawn white with the ink outline inside a circle of radius r ----

void playSign(const Pen& pen, double cx, double cy, double r) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{cx - r * 0.35, cy - r * 0.5}, {cx - r * 0.35, cy + r * 0.5}, {cx + r * 0.5, cy}});
  pen.paint(kWhite);
}

void gridSign(const Pen& pen, double cx, double cy, double r) {
  double cell = r * 0.36, gap = r * 0.1;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) {
      double x = cx + i * (cell + gap), y = cy + j * (cell + gap);
      roundRectPath(pen.cr, x - cell / 2, y - cell / 2, x + cell / 2, y + cell / 2, cell * 0.25);
      pen.paint(kWhite, 0.7);
    }
}

void tickSign(const Pen& pen, double cx, double cy, double r) {
  for (auto [colour, widths] : {std::pair{kInk, r * 0.42 / pen.line}, {kWhite, r * 0.26 / pen.line}}) {
    cairo_move_to(pen.cr, cx - r * 0.45, cy);
    cairo_line_to(pen.cr, cx - r * 0.12, cy - r * 0.34);
    cairo_line_to(pen.cr, cx + r * 0.48, cy + r * 0.36);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
    pen.stroke(colour, widths);
  }
}

void crossSign(const Pen& pen, double cx, double cy, double r) {
  for (auto [colour, widths] : {std::pair{kInk, r * 0.42 / pen.line}, {kWhite, r * 0.26 / pen.line}}) {
    double d = r * 0.36;
    cairo_move_to(pen.cr, cx - d, cy - d);
    cairo_line_to(pen.cr, cx + d, cy + d);
    cairo_move_to(pen.cr, cx - d, cy + d);
    cairo_line_to(pen.cr, cx + d, cy - d);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.stroke(colour, widths);
  }
}

void plusSign(const Pen& pen, double cx, double cy, double r) {
  double a = r * 0.5, b = r * 0.17;
  polygonPath(pen.cr, {{cx - b, cy - a}, {cx + b, cy - a}, {cx + b, cy - b}, {cx + a, cy - b}, {cx + a, cy + b},
                       {cx + b, cy + b}, {cx + b, cy + a}, {cx - b, cy + a}, {cx - b, cy + b}, {cx - a, cy + b},
                       {cx - a, cy - b}, {cx - b, cy - b}});
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  pen.paint(kWhite);
}

void houseSign(const Pen& pen, double cx, double cy, double r) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{cx - r * 0.4, cy - r * 0.45}, {cx - r * 0.4, cy + r * 0.05}, {cx - r * 0.55, cy + r * 0.05},
                       {cx, cy + r * 0.52}, {cx + r * 0.55, cy + r * 0.05}, {cx + r * 0.4, cy + r * 0.05},
                       {cx + r * 0.4, cy - r * 0.45}});
  pen.paint(kWhite);
  roundRectPath(pen.cr, cx - r * 0.12, cy - r * 0.45, cx + r * 0.12, cy - r * 0.05, r * 0.05);
  pen.paint(Rgba{240, 150, 80, 255}, 0.7);
}

void arrowSign(const Pen& pen, double cx, double cy, double r) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{cx - r * 0.5, cy - r * 0.16}, {cx - r * 0.5, cy + r * 0.16}, {cx, cy + r * 0.16},
                       {cx, cy + r * 0.45}, {cx + r * 0.52, cy}, {cx, cy - r * 0.45}, {cx, cy - r * 0.16}});
  pen.paint(kWhite);
}

void speaker(const Pen& pen, double cx, double cy, double r) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{cx - r * 0.55, cy - r * 0.18}, {cx - r * 0.55, cy + r * 0.18}, {cx - r * 0.3, cy + r * 0.18},
                       {cx, cy + r * 0.45}, {cx, cy - r * 0.45}, {cx - r * 0.3, cy - r * 0.18}});
  pen.paint(kWhite);
}

void soundOnSign(const Pen& pen, double cx, double cy, double r) {
  speaker(pen, cx - r * 0.05, cy, r);
  for (double k : {0.28, 0.48}) {
    cairo_new_sub_path(pen.cr);
    cairo_arc(pen.cr, cx, cy, r * k + r * 0.1, -kPi / 4, kPi / 4);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.stroke(kInk, r * 0.2 / pen.line);
    cairo_arc(pen.cr, cx, cy, r * k + r * 0.1, -kPi / 4, kPi / 4);
    pen.stroke(kWhite, r * 0.1 / pen.line);
  }
}

void soundOffSign(const Pen& pen, double cx, double cy, double r) {
  speaker(pen, cx - r * 0.15, cy, r);
  crossSign(pen, cx + r * 0.32, cy, r * 0.5);
}

// A video: a screen with a play triangle.
void videoSign(const Pen& pen, double cx, double cy, double r) {
  roundRectPath(pen.cr, cx - r * 0.62, cy - r * 0.42, cx + r * 0.62, cy + r * 0.42, r * 0.14);
  pen.paint(Rgba{70, 80, 110, 255});
  playSign(pen, cx + r * 0.05, cy, r * 0.75);
}

// ---- buttons ------------------------------------------------------------------

// A round button: the entry's colour with a darker rim below, a shine, the sign.
Drawing roundButton(const std::string& name, Sign sign) {
  Drawing d{name, 100, 100, {}, {}};
  d.paint = [sign](const Pen& pen) {
    ellipsePath(pen.cr, 50, 47, 46, 45);
    pen.paint(darker(pen.colour, 0.3));
    ellipsePath(pen.cr, 50, 52, 45, 44);
    pen.paint(pen.colour);
    pen.shine(34, 76, 18, 8, 25);
    sign(pen, 50, 52, 40);
  };
  return d;
}

// A pill-shaped button for the popups' answers; "tip" is its middle.
Drawing pillButton(const std::string& name, Sign sign) {
  Drawing d{name, 160, 96, {{"tip", {80, 50}}}, {}};
  d.paint = [sign](const Pen& pen) {
    roundRectPath(pen.cr, 4, 3, 156, 88, 30);
    pen.paint(darker(pen.colour, 0.3));
    roundRectPath(pen.cr, 4, 10, 156, 92, 30);
    pen.paint(pen.colour);
    pen.shine(44, 78, 26, 6, 5);
    sign(pen, 80, 51, 40);
  };
  return d;
}

// ---- title, banners, captions ------------------------------------------------

void heart(const Pen& pen, double cx, double cy, double s, Rgba colour) {
  cairo_move_to(pen.cr, cx, cy - s);
  cairo_curve_to(pen.cr, cx - s * 1.7, cy + s * 0.1, cx - s * 0.7, cy + s * 1.4, cx, cy + s * 0.55);
  cairo_curve_to(pen.cr, cx + s * 0.7, cy + s * 1.4, cx + s * 1.7, cy + s * 0.1, cx, cy - s);
  cairo_close_path(pen.cr);
  pen.paint(colour);
}

void star(const Pen& pen, double cx, double cy, double r, Rgba colour) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  starPath(pen.cr, cx, cy, r);
  pen.paint(colour);
}

void medicalCross(const Pen& pen, double cx, double cy, double r, Rgba colour) {
  double b = r * 0.34;
  polygonPath(pen.cr, {{cx - b, cy - r}, {cx + b, cy - r}, {cx + b, cy - b}, {cx + r, cy - b}, {cx + r, cy + b},
                       {cx + b, cy + b}, {cx + b, cy + r}, {cx - b, cy + r}, {cx - b, cy + b}, {cx - r, cy + b},
                       {cx - r, cy - b}, {cx - b, cy - b}});
  pen.paint(colour);
}

// A plaster, lying along x, centred on (cx, cy), turned by degrees.
void plaster(const Pen& pen, double cx, double cy, double length, double degrees) {
  cairo_save(pen.cr);
  cairo_translate(pen.cr, cx, cy);
  cairo_rotate(pen.cr, degrees * kPi / 180);
  double h = length * 0.3;
  roundRectPath(pen.cr, -length / 2, -h / 2, length / 2, h / 2, h / 2);
  pen.paint(Rgba{250, 196, 140, 255});
  roundRectPath(pen.cr, -length * 0.17, -h * 0.38, length * 0.17, h * 0.38, h * 0.2);
  pen.paint(Rgba{255, 236, 214, 255}, 0.6);
  cairo_restore(pen.cr);
}

// A ribbon banner across the width: the entry's colour, folded tails.
void ribbon(const Pen& pen, double w, double h) {
  double low = h * 0.22, high = h * 0.65;
  for (double side : {1.0, -1.0}) {
    auto x = [&](double v) { return side > 0 ? v : w - v; };
    polygonPath(pen.cr, {{x(4), low}, {x(w * 0.16), low}, {x(w * 0.16), high}, {x(4), high}, {x(w * 0.06), (low + high) / 2}});
    pen.paint(darker(pen.colour, 0.25));
  }
  roundRectPath(pen.cr, w * 0.08, low + h * 0.1, w * 0.92, h - 4, h * 0.2);
  pen.paint(pen.colour);
  pen.shine(w * 0.3, h * 0.8, w * 0.16, h * 0.06);
}

Drawing titleLogo() {
  // The game's sign: a heart with the doctor's cross and a plaster, stars around.
  Drawing d{"title-logo", 600, 240, {}, {}};
  d.paint = [](const Pen& pen) {
    ribbon(pen, 600, 240);
    heart(pen, 300, 112, 82, kRed);
    medicalCross(pen, 300, 128, 34, kWhite);
    plaster(pen, 220, 70, 120, 30);
    for (auto [x, y, r] : {std::array{110.0, 130.0, 30.0}, {490.0, 130.0, 30.0}, {160.0, 190.0, 16.0},
                           {440.0, 190.0, 16.0}})
      star(pen, x, y, r, kGold);
  };
  return d;
}

// A banner with a sign on it: the level select's grid of levels, the
// character select's boy-and-girl question.
Drawing banner(const std::string& name, std::function<void(const Pen&, double, double)> sign) {
  Drawing d{name, 560, 150, {}, {}};
  d.paint = [sign](const Pen& pen) {
    ribbon(pen, 560, 150);
    sign(pen, 280, 80);
  };
  return d;
}

void questionMark(const Pen& pen, double cx, double cy, double s) {
  cairo_move_to(pen.cr, cx - s * 0.4, cy + s * 0.45);
  cairo_curve_to(pen.cr, cx - s * 0.4, cy + s * 1.0, cx + s * 0.5, cy + s * 1.0, cx + s * 0.45, cy + s * 0.4);
  cairo_curve_to(pen.cr, cx + s * 0.4, cy + s * 0.05, cx, cy + s * 0.05, cx, cy - s * 0.3);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  pen.stroke(kInk, s * 0.42 / pen.line);
  cairo_move_to(pen.cr, cx - s * 0.4, cy + s * 0.45);
  cairo_curve_to(pen.cr, cx - s * 0.4, cy + s * 1.0, cx + s * 0.5, cy + s * 1.0, cx + s * 0.45, cy + s * 0.4);
  cairo_curve_to(pen.cr, cx + s * 0.4, cy + s * 0.05, cx, cy + s * 0.05, cx, cy - s * 0.3);
  pen.stroke(kWhite, s * 0.24 / pen.line);
  ellipsePath(pen.cr, cx, cy - s * 0.75, s * 0.16, s * 0.16);
  pen.paint(kWhite);
}

// A small round face for the character select's banner.
void kidFace(const Pen& pen, double cx, double cy, double r, Rgba hair) {
  ellipsePath(pen.cr, cx, cy + r * 0.15, r * 1.08, r * 1.02);
  pen.paint(hair);
  ellipsePath(pen.cr, cx, cy - r * 0.08, r * 0.9, r * 0.88);
  pen.paint(kSkin);
  for (double side : {-1.0, 1.0}) {
    ellipsePath(pen.cr, cx + side * r * 0.32, cy, r * 0.1, r * 0.14);
    pen.flat(kInk);
  }
  cairo_move_to(pen.cr, cx - r * 0.3, cy - r * 0.4);
  cairo_curve_to(pen.cr, cx - r * 0.1, cy - r * 0.6, cx + r * 0.1, cy - r * 0.6, cx + r * 0.3, cy - r * 0.4);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  pen.stroke(kInk, 1);
}

// A caption on the loading screen: a white pill with a sign on its left;
// the dots (children of the caption) come on its right.
Drawing caption(const std::string& name, std::function<void(const Pen&)> sign) {
  Drawing d{name, 420, 80, {}, {}};
  d.paint = [sign](const Pen& pen) {
    roundRectPath(pen.cr, 4, 4, 416, 76, 36);
    pen.paint(pen.colour);
    sign(pen);
  };
  return d;
}

// A heartbeat line: the doctor is getting ready.
void heartbeat(const Pen& pen) {
  heart(pen, 70, 40, 24, kRed);
  std::vector<Point> line{{110, 40}, {150, 40}, {165, 62}, {182, 16}, {198, 52}, {210, 40}, {280, 40}};
  cairo_move_to(pen.cr, line[0].x, line[0].y);
  for (const Point& p : line) cairo_line_to(pen.cr, p.x, p.y);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  pen.stroke(kRed, 2.2);
}

// On to the next patient: a star and a green arrow.
void onward(const Pen& pen) {
  star(pen, 70, 40, 28, kGold);
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{130, 30}, {130, 50}, {220, 50}, {220, 68}, {262, 40}, {220, 12}, {220, 30}});
  pen.paint(Rgba{90, 190, 90, 255});
}

// ---- popups ---------------------------------------------------------------------

// Leave this level? The patient, a thought bubble with a question mark
// over the head, looks along a dotted path towards home: a house with its
// door open.
Drawing leaveQuestion() {
  Drawing d{"leave-question", 600, 260, {}, {}};
  d.paint = [](const Pen& pen) {
    cairo_t* cr = pen.cr;
    // The path home, dot by dot, from the patient to the door.
    for (double x = 210; x <= 390; x += 30) {
      ellipsePath(cr, x, 84 - (x - 210) * 0.1, 7, 7);
      pen.flat(withAlpha(pen.colour, 200));
    }
    // The house: walls, roof, a window and the open door.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roundRectPath(cr, 400, 24, 560, 150, 6);
    pen.paint(Rgba{255, 236, 200, 255});
    polygonPath(cr, {{384, 146}, {480, 226}, {576, 146}});
    pen.paint(Rgba{230, 90, 80, 255});
    roundRectPath(cr, 500, 86, 540, 124, 4);
    pen.paint(Rgba{150, 210, 255, 255}, 0.7);
    roundRectPath(cr, 430, 24, 476, 104, 4);
    pen.paint(Rgba{120, 70, 40, 255}, 0.7);
    polygonPath(cr, {{430, 24}, {430, 104}, {450, 96}, {450, 32}});
    pen.paint(Rgba{200, 140, 80, 255}, 0.7);
    // The patient, turned towards it.
    kidFace(pen, 130, 100, 62, Rgba{120, 80, 50, 255});
    // The thought: a bubble with a question mark.
    for (auto [x, y, r] : {std::array<double, 3>{180, 172, 7}, {198, 190, 10}}) {
      ellipsePath(cr, x, y, r, r);
      pen.paint(kWhite, 0.6);
    }
    ellipsePath(cr, 246, 222, 42, 34);
    pen.paint(kWhite);
    questionMark(pen, 246, 213, 27);
  };
  return d;
}

// The card the leave-level popup stands on, in the lower part of the
// screen: a white card in a thick frame of the entry's colour, behind the
// question (at y 110..370) and the three answers (at y 29..131).
Drawing leaveCard() {
  Drawing d{"leave-card", 768, 1024, {}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 18, 6, 750, 420, 44);
    pen.paint(pen.colour, 1.4);
    roundRectPath(pen.cr, 34, 22, 734, 404, 32);
    pen.paint(Rgba{255, 252, 244, 255});
    star(pen, 80, 360, 18, kGold);
    star(pen, 688, 360, 18, kGold);
  };
  return d;
}

// Watch a video? A white panel with a screen at its top; the answers (its
// children at y = 100) stand below.
Drawing videoOffer() {
  Drawing d{"video-offer", 480, 300, {}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 4, 4, 476, 296, 36);
    pen.paint(pen.colour);
    videoSign(pen, 240, 215, 110);
    star(pen, 80, 230, 26, kGold);
    star(pen, 400, 230, 26, kGold);
  };
  return d;
}

// ---- backgrounds -----------------------------------------------------------------

// The clinic's wall: soft paint in the entry's colour and a rail with tiles
// below it; nothing high on the wall, where the patient's head and the
// buttons are.
Drawing clinicWall() {
  Drawing d{"clinic-wall", 768, 1024, {}, {}};
  d.paint = [](const Pen& pen) {
    cairo_rectangle(pen.cr, 0, 0, 768, 1024);
    pen.flat(pen.colour);
    for (double x = 0; x < 768; x += 96) {
      cairo_rectangle(pen.cr, x, 0, 48, 1024);
      pen.flat(withAlpha(lighter(pen.colour, 0.5), 70));
    }
    cairo_rectangle(pen.cr, 0, 0, 768, 380);
    pen.flat(darker(pen.colour, 0.06));
    for (double x = 0; x < 768; x += 64)
      for (double y = 0; y < 380; y += 64) {
        roundRectPath(pen.cr, x + 3, y + 3, x + 61, y + 61, 8);
        pen.flat(withAlpha(kWhite, 60));
      }
    cairo_rectangle(pen.cr, -10, 372, 788, 22);
    pen.paint(lighter(pen.colour, 0.4));
  };
  return d;
}

// A full-screen backdrop: the entry's colour with a soft pattern over it.
Drawing backdrop(const std::string& name, std::function<void(const Pen&)> pattern) {
  Drawing d{name, 768, 1024, {}, {}};
  d.paint = [pattern](const Pen& pen) {
    cairo_rectangle(pen.cr, 0, 0, 768, 1024);
    pen.flat(pen.colour);
    pattern(pen);
  };
  return d;
}

// Rays from behind the title.
void rays(const Pen& pen) {
  for (int i = 0; i < 16; i += 2) {
    double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
    cairo_move_to(pen.cr, 384, 850);
    cairo_line_to(pen.cr, 384 + std::cos(a0) * 1400, 850 + std::sin(a0) * 1400);
    cairo_line_to(pen.cr, 384 + std::cos(a1) * 1400, 850 + std::sin(a1) * 1400);
    cairo_close_path(pen.cr);
    pen.flat(withAlpha(lighter(pen.colour, 0.5), 110));
  }
}

// Soft clouds on a sky.
void clouds(const Pen& pen) {
  for (auto [x, y, s] : {std::array{150.0, 620.0, 1.0}, {620.0, 560.0, 0.8}, {560.0, 140.0, 1.2}, {140.0, 180.0, 0.7}})
    for (auto [dx, dy, r] : {std::array{-50.0, 0.0, 40.0}, {0.0, 20.0, 55.0}, {55.0, 0.0, 42.0}}) {
      ellipsePath(pen.cr, x + dx * s, y + dy * s, r * s, r * s * 0.85);
      pen.flat(withAlpha(kWhite, 170));
    }
}

// Confetti dots of many colours.
void confetti(const Pen& pen) {
  const Rgba colours[] = {{255, 150, 160, 120}, {150, 200, 255, 120}, {255, 220, 120, 130}, {160, 230, 160, 120}};
  int k = 0;
  for (double y = 30; y < 1024; y += 90)
    for (double x = (int(y / 90) % 2) * 45 + 30; x < 768; x += 90) {
      ellipsePath(pen.cr, x, y, 12, 12);
      pen.flat(colours[k++ % 4]);
    }
}

// Little stars scattered about.
void stars(const Pen& pen) {
  for (double y = 60; y < 1024; y += 140)
    for (double x = (int(y / 140) % 2) * 70 + 50; x < 768; x += 140) {
      starPath(pen.cr, x, y, 18);
      pen.flat(withAlpha(kWhite, 110));
    }
}

// The skin seen close up through the magnifier, where the germs are
// hunted: pores and fine lines in the skin, the lens's rim darkening the
// edges.
void skinClose(const Pen& pen) {
  SeededRandom random("close skin");
  for (int i = 0; i < 90; ++i) {
    double x = random.range(0, 768), y = random.range(0, 1024), r = random.range(3, 7);
    ellipsePath(pen.cr, x, y, r, r * 0.8);
    pen.flat(withAlpha(darker(pen.colour, 0.22), 110));
  }
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    double y = 80 + i * 110 + random.range(-20, 20);
    cairo_move_to(pen.cr, -20, y);
    cairo_curve_to(pen.cr, 200, y + random.range(-40, 40), 560, y + random.range(-40, 40), 790, y);
    pen.stroke(withAlpha(darker(pen.colour, 0.15), 120), 1.2);
  }
  cairo_pattern_t* rim = cairo_pattern_create_radial(384, 512, 330, 384, 512, 700);
  cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, 0.1, 0.06, 0.1, 0.55);
  cairo_rectangle(pen.cr, 0, 0, 768, 1024);
  cairo_set_source(pen.cr, rim);
  cairo_fill(pen.cr);
  cairo_pattern_destroy(rim);
}

// A wooden table top seen from the front: the top's edge and the grain.
Drawing table() {
  Drawing d{"table", 768, 300, {}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 2, -40, 766, 296, 24);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 2, 250, 766, 296, 20);
    pen.paint(lighter(pen.colour, 0.15));
    for (double y : {200.0, 140.0, 80.0}) {
      cairo_move_to(pen.cr, 60, y);
      cairo_curve_to(pen.cr, 250, y + 10, 500, y - 10, 708, y);
      pen.stroke(darker(pen.colour, 0.18), 0.8);
    }
  };
  return d;
}

// A kidney dish's bean outline in the box x0..x1, y0..y1: round ends, the
// far side curving in, the near side out.
void kidneyPath(cairo_t* cr, double x0, double y0, double x1, double y1) {
  double w = x1 - x0, h = y1 - y0;
  cairo_move_to(cr, x0 + 0.3 * w, y1);
  cairo_curve_to(cr, x0 + 0.4 * w, y1, x0 + 0.42 * w, y1 - 0.1 * h, x0 + 0.5 * w, y1 - 0.1 * h);
  cairo_curve_to(cr, x0 + 0.58 * w, y1 - 0.1 * h, x0 + 0.6 * w, y1, x0 + 0.7 * w, y1);
  cairo_curve_to(cr, x1 + 0.08 * w, y1, x1 + 0.08 * w, y0, x0 + 0.7 * w, y0);
  cairo_curve_to(cr, x0 + 0.6 * w, y0, x0 + 0.4 * w, y0, x0 + 0.3 * w, y0);
  cairo_curve_to(cr, x0 - 0.08 * w, y0, x0 - 0.08 * w, y1, x0 + 0.3 * w, y1);
  cairo_close_path(cr);
}

// A steel kidney dish seen from a little above, from x0 to x1 and y0 to y1:
// a bright rim all round, and inside it the far wall in light and the
// basin's floor in shade, so it reads as a dish with depth, not a slab.
void dish(const Pen& pen, double x0, double y0, double x1, double y1) {
  double rim = (y1 - y0) * 0.09;
  kidneyPath(pen.cr, x0, y0, x1, y1);
  pen.paint(pen.colour);
  kidneyPath(pen.cr, x0 + rim, y0 + rim, x1 - rim, y1 - rim);
  pen.paint(darker(pen.colour, 0.1), 0.6);
  // The floor lies nearer the near rim: the far wall shows above it.
  cairo_save(pen.cr);
  kidneyPath(pen.cr, x0 + rim, y0 + rim, x1 - rim, y1 - rim);
  cairo_clip(pen.cr);
  kidneyPath(pen.cr, x0 + rim * 2.2, y0 + rim * 0.6, x1 - rim * 2.2, y1 - rim * 3.2);
  pen.flat(darker(pen.colour, 0.24));
  cairo_restore(pen.cr);
  // Light on the near rim's inner lip and on the far rim.
  cairo_move_to(pen.cr, x0 + (x1 - x0) * 0.3, y0 + rim * 1.6);
  cairo_curve_to(pen.cr, x0 + (x1 - x0) * 0.45, y0 + rim * 1.1, x0 + (x1 - x0) * 0.6, y0 + rim * 1.1,
                 x0 + (x1 - x0) * 0.72, y0 + rim * 1.6);
  pen.stroke(withAlpha(kWhite, 150), 0.7);
  pen.shine(x0 + (x1 - x0) * 0.24, y1 - rim * 0.55, (x1 - x0) * 0.08, rim * 0.28, 0);
}

// The steel dish that pieces are put into. The levels put its pieces from
// x = 105 to 300 (level 3's bones, 50 wide, from y 40 to 150) in it and stand it
// with its centre 105 from the screen's left edge (level 4: 133 from the
// right edge): the dish is drawn round the pieces only, from x = 88 to 310
// of the 370, so it lies whole on the screen.
Drawing tray() {
  Drawing d{"tray", 370, 200, {}, {}};
  d.paint = [](const Pen& pen) { dish(pen, 88, 28, 310, 172); };
  return d;
}

// The same dish whole in its picture, for the level tiles' small trays.
Drawing smallTray() {
  Drawing d{"dish", 200, 110, {}, {}};
  d.paint = [](const Pen& pen) { dish(pen, 6, 4, 194, 106); };
  return d;
}

// ---- level tiles --------------------------------------------------------------------

// A hand seen from the back (or the palm, with lines), fingers up.
void handShape(const Pen& pen, double cx, double cy, double s, bool palm) {
  for (int i = 0; i < 4; ++i) {
    double x = cx - s * 0.45 + i * s * 0.3, top = cy + s * (i == 1 || i == 2 ? 1.25 : 1.1);
    roundRectPath(pen.cr, x - s * 0.13, cy + s * 0.2, x + s * 0.13, top, s * 0.13);
    pen.paint(kSkin);
  }
  cairo_save(pen.cr);
  cairo_translate(pen.cr, cx - s * 0.62, cy + s * 0.05);
  cairo_rotate(pen.cr, 0.7);
  roundRectPath(pen.cr, -s * 0.13, -s * 0.05, s * 0.13, s * 0.55, s * 0.13);
  pen.paint(kSkin);
  cairo_restore(pen.cr);
  roundRectPath(pen.cr, cx - s * 0.38, cy - s * 1.3, cx + s * 0.38, cy - s * 0.4, s * 0.1);
  pen.paint(kSkin);
  roundRectPath(pen.cr, cx - s * 0.62, cy - s * 0.6, cx + s * 0.62, cy + s * 0.45, s * 0.35);
  pen.paint(kSkin);
  if (palm) {
    cairo_move_to(pen.cr, cx - s * 0.4, cy + s * 0.1);
    cairo_curve_to(pen.cr, cx - s * 0.1, cy - s * 0.05, cx + s * 0.2, cy + s * 0.05, cx + s * 0.45, cy + s * 0.2);
    pen.stroke(darker(kSkin, 0.25), 0.8);
  }
}

// The bones inside handShape's hand of the same centre and size: three
// bones up each finger, two in the thumb, the palm's long bones, the wrist's
// pebbles and the two forearm bones.
void handBones(const Pen& pen, double cx, double cy, double s) {
  const Rgba bone{240, 244, 255, 255};
  auto rod = [&](Point a, Point b, double r) {
    capsulePath(pen.cr, a, b, r);
    pen.paint(bone, 0.6);
  };
  const double r = s * 0.055;
  for (int i = 0; i < 4; ++i) {
    double x = cx - s * 0.45 + i * s * 0.3, top = cy + s * (i == 1 || i == 2 ? 1.25 : 1.1) - s * 0.09;
    rod({cx + (x - cx) * 0.7, cy - s * 0.42}, {x, cy + s * 0.12}, r);
    double base = cy + s * 0.24, joint = (top - base) / 3;
    for (int k = 0; k < 3; ++k) rod({x, base + k * joint + r}, {x, base + (k + 1) * joint - r}, r * (1 - 0.12 * k));
  }
  cairo_save(pen.cr);
  cairo_translate(pen.cr, cx - s * 0.62, cy + s * 0.05);
  cairo_rotate(pen.cr, 0.7);
  rod({0, -s * 0.38}, {0, -s * 0.02}, r);
  rod({0, s * 0.06}, {0, s * 0.22}, r);
  rod({0, s * 0.3}, {0, s * 0.44}, r * 0.9);
  cairo_restore(pen.cr);
  for (int i = 0; i < 6; ++i) {
    double x = cx - s * 0.3 + (i % 3) * s * 0.3, y = cy - s * 0.55 - (i / 3) * s * 0.14;
    ellipsePath(pen.cr, x, y, s * 0.1, s * 0.065);
    pen.paint(bone, 0.6);
  }
  rod({cx - s * 0.2, cy - s * 0.82}, {cx - s * 0.22, cy - s * 1.45}, r * 1.3);
  rod({cx + s * 0.2, cy - s * 0.82}, {cx + s * 0.22, cy - s * 1.45}, r * 1.3);
}

// An arm bent at the elbow, the elbow in the middle.
void armShape(const Pen& pen, double cx, double cy, double s) {
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(pen.cr, {{cx - s * 1.0, cy + s * 0.9}, {cx - s * 0.6, cy + s * 1.2}, {cx + s * 0.45, cy + s * 0.1},
                       {cx - s * 0.15, cy - s * 1.3}, {cx - s * 0.6, cy - s * 1.1}, {cx - s * 0.2, cy + s * 0.0}});
  pen.paint(kSkin);
  ellipsePath(pen.cr, cx + s * 0.12, cy + s * 0.05, s * 0.34, s * 0.34);
  pen.flat(kSkin);
}

// One finger, pointing up, with its nail.
void fingerShape(const Pen& pen, double cx, double cy, double s, bool bigNail) {
  roundRectPath(pen.cr, cx - s * 0.36, cy - s * 1.3, cx + s * 0.36, cy + s * 1.1, s * 0.36);
  pen.paint(kSkin);
  double n = bigNail ? 0.28 : 0.22;
  roundRectPath(pen.cr, cx - s * n, cy + s * (1.0 - n * 2.6), cx + s * n, cy + s * 0.96, s * n * 0.8);
  pen.paint(Rgba{255, 214, 220, 255}, 0.7);
  for (double y : {0.15, -0.5}) {
    cairo_move_to(pen.cr, cx - s * 0.18, cy + s * y);
    cairo_line_to(pen.cr, cx + s * 0.18, cy + s * y);
    pen.stroke(darker(kSkin, 0.25), 0.7);
  }
}

// A number in a gold badge of radius r: the level's on its tile, the
// design's on its button.
void numberBadge(const Pen& pen, double cx, double cy, double r, const std::string& digit) {
  ellipsePath(pen.cr, cx, cy, r, r);
  pen.paint(kGold);
  cairo_select_font_face(pen.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen.cr, r * 1.4);
  cairo_text_extents_t e;
  cairo_text_extents(pen.cr, digit.c_str(), &e);
  cairo_save(pen.cr);
  // The font draws y down; the drawing's space is y up.
  cairo_translate(pen.cr, cx, cy);
  cairo_scale(pen.cr, 1, -1);
  cairo_move_to(pen.cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
  cairo_text_path(pen.cr, digit.c_str());
  cairo_restore(pen.cr);
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  pen.paint(kWhite, 1.2);
}

// What level 1 treats on the back of handShape's hand of the same centre
// and size: nails on the fingertips (so it reads as the back, not the
// palm), red sores and two little germs.
void handBackMarks(const Pen& pen, double cx, double cy, double s) {
  for (int i = 0; i < 4; ++i) {
    double x = cx - s * 0.45 + i * s * 0.3, top = cy + s * (i == 1 || i == 2 ? 1.25 : 1.1);
    ellipsePath(pen.cr, x, top - s * 0.13, s * 0.065, s * 0.085);
    pen.paint(Rgba{252, 212, 206, 255}, 0.5);
  }
  for (auto [x, y, r] : {std::array{-0.3, -0.3, 0.13}, {0.3, -0.1, 0.11}, {-0.02, -0.45, 0.09}}) {
    ellipsePath(pen.cr, cx + x * s, cy + y * s, r * s * 1.5, r * s * 1.5);
    pen.flat(Rgba{240, 120, 120, 110});
    ellipsePath(pen.cr, cx + x * s, cy + y * s, r * s, r * s);
    pen.paint(Rgba{226, 60, 60, 255}, 0.6);
  }
  for (auto [x, y] : {std::pair{-0.32, 0.18}, {0.34, -0.44}}) {
    double gx = cx + x * s, gy = cy + y * s, r = s * 0.11;
    ellipsePath(pen.cr, gx, gy, r, r);
    pen.paint(Rgba{110, 200, 80, 255}, 0.6);
    for (double side : {-1.0, 1.0}) {
      ellipsePath(pen.cr, gx + side * r * 0.38, gy + r * 0.15, r * 0.2, r * 0.2);
      pen.flat(kInk);
    }
  }
}

// The body parts a level's tile can show (part=), each where its level's
// preview plays over it; a level that treats another part adds its own here.
const std::map<std::string, std::function<void(const Pen&)>>& tileBodyParts() {
  static const std::map<std::string, std::function<void(const Pen&)>> parts = {
      {"hand", [](const Pen& pen) { handShape(pen, 150, 160, 95, false); }},
      {"hand-back",
       [](const Pen& pen) {
         handShape(pen, 150, 160, 95, false);
         handBackMarks(pen, 150, 160, 95);
       }},
      {"palm", [](const Pen& pen) { handShape(pen, 150, 160, 95, true); }},
      {"arm", [](const Pen& pen) { armShape(pen, 150, 170, 100); }},
      {"finger", [](const Pen& pen) { fingerShape(pen, 136, 200, 90, false); }},
      {"nail", [](const Pen& pen) { fingerShape(pen, 136, 200, 90, true); }},
  };
  return parts;
}

// A level's tile: a card in the entry's colour showing the body part the
// level treats (part=, as the level list names it; its preview plays over
// it) and the level's number (number=).
Drawing levelTile() {
  Drawing d{"level-tile", 300, 400, {}, {}};
  for (const auto& [part, draw] : tileBodyParts()) d.choices["part"].push_back(part);
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 6, 6, 294, 394, 18);
    pen.paint(pen.colour);
    tileBodyParts().at(pen.params.text("part", "hand"))(pen);
    numberBadge(pen, 248, 350, 36, pen.params.text("number", "1"));
  };
  return d;
}

// A bandage design's button: a swatch of the design (design=, in the
// entry's colour) with its number in a badge at the top left (the lock
// of a design still to unlock sits at the top right), in the
// proportions of the panel's buttons.
Drawing designButton(const char* name, double w, double h) {
  Drawing d{name, w, h, {}, {}};
  d.paint = [w, h](const Pen& pen) {
    double r = std::min(w, h) * 0.2;
    roundRectPath(pen.cr, 4, 4, w - 4, h - 4, r);
    pen.paint(pen.colour);
    cairo_save(pen.cr);
    roundRectPath(pen.cr, 4 + pen.line, 4 + pen.line, w - 4 - pen.line, h - 4 - pen.line, r);
    cairo_clip(pen.cr);
    designPattern(pen, 4, 4, w - 4, h - 4);
    cairo_restore(pen.cr);
    double badge = std::min(w, h) * 0.24;
    numberBadge(pen, badge + 6, h - badge - 6, badge, pen.params.text("design", "1"));
  };
  return d;
}

// The bones tile 3's scanner finds: a 180 x 340 picture centred at
// (141, 235) of the tile, laid exactly on the tile's hand (drawn at
// (150, 160), 95 large, in a tile the margin shrinks to 293 of its 300).
Drawing tileHandBones() {
  Drawing d{"tile-hand-bones", 180, 340, {}, {}};
  d.paint = [](const Pen& pen) {
    const double k = 293.0 / 300.0;
    handBones(pen, 150 - 51, 200 + (160 - 200) * k - 65, 95 * k);
  };
  return d;
}

// The level select's small X-ray scanner: a handle and a body with its
// window (54..142, 6..96) at the bottom of a 150 x 400 picture whose upper
// part stays empty (the tile's numbers raise the scanner's centre to 15
// below the tile's top); the front has the frame and lights, the back the
// dark glass behind the bones.
Drawing miniScanner() {
  Drawing d{"mini-scanner", 150, 400, {}, {}};
  d.paint = [](const Pen& pen) {
    bool front = pen.params.text("layer", "front") == "front";
    if (!front) {
      cairo_rectangle(pen.cr, 54, 8, 86, 88);
      pen.flat(Rgba{30, 44, 70, 235});
      return;
    }
    roundRectPath(pen.cr, 40, 150, 110, 210, 22);
    roundRectPath(pen.cr, 58, 164, 92, 196, 12);
    cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_EVEN_ODD);
    pen.paint(darker(pen.colour, 0.2));
    cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_WINDING);
    roundRectPath(pen.cr, 36, 4, 146, 156, 16);
    cairo_rectangle(pen.cr, 140, 8, -86, 88);
    cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_EVEN_ODD);
    pen.paint(pen.colour);
    cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(pen.cr, 54, 8, 86, 88);
    pen.stroke(kInk, 1);
    for (auto [x, colour] : {std::pair{70.0, Rgba{64, 224, 96, 255}}, {92.0, Rgba{255, 200, 60, 255}},
                             {114.0, Rgba{255, 64, 64, 255}}}) {
      ellipsePath(pen.cr, x, 124, 8, 8);
      pen.paint(colour, 0.7);
    }
  };
  return d;
}

// ---- the hint's glove --------------------------------------------------------------

// A white cartoon glove pointing with its index finger, with a soft shadow
// so it reads on skin, wood and wall alike; the fingertip is "tip".
void glove(const Pen& pen) {
  auto shape = [&](double dx, double dy, bool shadow) {
    cairo_save(pen.cr);
    cairo_translate(pen.cr, dx, dy);
    Rgba fill = shadow ? Rgba{30, 20, 40, 90} : kWhite;
    auto paint = [&](double widths) {
      if (shadow)
        pen.flat(fill);
      else
        pen.paint(fill, widths);
    };
    // The index finger, up from the fist.
    roundRectPath(pen.cr, 38, 70, 62, 132, 12);
    paint(1.2);
    // The fist with the folded fingers and the thumb.
    roundRectPath(pen.cr, 22, 22, 92, 82, 22);
    paint(1.2);
    if (!shadow) {
      for (double y : {40.0, 58.0}) {
        cairo_move_to(pen.cr, 64, y);
        cairo_line_to(pen.cr, 90, y);
        pen.stroke(kInk, 0.8);
      }
    }
    ellipsePath(pen.cr, 26, 56, 14, 20);
    paint(1.2);
    // The cuff.
    roundRectPath(pen.cr, 28, 2, 86, 26, 8);
    if (shadow)
      pen.flat(fill);
    else
      pen.paint(Rgba{220, 228, 240, 255}, 1.2);
    cairo_restore(pen.cr);
  };
  shape(6, -6, true);
  shape(0, 0, false);
}

Drawing gloveDrawing(const std::string& name, double degrees) {
  // Drawn upright (fingertip at (50, 132)) and turned in its own space.
  double a = degrees * kPi / 180;
  auto turn = [a](Point p) {
    double x = p.x - 57, y = p.y - 67;
    return Point{57 + x * std::cos(a) - y * std::sin(a), 67 + x * std::sin(a) + y * std::cos(a)};
  };
  Drawing d{name, 114, 140, {{"tip", turn({50, 132})}}, {}};
  d.paint = [a](const Pen& pen) {
    cairo_save(pen.cr);
    cairo_translate(pen.cr, 57, 67);
    cairo_rotate(pen.cr, a);
    cairo_translate(pen.cr, -57, -67);
    glove(pen);
    cairo_restore(pen.cr);
  };
  return d;
}

}  // namespace

std::vector<Drawing> menuDrawings() {
  return {
      tileHandBones(),
      designButton("design-button", 170, 90),
      designButton("design-button-tall", 170, 160),
      // Each sign on a round button and on a pill.
      roundButton("button-play", playSign),
      pillButton("pill-play", playSign),
      roundButton("button-levels", gridSign),
      pillButton("pill-levels", gridSign),
      roundButton("button-yes", tickSign),
      pillButton("pill-yes", tickSign),
      roundButton("button-no", crossSign),
      pillButton("pill-no", crossSign),
      roundButton("button-more", plusSign),
      pillButton("pill-more", plusSign),
      roundButton("button-home", houseSign),
      pillButton("pill-home", houseSign),
      roundButton("button-next", arrowSign),
      pillButton("pill-next", arrowSign),
      roundButton("button-sound-on", soundOnSign),
      pillButton("pill-sound-on", soundOnSign),
      roundButton("button-sound-off", soundOffSign),
      pillButton("pill-sound-off", soundOffSign),
      roundButton("button-video", videoSign),
      pillButton("pill-video", videoSign),
      titleLogo(),
      banner("banner-levels", [](const Pen& pen, double cx, double cy) {
        roundRectPath(pen.cr, cx - 52, cy - 48, cx + 52, cy + 48, 18);
        pen.paint(Rgba{120, 110, 230, 255});
        gridSign(pen, cx, cy, 50);
        star(pen, cx - 130, cy, 26, kGold);
        star(pen, cx + 130, cy, 26, kGold);
      }),
      banner("banner-patients", [](const Pen& pen, double cx, double cy) {
        kidFace(pen, cx - 120, cy - 4, 42, Rgba{128, 76, 36, 255});
        kidFace(pen, cx + 120, cy - 4, 42, Rgba{96, 52, 32, 255});
        ellipsePath(pen.cr, cx, cy, 40, 40);
        pen.paint(Rgba{90, 150, 240, 255});
        questionMark(pen, cx, cy - 8, 34);
      }),
      caption("caption-loading", heartbeat),
      caption("caption-next", onward),
      leaveQuestion(),
      leaveCard(),
      videoOffer(),
      clinicWall(),
      backdrop("backdrop-rays", rays),
      backdrop("backdrop-clouds", clouds),
      backdrop("backdrop-confetti", confetti),
      backdrop("backdrop-stars", stars),
      backdrop("backdrop-skin-close", skinClose),
      table(),
      tray(),
      smallTray(),
      levelTile(),
      miniScanner(),
      gloveDrawing("glove", 32),
      gloveDrawing("glove-up", 0),
  };
}

}  // namespace morvane::assets
