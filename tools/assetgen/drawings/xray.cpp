// The X-ray: the scanner the child slides over the body, its lights and
// target ring, and the bones seen through its window. The scanner is held
// at its anchor (0.4, 0.34) with the window rectangle the level clips the
// bones to lying at the touch + (21..254, -178..47): the picture is drawn
// around exactly that rectangle, so no bone shows outside its glass. The
// bones are laid out from the hands and the arm the levels draw
// (body_shapes.h), moved by where each level puts them.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/drawings/body_shapes.h"
#include "tools/assetgen/drawings/families.h"

namespace morvane::assets {

namespace {

// The scanner's picture: 440 x 700, the anchor at (176, 238); the window
// (the level's clip) with the probe at its cross hairs, the lights (the
// level's children at (271..316, 37)) in the rim below it.
constexpr double kScannerW = 440, kScannerH = 700;
constexpr Point kScannerGrip{176, 238};
constexpr Point kScannerTip{326, 163};
constexpr double kWindowX0 = 197, kWindowY0 = 60, kWindowX1 = 430, kWindowY1 = 285;

void windowPath(cairo_t* cr) { cairo_rectangle(cr, kWindowX0, kWindowY0, kWindowX1 - kWindowX0, kWindowY1 - kWindowY0); }

// The scanner's head round the window and the handle the finger holds on its
// left; nothing stands above the head, which would cover the patient's face
// as the scanner goes over the hand. Its tray icon (layer=icon)
// shows a bone behind the dark glass, so it says X-ray at a glance.
Drawing scanner() {
  Drawing d{"xray-scanner", kScannerW, kScannerH, {{"grip", kScannerGrip}, {"tip", kScannerTip}}, {}};
  d.paint = [](const Pen& pen) {
    cairo_t* cr = pen.cr;
    if (pen.params.text("layer") == "icon") {
      windowPath(cr);
      pen.flat(Rgba{30, 44, 70, 255});
      paintInside(pen, "bone", {(kWindowX0 + kWindowX1) / 2, (kWindowY0 + kWindowY1) / 2}, 190, -50,
                  Rgba{240, 244, 255, 255});
    }
    // The handle.
    roundRectPath(cr, 96, 160, 190, 316, 40);
    pen.paint(Rgba{255, 190, 70, 255});
    for (double y : {200.0, 238.0, 276.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 112, y);
      cairo_line_to(cr, 150, y);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      pen.stroke(Rgba{200, 130, 30, 255}, 1);
    }
    // The head, its window cut out so the bones behind show through.
    cairo_new_path(cr);
    roundRectPath(cr, 150, 3, 437, 345, 36);
    windowPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pen.paint(pen.colour, 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The glass: a faint shine and soft cross hairs where it looks.
    windowPath(cr);
    pen.flat(Rgba{200, 230, 255, 36});
    cairo_new_path(cr);
    cairo_move_to(cr, kWindowX0 + 20, kWindowY1 - 20);
    cairo_line_to(cr, kWindowX0 + 70, kWindowY1 - 20);
    cairo_move_to(cr, kWindowX0 + 20, kWindowY1 - 20);
    cairo_line_to(cr, kWindowX0 + 20, kWindowY1 - 70);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pen.stroke(Rgba{255, 255, 255, 140}, 1.2);
    for (auto [dx, dy] : {std::pair{1.0, 0.0}, {0.0, 1.0}}) {
      cairo_new_path(cr);
      cairo_move_to(cr, kScannerTip.x - dx * 22, kScannerTip.y - dy * 22);
      cairo_line_to(cr, kScannerTip.x + dx * 22, kScannerTip.y + dy * 22);
      pen.stroke(Rgba{120, 255, 160, 200}, 0.9);
    }
    ellipsePath(cr, kScannerTip.x, kScannerTip.y, 10, 10);
    pen.stroke(Rgba{120, 255, 160, 200}, 0.9);
    windowPath(cr);
    pen.stroke(kInk, 1.2);
    // Friendly eyes on the head's brow, above the glass.
    for (double x : {250.0, 290.0}) {
      ellipsePath(cr, x, 316, 12, 14);
      pen.paint(Rgba{255, 255, 255, 255}, 0.7);
      ellipsePath(cr, x + 3, 313, 6, 7);
      pen.flat(kInk);
    }
    pen.shine(190, 318, 18, 8, -20);
  };
  return d;
}

// The scanner's back: dark glass filling the window behind the bones.
Drawing scannerBack() {
  Drawing d{"xray-scanner-back", kScannerW, kScannerH, {}, {}};
  d.paint = [](const Pen& pen) {
    windowPath(pen.cr);
    pen.flat(pen.colour);
    for (double x = kWindowX0 + 29; x < kWindowX1; x += 29) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, x, kWindowY0);
      cairo_line_to(pen.cr, x, kWindowY1);
      pen.stroke(Rgba{90, 140, 210, 60}, 0.5);
    }
    for (double y = kWindowY0 + 28; y < kWindowY1; y += 28) {
      cairo_new_path(pen.cr);
      cairo_move_to(pen.cr, kWindowX0, y);
      cairo_line_to(pen.cr, kWindowX1, y);
      pen.stroke(Rgba{90, 140, 210, 60}, 0.5);
    }
  };
  return d;
}

// A light on the scanner: a round lamp with a shine, in the entry's colour.
Drawing lamp() {
  Drawing d{"lamp", 18, 18, {}, {}};
  d.paint = [](const Pen& pen) {
    ellipsePath(pen.cr, 9, 9, 7.5, 7.5);
    pen.paint(pen.colour);
    pen.shine(7, 11.5, 2.6, 1.6, 20);
  };
  return d;
}

// The ring that pulses on what the scanner found: a target of two rings.
Drawing foundRing() {
  Drawing d{"found-ring", 110, 110, {}, {}};
  d.paint = [](const Pen& pen) {
    ellipsePath(pen.cr, 55, 55, 45, 45);
    pen.stroke(kInk, 4);
    ellipsePath(pen.cr, 55, 55, 45, 45);
    pen.stroke(pen.colour, 2.4);
    cairo_set_dash(pen.cr, std::array<double, 2>{10, 8}.data(), 2, 0);
    ellipsePath(pen.cr, 55, 55, 30, 30);
    pen.stroke(pen.colour, 1.2);
    cairo_set_dash(pen.cr, nullptr, 0, 0);
  };
  return d;
}

// One bone seen on the X-ray: a shaft with rounded knobs at both ends,
// white with a faint line of marrow.
void paintBone(const Pen& pen, Point a, Point b, double r) {
  // The parts one by one: each subpath winds its own way.
  taperPath(pen.cr, a, r, b, r * 0.9);
  pen.flat(pen.colour);
  ellipsePath(pen.cr, a.x, a.y, r * 1.35, r * 1.35);
  pen.flat(pen.colour);
  ellipsePath(pen.cr, b.x, b.y, r * 1.25, r * 1.25);
  pen.flat(pen.colour);
  // The marrow: a faint line down the middle.
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, a.x + (b.x - a.x) * 0.2, a.y + (b.y - a.y) * 0.2);
  cairo_line_to(pen.cr, a.x + (b.x - a.x) * 0.8, a.y + (b.y - a.y) * 0.8);
  pen.stroke(Rgba{170, 200, 240, 200}, 0.8);
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The break the scanner finds: a dark zigzag across a bone.
void paintCrack(const Pen& pen, Point at, double size) {
  cairo_new_path(pen.cr);
  cairo_move_to(pen.cr, at.x - size, at.y + size * 0.3);
  cairo_line_to(pen.cr, at.x - size * 0.3, at.y - size * 0.25);
  cairo_line_to(pen.cr, at.x + size * 0.2, at.y + size * 0.3);
  cairo_line_to(pen.cr, at.x + size, at.y - size * 0.3);
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  pen.stroke(Rgba{40, 60, 110, 255}, 2.2);
}

// Keeps the bones inside the body as its picture shows it: its drawn shape
// within its picture's box (x0, y0)-(x1, y1) in the bones' space.
void clipToBody(const Pen& pen, const Parts& body, Rect box) {
  cairo_rectangle(pen.cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  cairo_clip(pen.cr);
  clipToParts(pen.cr, body);
}

// The bones of a hand: three in each finger, two in the thumb, the palm's
// bones down to the wrist's little round ones and the two of the forearm.
// `hand` lies in the bones' picture as the level lays the two over each
// other, the hand's own picture `box` in it.
void paintHandBones(const Pen& pen, const HandShape& hand, Point crack, Rect box) {
  cairo_save(pen.cr);
  clipToBody(pen, handParts(hand), box);
  double r = hand.fingers[0].radius * 0.32;
  Point wrist{(hand.wristX0 + hand.wristX1) / 2, hand.wristTop + hand.h * 0.06};
  for (int i = 0; i < 4; ++i) {
    const Digit& f = hand.fingers[i];
    Point base = lerp(wrist, f.root, 0.38);
    Point knuckle = lerp(f.root, f.tip, -0.12);
    paintBone(pen, base, knuckle, r * 1.1);
    Point j1 = lerp(f.root, f.tip, 0.38), j2 = lerp(f.root, f.tip, 0.7), end = lerp(f.root, f.tip, 0.98);
    paintBone(pen, lerp(knuckle, j1, 0.12), j1, r);
    paintBone(pen, lerp(j1, j2, 0.15), j2, r * 0.9);
    paintBone(pen, lerp(j2, end, 0.18), end, r * 0.8);
  }
  const Digit& t = hand.thumb;
  Point thumbBase = lerp(wrist, t.root, 0.45);
  paintBone(pen, thumbBase, lerp(t.root, t.tip, 0.1), r * 1.2);
  paintBone(pen, lerp(t.root, t.tip, 0.2), lerp(t.root, t.tip, 0.6), r * 1.1);
  paintBone(pen, lerp(t.root, t.tip, 0.68), lerp(t.root, t.tip, 0.98), r);
  for (int i = 0; i < 6; ++i) {
    double x = wrist.x + (i % 3 - 1) * r * 2.6, y = wrist.y + (i / 3) * r * 2.4 + r;
    ellipsePath(pen.cr, x, y, r * 1.15, r * 1.0);
    pen.flat(pen.colour);
  }
  for (double side : {-1.0, 1.0}) paintBone(pen, {wrist.x + side * r * 3, wrist.y - r * 3}, {wrist.x + side * r * 3.4, -hand.h}, r * 1.15);
  paintCrack(pen, crack, r * 1.7);
  cairo_restore(pen.cr);
}

// The bones of the arm: the upper arm's one, the forearm's two, meeting at
// the elbow; the arm's own picture is `box` in the bones' space.
void paintArmBones(const Pen& pen, const ArmShape& arm, Point crack, Rect box) {
  cairo_save(pen.cr);
  clipToBody(pen, armParts(arm), box);
  double r = arm.wristRadius * 0.22;
  double a = std::atan2(arm.elbow.y - arm.wrist.y, arm.elbow.x - arm.wrist.x);
  double nx = -std::sin(a), ny = std::cos(a);
  for (double side : {-1.0, 1.0})
    paintBone(pen, {arm.wrist.x + nx * side * r * 2.2, arm.wrist.y + ny * side * r * 2.2},
              {arm.elbow.x + nx * side * r * 2 - std::cos(a) * r * 2, arm.elbow.y + ny * side * r * 2 - std::sin(a) * r * 2},
              r * (side < 0 ? 1.1 : 0.9));
  paintBone(pen, lerp(arm.elbow, arm.shoulder, 0.08), arm.shoulder, r * 1.6);
  ellipsePath(pen.cr, arm.elbow.x, arm.elbow.y, r * 2.6, r * 2.4);
  pen.flat(pen.colour);
  paintCrack(pen, crack, r * 3);
  cairo_restore(pen.cr);
}

Drawing bones(std::string name, double w, double h, std::function<void(const Pen&)> paint) {
  return Drawing{std::move(name), w, h, {}, std::move(paint)};
}

// The arm 33 right of and 40 above the picture's foot, the break by the elbow
// under the ring at (670, 240).
Drawing armBones(std::string name, double h) {
  return bones(std::move(name), 560, h, [](const Pen& pen) {
    ArmShape arm = armIn(500, 360);
    for (Point* p : {&arm.hand, &arm.wrist, &arm.elbow, &arm.shoulder}) *p = {p->x + 33, p->y + 40};
    paintArmBones(pen, arm, {436, 158}, {33, 40, 533, 400});
  });
}

}  // namespace

std::vector<Drawing> xrayDrawings() {
  return {
      scanner(),
      scannerBack(),
      lamp(),
      foundRing(),
      // Level 3: the finger's hand 2 right of and 6 above the bones' picture,
      // the break in the second finger under the ring at (180, 610).
      bones("xray-finger-hand", 520, 600, [](const Pen& pen) {
        paintHandBones(pen, cutFingerHand().moved(2, 6), {219, 468}, {2, 6, 522, 606});
      }),
      // Level 4: the hand 3 right of and 20 above the picture's foot, the break
      // in the palm under the wound. The boy's hand picture lies 20 above the
      // foot, the girl's 60 (her hand is drawn 40 lower in it): the bones keep
      // to both.
      bones("xray-wide-hand", 480, 1060, [](const Pen& pen) {
        paintHandBones(pen, wideHand().moved(3, 20), {276, 178}, {3, 60, 483, 540});
      }),
      // Level 2: the arm by the elbow, one picture for each patient.
      armBones("xray-arm-tall", 940),
      armBones("xray-arm", 860),
  };
}

}  // namespace morvane::assets
