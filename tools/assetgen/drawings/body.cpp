// The patient's body as the child treats it: the back of the hand, the
// palm, the arm at the elbow, and the close-ups of skin, finger and nail.
// Each drawing has its picture's size, so it lies on the level's marks
// exactly; the hands of the levels are one hand (body_shapes.h) drawn at
// their pictures' proportions.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/drawings/body_shapes.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

double angleOf(const Digit& f) { return std::atan2(f.tip.y - f.root.y, f.tip.x - f.root.x); }

// A point `along` the finger from its tip back towards the root, `across` to its side.
Point onFinger(const Digit& f, double along, double across) {
  double a = angleOf(f), c = std::cos(a), s = std::sin(a);
  return {f.tip.x - c * along - s * across, f.tip.y - s * along + c * across};
}

// An ellipse turned to lie along a finger.
void fingerOval(cairo_t* cr, const Digit& f, Point at, double alongRadius, double acrossRadius) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angleOf(f));
  cairo_scale(cr, alongRadius, acrossRadius);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

// A short bow across a finger (a knuckle's wrinkle or a joint's crease).
void fingerCrease(const Pen& pen, const Digit& f, double along, double width, double bow, Rgba colour) {
  double a = angleOf(f), c = std::cos(a), s = std::sin(a);
  Point m = onFinger(f, along, 0);
  double half = f.radius * width;
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, m.x + s * half, m.y - c * half);
  cairo_curve_to(pen.cr, m.x + s * half * 0.3 + c * bow, m.y - c * half * 0.3 + s * bow,
                 m.x - s * half * 0.3 + c * bow, m.y + c * half * 0.3 + s * bow, m.x - s * half, m.y + c * half);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  pen.stroke(colour, 0.7);
}

// A nail at a fingertip: rounded, pale, with a shine; hurt, it is red and swollen.
void paintNail(const Pen& pen, const Digit& f, Rgba fill, bool hurt) {
  Point at = onFinger(f, f.radius * 0.8, 0);
  if (hurt) {
    fingerOval(pen.cr, f, at, f.radius * 0.95, f.radius * 1.15);
    pen.flat(Rgba{230, 70, 80, 120});
  }
  fingerOval(pen.cr, f, at, f.radius * 0.72, f.radius * 0.58);
  pen.paint(fill, 0.5);
  // The free edge: a paler band at the nail's tip.
  cairo_save(pen.cr);
  fingerOval(pen.cr, f, at, f.radius * 0.72, f.radius * 0.58);
  cairo_clip(pen.cr);
  fingerOval(pen.cr, f, onFinger(f, f.radius * -0.05, 0), f.radius * 0.3, f.radius * 0.7);
  pen.flat(Rgba{255, 250, 245, 220});
  cairo_restore(pen.cr);
  if (hurt) {
    fingerOval(pen.cr, f, onFinger(f, f.radius * 0.95, f.radius * 0.12), f.radius * 0.3, f.radius * 0.26);
    pen.flat(Rgba{110, 20, 40, 200});
  }
  Point shine = onFinger(f, f.radius * 0.55, f.radius * 0.25);
  pen.shine(shine.x, shine.y, f.radius * 0.12, f.radius * 0.28, angleOf(f) * 180 / std::numbers::pi);
}

// Spots of a rash scattered over the hand, kept on its skin.
void paintRash(const Pen& pen, const HandShape& hand, const Parts& parts) {
  SeededRandom random("rash");
  int spots = static_cast<int>(pen.params.number("spots", 14));
  cairo_save(pen.cr);
  clipToParts(pen.cr, parts);
  for (int i = 0; i < spots; ++i) {
    double a = random.range(0, 2 * std::numbers::pi), r = std::sqrt(random.next()) * 0.85;
    double radius = random.range(0.03, 0.055) * hand.w;
    Point c{hand.palm.x + std::cos(a) * r * hand.palmRx, hand.palm.y + std::sin(a) * r * hand.palmRy};
    ellipsePath(pen.cr, c.x, c.y, radius * 1.5, radius * 1.3);
    pen.flat(withAlpha(pen.colour, 70));
    ellipsePath(pen.cr, c.x, c.y, radius * 0.7, radius * 0.6);
    pen.flat(pen.colour);
    ellipsePath(pen.cr, c.x - radius * 0.2, c.y + radius * 0.2, radius * 0.2, radius * 0.16);
    pen.flat(Rgba{255, 255, 255, 150});
  }
  cairo_restore(pen.cr);
}

// The back of a hand. layer=skin (with nails), rash (its spots), mask (a
// cream mask over it), nail (the nails alone) or hurt (the n-th finger's
// nail alone, bruised and swollen).
void paintHandBack(const Pen& pen, const HandShape& hand) {
  std::string layer = pen.params.text("layer", "skin");
  Parts parts = handParts(hand);
  if (layer == "rash") return paintRash(pen, hand, parts);
  if (layer == "mask") {
    flatParts(pen, parts, pen.colour);
    cairo_save(pen.cr);
    clipToParts(pen.cr, parts);
    for (int i = 0; i < 5; ++i) {
      double y = hand.h * (0.15 + 0.12 * i);
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, hand.w * 0.15, y);
      cairo_curve_to(pen.cr, hand.w * 0.4, y + hand.h * 0.05, hand.w * 0.6, y - hand.h * 0.05, hand.w * 0.85, y);
      pen.stroke(Rgba{255, 255, 255, 120}, 2);
    }
    cairo_restore(pen.cr);
    return;
  }
  if (layer == "nail") {
    for (const Digit& f : hand.fingers) paintNail(pen, f, pen.colour, false);
    return;
  }
  if (layer == "hurt") {
    int n = std::clamp(static_cast<int>(pen.params.number("n", 1)), 1, 4);
    paintNail(pen, hand.fingers[n - 1], pen.colour, true);
    return;
  }
  paintParts(pen, parts, pen.colour, hand.palm.y - hand.palmRy, hand.h);
  Rgba line = crease(pen.colour);
  for (const Digit& f : hand.fingers) {
    double length = std::hypot(f.tip.x - f.root.x, f.tip.y - f.root.y);
    fingerCrease(pen, f, length * 0.45, 0.55, f.radius * 0.18, line);
    fingerCrease(pen, f, length * 0.45 + f.radius * 0.28, 0.4, f.radius * 0.14, line);
    paintNail(pen, f, kNail, false);
  }
  paintNail(pen, hand.thumb, kNail, false);
  Point shine{hand.palm.x - hand.palmRx * 0.45, hand.palm.y + hand.palmRy * 0.3};
  pen.shine(shine.x, shine.y, hand.palmRx * 0.12, hand.palmRy * 0.06, 35);
}

// The palm, fingers up: pads on the fingertips, the joints' creases and the
// palm's three lines; no nails.
void paintPalm(const Pen& pen, const HandShape& hand) {
  paintParts(pen, handParts(hand), pen.colour, hand.palm.y - hand.palmRy, hand.h);
  Rgba line = crease(pen.colour);
  auto pad = [&](const Digit& f) {
    fingerOval(pen.cr, f, onFinger(f, f.radius * 0.6, 0), f.radius * 0.7, f.radius * 0.62);
    pen.flat(withAlpha(lighter(pen.colour, 0.3), 160));
  };
  for (const Digit& f : hand.fingers) {
    double length = std::hypot(f.tip.x - f.root.x, f.tip.y - f.root.y);
    pad(f);
    fingerCrease(pen, f, length * 0.36, 0.75, 0, line);
    fingerCrease(pen, f, length * 0.72, 0.8, 0, line);
  }
  pad(hand.thumb);
  double cx = hand.palm.x, cy = hand.palm.y, rx = hand.palmRx, ry = hand.palmRy;
  // The lines curve round the thumb's side, whichever side it is on.
  const double sx = hand.thumb.root.x < cx ? rx : -rx;
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  // Heart line, head line and the life line round the thumb's ball.
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, cx + sx * 0.75, cy + ry * 0.5);
  cairo_curve_to(pen.cr, cx + sx * 0.3, cy + ry * 0.35, cx - sx * 0.1, cy + ry * 0.55, cx - sx * 0.3, cy + ry * 0.7);
  pen.stroke(line, 0.9);
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, cx + sx * 0.6, cy + ry * 0.15);
  cairo_curve_to(pen.cr, cx + sx * 0.2, cy + ry * 0.2, cx - sx * 0.3, cy + ry * 0.25, cx - sx * 0.55, cy + ry * 0.45);
  pen.stroke(line, 0.9);
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, cx - sx * 0.5, cy + ry * 0.42);
  cairo_curve_to(pen.cr, cx - sx * 0.15, cy + ry * 0.1, cx - sx * 0.15, cy - ry * 0.45, cx - sx * 0.05, cy - ry * 0.8);
  pen.stroke(line, 0.9);
  pen.shine(cx - sx * 0.55, cy + ry * 0.05, rx * 0.07, ry * 0.12, 20);
}

// The arm at the elbow, lying on the table, its sleeve pushed up above the
// elbow; accent= is the sleeve's colour.
void paintArm(const Pen& pen, const ArmShape& arm, double h) {
  paintParts(pen, armParts(arm), pen.colour, arm.elbow.y - arm.elbowRadius, h);
  Rgba line = crease(pen.colour);
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  // The elbow's wrinkles, round its point.
  for (int i = 0; i < 3; ++i) {
    double r = arm.elbowRadius * (0.25 + 0.12 * i);
    cairo_new_path(pen.cr);
    cairo_arc(pen.cr, arm.elbow.x + arm.elbowRadius * 0.15, arm.elbow.y, r, 2.4, 3.7);
    pen.stroke(line, 0.7);
  }
  // The knuckles' wrinkles and the nails.
  for (const Digit& f : arm.digits()) {
    double length = std::hypot(f.tip.x - f.root.x, f.tip.y - f.root.y);
    fingerCrease(pen, f, length * 0.5, 0.6, f.radius * 0.15, line);
    paintNail(pen, f, kNail, false);
  }
  // The sleeve over the shoulder end, its hem across the upper arm.
  double a = std::atan2(arm.shoulder.y - arm.elbow.y, arm.shoulder.x - arm.elbow.x);
  Point hem{arm.elbow.x + std::cos(a) * arm.elbowRadius * 1.05, arm.elbow.y + std::sin(a) * arm.elbowRadius * 1.05};
  cairo_save(pen.cr);
  clipToParts(pen.cr, armParts(arm));
  cairo_translate(pen.cr, hem.x, hem.y);
  cairo_rotate(pen.cr, a);
  roundRectPath(pen.cr, 0, -arm.shoulderRadius * 1.3, arm.shoulderRadius * 4, arm.shoulderRadius * 1.3, 8);
  pen.paint(pen.params.colour("accent", Rgba{90, 150, 230, 255}));
  cairo_restore(pen.cr);
  pen.shine(arm.wrist.x + (arm.elbow.x - arm.wrist.x) * 0.4, arm.wrist.y + (arm.elbow.y - arm.wrist.y) * 0.4 +
                arm.wristRadius * 0.5,
            arm.wristRadius * 0.9, arm.wristRadius * 0.2, std::atan2(arm.elbow.y - arm.wrist.y, arm.elbow.x - arm.wrist.x) *
                180 / std::numbers::pi);
}

// A close-up's skin filling the screen: soft light in the middle, in flat
// steps as the cartoon's shading is, and a few pores, so it reads as skin
// seen near.
void paintSkinField(const Pen& pen, double w, double h, const char* seed) {
  cairo_rectangle(pen.cr, 0, 0, w, h);
  pen.flat(darker(pen.colour, 0.06));
  ellipsePath(pen.cr, w * 0.47, h * 0.53, w * 0.62, h * 0.44);
  pen.flat(pen.colour);
  ellipsePath(pen.cr, w * 0.44, h * 0.56, w * 0.36, h * 0.27);
  pen.flat(lighter(pen.colour, 0.1));
  SeededRandom random(seed);
  Rgba pore = withAlpha(darker(pen.colour, 0.2), 90);
  for (int i = 0; i < 70; ++i) {
    ellipsePath(pen.cr, random.range(0, w), random.range(0, h), 2.5, 2);
    pen.flat(pore);
  }
}

// Where the needle goes in: a small pink dot in a dashed ring, on the
// skin before the syringe comes.
void paintInjectionMark(const Pen& pen, Point at) {
  ellipsePath(pen.cr, at.x, at.y, 5, 5);
  pen.flat(Rgba{225, 80, 110, 230});
  std::array<double, 2> dash{5, 4};
  cairo_set_dash(pen.cr, dash.data(), 2, 0);
  ellipsePath(pen.cr, at.x, at.y, 14, 14);
  pen.stroke(Rgba{225, 80, 110, 200}, 0.6);
  cairo_set_dash(pen.cr, nullptr, 0, 0);
}

// Skin wrinkles over a joint in a close-up: a few soft creases across it.
void paintJointLines(const Pen& pen, Point c, double size) {
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    double y = c.y + (i - 1) * size * 0.22, half = size * (0.7 - 0.15 * std::abs(i - 1));
    cairo_new_path(pen.cr);
    cairo_move_to(pen.cr, c.x - half, y);
    cairo_curve_to(pen.cr, c.x - half * 0.3, y + size * 0.12, c.x + half * 0.3, y + size * 0.12, c.x + half, y);
    pen.stroke(withAlpha(crease(pen.colour), 120), 1);
  }
}

Drawing bodyDrawing(std::string name, double w, double h, std::function<void(const Pen&)> paint) {
  return Drawing{std::move(name), w, h, {}, std::move(paint)};
}

}  // namespace

std::vector<Drawing> bodyDrawings() {
  return {
      // Level 1: the back of the hand and the layers that lie on it.
      bodyDrawing("hand-back", 460, 600, [](const Pen& pen) { paintHandBack(pen, handIn(460, 600)); }),
      // Level 3: its second finger carries the cut; the X-ray bones follow the same hand.
      bodyDrawing("hand-finger", 520, 600, [](const Pen& pen) {
        paintHandBack(pen, cutFingerHand());
        if (pen.params.text("layer", "skin") == "skin") paintInjectionMark(pen, {224, 427});
      }),
      // Level 4: a wide hand with the wound on its back; the girl's lies 40 lower
      // in its picture, as her X-ray bones do.
      bodyDrawing("hand-wide", 480, 520, [](const Pen& pen) { paintHandBack(pen, wideHand()); }),
      bodyDrawing("hand-wide-low", 480, 520, [](const Pen& pen) { paintHandBack(pen, wideHand().moved(0, -40)); }),
      // Level 5: a long hand whose third finger's nail lies in the tap rectangle.
      bodyDrawing("hand-long", 460, 820, [](const Pen& pen) { paintHandBack(pen, handIn(460, 820, 0.93)); }),
      // Level 6: the patient's right hand held up to us, its palm our way (the
      // thumb on the right, towards the body): the arm behind it is that one.
      bodyDrawing("palm", 480, 700, [](const Pen& pen) { paintPalm(pen, handIn(480, 700, 0.985).mirrored()); }),
      // Level 2: the arm at the elbow and its shadow on the table.
      bodyDrawing("elbow", 500, 360, [](const Pen& pen) { paintArm(pen, armIn(500, 360), 360); }),
      bodyDrawing("elbow-shadow", 520, 380, [](const Pen& pen) {
        cairo_translate(pen.cr, 14, -2);
        flatParts(pen, armParts(armIn(500, 360)), pen.colour);
      }),

      // The close-ups: skin seen near. Level 2's elbow and level 4's hand.
      bodyDrawing("skin-elbow", 768, 1304, [](const Pen& pen) {
        paintSkinField(pen, 768, 1304, "elbow");
        paintJointLines(pen, {600, 300}, 150);
        paintInjectionMark(pen, {518, 851});
      }),
      bodyDrawing("skin-hand", 768, 1310, [](const Pen& pen) {
        paintSkinField(pen, 768, 1310, "hand");
        paintJointLines(pen, {650, 1050}, 120);
        // On the marker line, where level 4's needle goes in (its dot at (250, 383)).
        paintInjectionMark(pen, {250, 526});
      }),
      // Level 3: the finger opened along its bones, which stack up the middle.
      bodyDrawing("finger-open", 768, 1304, [](const Pen& pen) {
        paintSkinField(pen, 768, 1304, "finger");
        taperPath(pen.cr, {322, 1080}, 95, {420, 270}, 110);
        pen.paint(Rgba{214, 92, 104, 255}, 1.5);
        taperPath(pen.cr, {322, 1080}, 70, {420, 270}, 85);
        pen.flat(Rgba{176, 52, 70, 255});
        for (double y : {850.0, 680.0, 490.0}) paintJointLines(pen, {370 + (850 - y) * 0.1 + 200, y + 60}, 70);
      }),
      // Level 5: the fingertip seen near, its nail bed under the nail pictures.
      bodyDrawing("fingertip", 768, 1304, [](const Pen& pen) {
        cairo_rectangle(pen.cr, 0, 0, 768, 1304);
        pen.flat(Rgba{200, 226, 240, 255});
        Digit finger{{372, -200}, {372, 860}, 230};
        taperPath(pen.cr, finger.root, 250, finger.tip, finger.radius);
        pen.paint(pen.colour, 1.5);
        fingerCrease(pen, finger, 520, 0.7, 30, crease(pen.colour));
        fingerCrease(pen, finger, 560, 0.6, 26, crease(pen.colour));
        // The nail's fold of skin round its root.
        cairo_new_path(pen.cr);
        cairo_arc(pen.cr, 372, 850, 128, std::numbers::pi * 1.08, std::numbers::pi * 1.92);
        cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
        pen.stroke(crease(pen.colour), 1.4);
        pen.shine(290, 520, 16, 80, -5);
      }),
  };
}

}  // namespace morvane::assets
