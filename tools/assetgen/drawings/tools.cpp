// The doctor's small hand tools, each drawn once as itself: bold outlines,
// bright fills with one soft shade, rounded shapes. Every drawing names its
// "grip" (where the finger holds it) and "tip" (where it works); most are
// drawn in the space of the picture that holds them first, so there they
// stand as drawn. Jaws close and bulbs squeeze by the entry's frame=.
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/tool_parts.h"

namespace morvane::assets {

namespace {

constexpr double kPi = std::numbers::pi;

Point turned(Point from, double length, double angle) {
  return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
}

// Tweezers lying along y = 30, working end on the left: two steel arms from
// a rounded hinge on the right, closing as the frames go on. Levels hold
// them in the middle ("grip") or near the hinge ("grip-back").
Drawing tweezers() {
  Drawing d{"tweezers", 250, 60, {{"grip", {128, 30}}, {"grip-back", {214, 30}}, {"tip", {6, 30}}}, {}};
  d.paint = [](const Pen& pen) {
    double open = 1 - pen.frame();
    for (double side : {1.0, -1.0}) {
      double tipY = 30 + side * (1.5 + 5 * open);
      polygonPath(pen.cr, {{238, 30 + side * 3},
                           {238, 30 + side * 12},
                           {110, 30 + side * (11 + 8 * open)},
                           {12, tipY + side * 4},
                           {4, tipY},
                           {110, 30 + side * (3 + 6 * open)}});
      pen.paint(pen.colour);
      for (double x = 100; x <= 150; x += 10) {  // the ridged finger pads
        cairo_move_to(pen.cr, x, 30 + side * (5 + 4 * open));
        cairo_line_to(pen.cr, x - 3, 30 + side * (9 + 6 * open));
        pen.stroke(darker(pen.colour, 0.3), 0.6);
      }
    }
    capsulePath(pen.cr, {228, 30}, {242, 30}, 12);
    pen.paint(darker(pen.colour, 0.15));
    paintHeld(pen, {28, 30}, 42, 20);
  };
  return d;
}

// Forceps with finger rings (the plucker): jaws on the left at (20, 115)
// in a 300 x 150 picture, rings down on the right where the finger holds.
Drawing plucker() {
  Drawing d{"plucker", 300, 150, {{"grip", {240, 30}}, {"tip", {20, 115}}}, {}};
  d.paint = [](const Pen& pen) {
    double open = 1 - pen.frame();
    Point pivot{110, 86}, tip{20, 115};
    double axis = std::atan2(tip.y - pivot.y, tip.x - pivot.x), jaw = std::hypot(tip.x - pivot.x, tip.y - pivot.y);
    for (double side : {1.0, -1.0}) {
      Point ring{side > 0 ? 222.0 : 262.0, side > 0 ? 44.0 : 24.0};
      rod(pen, pivot, {ring.x - 14, ring.y + 6}, 7, pen.colour);
      fingerRing(pen, ring, 17, 9, pen.colour);
      Point end = turned(pivot, jaw, axis + side * 0.16 * open);
      rod(pen, pivot, end, 6, pen.colour);
    }
    ellipsePath(pen.cr, pivot.x, pivot.y, 9, 9);
    pen.paint(darker(pen.colour, 0.2));
    paintHeld(pen, {36, 108}, 44, 70);
  };
  return d;
}

// Scissors along y = 100: blade tips at (490, 100), the screw at (300, 100),
// finger rings behind the grip; they open as frame= goes down to 0.
Drawing scissors() {
  Drawing d{"scissors", 520, 200, {{"grip", {240, 100}}, {"tip", {492, 100}}}, {}};
  d.paint = [](const Pen& pen) {
    double open = 1 - pen.frame(), spread = 0.42 * open;
    Point pivot{300, 100};
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);  // blunt points, no spike past the blades
    for (double side : {1.0, -1.0}) {
      Point tip = turned(pivot, 195, side * spread / 2);
      Point back = turned(pivot, 26, kPi + side * spread / 2);
      Point edge = turned(pivot, 60, side * spread / 2 + side * 0.22);
      polygonPath(pen.cr, {back, edge, tip, turned(pivot, 150, side * spread / 2 - side * 0.03)});
      pen.paint(kSteel);
      Point ring{102, 100 + side * 52};
      capsulePath(pen.cr, pivot, {ring.x + 30, ring.y - side * 8}, 12);
      pen.paint(pen.colour);
      fingerRing(pen, ring, 36, 18, pen.colour);
    }
    ellipsePath(pen.cr, pivot.x, pivot.y, 10, 10);
    pen.paint(kDarkSteel);
  };
  return d;
}

// A bone cutter, upright in a 130 x 390 picture: strong jaws at the top
// (the tip), the pivot below them, two fat handles spreading to the bottom.
Drawing boneCutter() {
  Drawing d{"bone-cutter", 130, 390, {{"grip", {65, 195}}, {"tip", {66, 363}}}, {}};
  d.paint = [](const Pen& pen) {
    double open = 1 - pen.frame();
    Point pivot{65, 300};
    for (double side : {1.0, -1.0}) {
      polygonPath(pen.cr, {{65 + side * 6, 284},
                           {65 + side * 30, 240},
                           {65 + side * 52, 20},
                           {65 + side * 22, 12},
                           {65 + side * 8, 236}});
      pen.paint(pen.colour);
      double lean = side * open * 14;
      polygonPath(pen.cr, {{65, 292},
                           {65 + side * 26, 310},
                           {66 + lean + side * 16, 372},
                           {66 + lean + side * 2, 384},
                           {66 + lean, 366}});
      pen.paint(kSteel);
    }
    // The leaf spring between the handles, where the hand squeezes.
    cairo_move_to(pen.cr, 65 - 36, 170);
    cairo_curve_to(pen.cr, 50, 210, 80, 210, 65 + 36, 170);
    pen.stroke(kInk, 4.5);
    cairo_move_to(pen.cr, 65 - 36, 170);
    cairo_curve_to(pen.cr, 50, 210, 80, 210, 65 + 36, 170);
    pen.stroke(kSteel, 2.5);
    ellipsePath(pen.cr, pivot.x, pivot.y, 11, 11);
    pen.paint(kDarkSteel);
  };
  return d;
}

// A scalpel, upright in a 70 x 360 picture: a blue handle below, a steel
// blade on top whose point is the tip.
Drawing scalpel() {
  Drawing d{"scalpel", 70, 360, {{"grip", {35, 180}}, {"tip", {31.4, 343.7}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 14, 6, 56, 236, 16);
    pen.paint(Rgba{90, 150, 235, 255});
    for (double y = 60; y <= 180; y += 24) {
      roundRectPath(pen.cr, 20, y, 50, y + 8, 4);
      pen.flat(Rgba{60, 110, 200, 255});
    }
    roundRectPath(pen.cr, 24, 230, 46, 262, 6);
    pen.paint(kDarkSteel);
    cairo_move_to(pen.cr, 24, 258);
    cairo_line_to(pen.cr, 50, 258);
    cairo_curve_to(pen.cr, 54, 300, 44, 330, 31.4, 346);
    cairo_curve_to(pen.cr, 28, 320, 22, 290, 24, 258);
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
    pen.shine(40, 290, 4, 22, -10);
  };
  return d;
}

// A felt marker, point down at (37, 18) in a 70 x 350 picture, cap on top.
Drawing marker() {
  Drawing d{"marker", 70, 350, {{"grip", {35, 175}}, {"tip", {36.8, 18.1}}}, {}};
  d.paint = [](const Pen& pen) {
    polygonPath(pen.cr, {{30, 16}, {44, 16}, {50, 40}, {24, 40}});
    pen.paint(pen.colour);
    polygonPath(pen.cr, {{14, 80}, {56, 80}, {48, 38}, {22, 38}});
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 12, 76, 58, 300, 14);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 12, 150, 58, 200, 4);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 10, 268, 60, 344, 16);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 56, 250, 66, 332, 5);
    pen.paint(pen.colour);
    pen.shine(24, 220, 4, 50);
  };
  return d;
}

// A curved needle with its thread, point down at (30, 0) in a 150 x 220
// picture: the eye up by the grip, the thread looping out to the right.
Drawing needle() {
  Drawing d{"needle", 150, 220, {{"grip", {14.6, 176.1}}, {"tip", {30, 1}}}, {}};
  d.paint = [](const Pen& pen) {
    tube(
        pen,
        [&] {
          cairo_move_to(pen.cr, 12, 204);
          cairo_curve_to(pen.cr, 60, 226, 140, 200, 116, 130);
          cairo_curve_to(pen.cr, 94, 80, 132, 40, 138, 14);
        },
        5, Rgba{90, 140, 240, 255});
    cairo_move_to(pen.cr, 30, 1);
    cairo_curve_to(pen.cr, 34, 60, 22, 140, 12, 206);
    pen.stroke(kInk, 4.2);
    cairo_move_to(pen.cr, 30, 1);
    cairo_curve_to(pen.cr, 34, 60, 22, 140, 12, 206);
    pen.stroke(kSteel, 2.2);
    ellipsePath(pen.cr, 12.5, 198, 2.5, 6);
    pen.flat(kInk);
  };
  return d;
}

// A syringe, needle up at (30.8, 340) in an 80 x 360 picture: a glass
// barrel with the medicine (the entry's colour), finger wings, and the
// plunger that later frames push in.
Drawing syringe() {
  Drawing d{"syringe", 80, 360, {{"grip", {40, 180}}, {"tip", {30.8, 340}}}, {}};
  d.paint = [](const Pen& pen) {
    double pushed = pen.frame() * 84;
    roundRectPath(pen.cr, 30, 14 + pushed, 50, 100 + pushed, 4);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 10, 6 + pushed, 70, 22 + pushed, 8);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 2, 96, 78, 112, 8);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 14, 104, 66, 284, 12);
    pen.paint(kGlass);
    roundRectPath(pen.cr, 18, 108 + pushed, 62, 276, 8);
    pen.flat(withAlpha(pen.colour, 220));
    roundRectPath(pen.cr, 18, 100 + pushed, 62, 112 + pushed, 3);
    pen.paint(Rgba{80, 80, 96, 255});
    for (double y = 140; y <= 260; y += 30) {
      cairo_move_to(pen.cr, 14, y);
      cairo_line_to(pen.cr, 30, y);
      pen.stroke(kInk, 0.6);
    }
    polygonPath(pen.cr, {{28, 282}, {44, 282}, {36, 300}, {34, 300}});
    pen.paint(kCoolWhite);
    cairo_move_to(pen.cr, 35, 298);
    cairo_line_to(pen.cr, 30.8, 340);
    pen.stroke(kInk, 1.8);
    cairo_move_to(pen.cr, 35, 298);
    cairo_line_to(pen.cr, 30.8, 340);
    pen.stroke(kSteel, 0.8);
    pen.shine(56, 200, 3, 60);
  };
  return d;
}

// A magnifier: a round lens at the tip on a thick handle, upright.
Drawing magnifier() {
  Drawing d{"magnifier", 120, 382, {{"grip", {60, 79}}, {"tip", {60, 330}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {60, 14}, {60, 200}, 20, pen.colour);
    for (double y = 40; y <= 120; y += 20) {
      cairo_move_to(pen.cr, 44, y);
      cairo_line_to(pen.cr, 76, y);
      pen.stroke(darker(pen.colour, 0.25), 0.7);
    }
    rod(pen, {60, 200}, {60, 280}, 10, kDarkSteel);
    ellipsePath(pen.cr, 60, 330, 44, 44);
    pen.paint(Rgba{200, 236, 255, 170});
    fingerRing(pen, {60, 330}, 44, 10, Rgba{255, 196, 64, 255});
    pen.shine(44, 348, 10, 18, -35);
  };
  return d;
}

// The skin tool: a soft pink buffer pad on a handle, working at its top.
Drawing skinTool() {
  Drawing d{"skin-tool", 80, 240, {{"grip", {40, 120}}, {"tip", {40, 220}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {40, 10}, {40, 170}, 14, pen.colour);
    roundRectPath(pen.cr, 20, 150, 60, 176, 6);
    pen.paint(kSteel);
    roundRectPath(pen.cr, 6, 170, 74, 234, 28);
    pen.paint(Rgba{255, 160, 190, 255});
    for (double x = 18; x <= 62; x += 11) {
      ellipsePath(pen.cr, x, 218, 2.5, 2.5);
      pen.flat(Rgba{255, 220, 230, 255});
    }
  };
  return d;
}

// The pimple tool: a slim steel stick with a little loop at the top that
// frames= squeeze shut, in the 60 x 360 picture the level holds.
Drawing pimpleTool() {
  Drawing d{"pimple-tool", 60, 360, {{"grip", {3, 270}}, {"tip", {6, 354}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {12, 300}, {42, 16}, 9, pen.colour);
    for (double t = 0.55; t <= 0.9; t += 0.07) {
      Point at{12 + (42 - 12) * (1 - t), 16 + (300 - 16) * t};
      cairo_move_to(pen.cr, at.x - 8, at.y - 1);
      cairo_line_to(pen.cr, at.x + 8, at.y + 1);
      pen.stroke(darker(pen.colour, 0.3), 0.6);
    }
    rod(pen, {12, 300}, {10, 341}, 3, pen.colour);
    double squeeze = pen.frame();
    tube(
        pen, [&] { ellipsePath(pen.cr, 10, 348, 6 - 2.5 * squeeze, 6); }, 3, pen.colour);
  };
  return d;
}

// A scraper: a wide flat blade at the top, a wooden handle below.
Drawing scraper() {
  Drawing d{"scraper", 80, 210, {{"grip", {40, 105}}, {"tip", {40, 200}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {40, 10}, {40, 120}, 16, pen.colour);
    roundRectPath(pen.cr, 28, 112, 52, 140, 5);
    pen.paint(kDarkSteel);
    polygonPath(pen.cr, {{30, 136}, {50, 136}, {74, 196}, {74, 204}, {6, 204}, {6, 196}});
    pen.paint(kSteel);
    pen.shine(22, 190, 10, 3);
  };
  return d;
}

// A fluffy ball of cotton that works where it is held (its middle).
Drawing cottonBall() {
  Drawing d{"cotton", 100, 100, {{"grip", {50, 50}}, {"tip", {50, 50}}}, {}};
  d.paint = [](const Pen& pen) {
    cairo_new_sub_path(pen.cr);
    for (int i = 0; i < 9; ++i) {
      double a = i * 2 * kPi / 9;
      cairo_arc(pen.cr, 50 + std::cos(a) * 32, 50 + std::sin(a) * 32, 16, a - 1.2, a + 1.2);
    }
    cairo_close_path(pen.cr);
    pen.paint(pen.colour);
    pen.shine(38, 64, 12, 7, 20);
  };
  return d;
}

// A cotton swab on a stick, the bud at the top right (the level turns it).
Drawing swabStick() {
  Drawing d{"swab-stick", 60, 200, {{"grip", {30, 100}}, {"tip", {19.2, 181.3}}}, {}};
  d.paint = [](const Pen& pen) {
    rod(pen, {38, 8}, {22, 160}, 7, Rgba{250, 250, 250, 255});
    ellipsePath(pen.cr, 20, 174, 18, 24);
    pen.paint(pen.colour);
    pen.shine(14, 184, 5, 8);
  };
  return d;
}

// What the bud took up (iodine, alcohol), laid over the swab: the bud's
// shape where the swab's drawing of the same size has it, in the entry's
// see-through colour (fitted with margin=0 over a held swab).
Drawing swabStain() {
  Drawing d{"swab-stain", 60, 200, {}, {}};
  d.paint = [](const Pen& pen) {
    ellipsePath(pen.cr, 20, 176, 15, 20);
    pen.flat(pen.colour);
  };
  return d;
}

// The swab's dish on the table: a white saucer with the bottle it was
// dipped in (the entry's colour) standing behind.
Drawing swabDish() {
  Drawing d{"swab-dish", 250, 220, {}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 150, 90, 226, 196, 16);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 170, 186, 206, 216, 6);
    pen.paint(kCoolWhite);
    roundRectPath(pen.cr, 160, 120, 216, 160, 8);
    pen.flat(Rgba{255, 255, 255, 210});
    ellipsePath(pen.cr, 125, 70, 118, 60);
    pen.paint(kCoolWhite);
    ellipsePath(pen.cr, 125, 76, 86, 40);
    pen.flat(Rgba{232, 236, 244, 255});
  };
  return d;
}

// A folded towel with two stripes; it rubs with its top edge.
Drawing towel() {
  Drawing d{"towel", 160, 180, {{"grip", {80, 90}}, {"tip", {80, 165}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 10, 8, 150, 172, 22);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 10, 40, 150, 70, 4);
    pen.flat(lighter(pen.colour, 0.6));
    roundRectPath(pen.cr, 10, 120, 150, 136, 4);
    pen.flat(lighter(pen.colour, 0.6));
    cairo_move_to(pen.cr, 20, 100);
    cairo_curve_to(pen.cr, 60, 92, 100, 108, 140, 100);
    pen.stroke(darker(pen.colour, 0.2), 0.8);
  };
  return d;
}

// A spray bottle: a trigger head on top whose nozzle at the top left
// (30, 245) is where the mist leaves, and a round blue bottle.
Drawing sprayBottle() {
  Drawing d{"spray", 210, 260, {{"grip", {105, 130}}, {"tip", {30, 245}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 50, 8, 170, 176, 36);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 66, 40, 154, 120, 16);
    pen.flat(lighter(pen.colour, 0.6));
    ellipsePath(pen.cr, 110, 80, 18, 18);
    pen.flat(Rgba{120, 200, 120, 255});
    roundRectPath(pen.cr, 84, 170, 136, 200, 6);
    pen.paint(kCoolWhite);
    polygonPath(pen.cr, {{36, 230}, {150, 232}, {150, 196}, {70, 200}, {36, 218}});
    pen.paint(Rgba{255, 120, 150, 255});
    roundRectPath(pen.cr, 20, 232, 44, 252, 6);
    pen.paint(kCoolWhite);
    polygonPath(pen.cr, {{120, 198}, {104, 150}, {118, 146}, {136, 196}});
    pen.paint(Rgba{255, 120, 150, 255});
    pen.shine(70, 140, 8, 24);
  };
  return d;
}

// A dropper's parts, in its 60 x 280 picture (the drop leaves at the tip,
// (30, 15)): the front (rubber bulb squeezed by frame=, glass outline, in
// the entry's colour), the glass behind and the liquid inside; the front's
// layer=glass is the glass alone, filled in the entry's colour, under the
// bulb alone (dropper-bulb), where the bulb squeezes over a still glass.
void dropperGlassPath(cairo_t* cr) {
  cairo_move_to(cr, 26, 12);
  cairo_line_to(cr, 34, 12);
  cairo_line_to(cr, 44, 70);
  cairo_line_to(cr, 44, 196);
  cairo_line_to(cr, 16, 196);
  cairo_line_to(cr, 16, 70);
  cairo_close_path(cr);
}

void paintDropperBulb(const Pen& pen) {
  double squeeze = pen.frame();
  roundRectPath(pen.cr, 10, 190, 50, 210, 6);
  pen.paint(pen.colour);
  ellipsePath(pen.cr, 30, 240, 28 - 8 * squeeze, 36 + 2 * squeeze);
  pen.paint(pen.colour);
  pen.shine(20, 252, 6, 12);
}

Drawing dropperFront() {
  Drawing d{"dropper", 60, 280, {{"grip", {30, 140}}, {"tip", {30, 15}}}, {}};
  d.paint = [](const Pen& pen) {
    bool glassAlone = pen.params.text("layer", "whole") == "glass";
    dropperGlassPath(pen.cr);
    if (glassAlone) pen.paint(pen.colour);
    else pen.stroke(kInk, 1);
    pen.shine(22, 130, 3, 40);
    if (!glassAlone) paintDropperBulb(pen);
  };
  return d;
}

Drawing dropperBulb() { return Drawing{"dropper-bulb", 60, 280, {}, paintDropperBulb}; }

Drawing dropperBack() {
  Drawing d{"dropper-glass", 60, 280, {}, {}};
  d.paint = [](const Pen& pen) {
    dropperGlassPath(pen.cr);
    pen.flat(pen.colour);
  };
  return d;
}

Drawing dropperLiquid() {
  Drawing d{"dropper-liquid", 60, 280, {}, {}};
  d.paint = [](const Pen& pen) {
    cairo_save(pen.cr);
    dropperGlassPath(pen.cr);
    cairo_clip(pen.cr);
    cairo_rectangle(pen.cr, 18, 12, 24, 180);
    pen.flat(pen.colour);
    cairo_restore(pen.cr);
  };
  return d;
}

}  // namespace

std::vector<Drawing> toolDrawings() {
  return {tweezers(),     plucker(),     scissors(),    boneCutter(),   scalpel(),    marker(),
          needle(),       syringe(),     magnifier(),   skinTool(),     pimpleTool(), scraper(),
          cottonBall(),   swabStick(),   swabStain(),   swabDish(),     towel(),      sprayBottle(),
          dropperFront(), dropperBulb(), dropperBack(), dropperLiquid()};
}

}  // namespace morvane::assets
