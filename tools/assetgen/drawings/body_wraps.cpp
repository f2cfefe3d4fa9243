// The finished dressings: turns of bandage wrapped round the patient's
// hand, elbow and finger. Each turn is a band bowed as it goes round the
// limb, shaded darker where it turns away, and kept inside the limb's
// outline (the same shapes the body drawings are drawn from, body_shapes.h),
// so no turn runs past the limb onto the table. Each drawing is its
// picture's size and lies where its level puts it; `n=` picks the turn
// that picture holds (a picture without one holds them all).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/catalogue.h"
#include "tools/assetgen/drawings/body_shapes.h"
#include "tools/assetgen/drawings/designs.h"
#include "tools/assetgen/drawings/families.h"

namespace morvane::assets {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// One turn: its middle, the slope it crosses the limb at, its half-length
// (the limb's half-width there) and how far its middle bows out past its ends.
struct Turn {
  Point middle;
  double degrees, half, bow;
};

// A limb's outline in the dressing's picture: the body shape's parts and
// where that body picture's corner lies in the dressing's.
struct Limb {
  Parts parts;
  Point corner;
};

struct Wrap {
  std::vector<Limb> limbs;  // the turns lie inside every one of them (each patient's)
  double thick;
  std::vector<Turn> turns;
};

// The band's middle line from one end (s = -1) to the other (s = 1).
Point along(const Turn& t, double s) {
  double a = t.degrees * kDegree, c = std::cos(a), sn = std::sin(a);
  double out = t.bow * (1 - s * s);
  return {t.middle.x - t.bow * (-sn) + c * s * t.half - sn * out, t.middle.y - t.bow * c + sn * s * t.half + c * out};
}

// The band's outline: its two edges, `reach` times its half-length, with
// round ends (seen only where no limb cuts it short).
void bandPath(cairo_t* cr, const Turn& t, double thick, double reach) {
  double a = t.degrees * kDegree;
  auto normal = [&](double s) {
    // The middle line's slope at s: along the turn, less the bow's fall.
    double dx = std::cos(a) * t.half + std::sin(a) * 2 * s * t.bow, dy = std::sin(a) * t.half - std::cos(a) * 2 * s * t.bow;
    double l = std::hypot(dx, dy);
    return Point{-dy / l, dx / l};
  };
  const int steps = 48;
  cairo_new_path(cr);
  for (int i = 0; i <= steps; ++i) {
    double s = -reach + 2 * reach * i / steps;
    Point p = along(t, s), n = normal(s);
    cairo_line_to(cr, p.x + n.x * thick / 2, p.y + n.y * thick / 2);
  }
  Point end = along(t, reach), n = normal(reach);
  double turnAt = std::atan2(n.y, n.x);
  cairo_arc_negative(cr, end.x, end.y, thick / 2, turnAt, turnAt - std::numbers::pi);
  for (int i = steps; i >= 0; --i) {
    double s = -reach + 2 * reach * i / steps;
    Point p = along(t, s), q = normal(s);
    cairo_line_to(cr, p.x - q.x * thick / 2, p.y - q.y * thick / 2);
  }
  Point start = along(t, -reach), m = normal(-reach);
  double startAt = std::atan2(-m.y, -m.x);
  cairo_arc_negative(cr, start.x, start.y, thick / 2, startAt, startAt - std::numbers::pi);
  cairo_close_path(cr);
}

// One turn of bandage in the entry's colour and design, inside the limbs.
void paintTurn(const Pen& pen, const Wrap& wrap, const Turn& t, double w, double h) {
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  for (const Limb& limb : wrap.limbs) {
    cairo_translate(cr, limb.corner.x, limb.corner.y);
    clipToParts(cr, limb.parts);
    cairo_translate(cr, -limb.corner.x, -limb.corner.y);
  }
  // Past a limb the band would go on round it; in a close-up it ends inside the picture.
  double reach = wrap.limbs.empty() ? 1 : 1.6;
  bandPath(cr, t, wrap.thick, reach);
  pen.flat(pen.colour);
  bandPath(cr, t, wrap.thick, reach);
  cairo_save(cr);
  cairo_clip(cr);
  // The design as big as on the roll: rows a turn wide.
  for (double y = 0; y < h; y += wrap.thick) designPattern(pen, 0, y, w, y + wrap.thick);
  // Darker where the turn goes round out of sight, at both ends, in two flat
  // steps as the cartoon's shading is (flat colours keep the picture small).
  Rgba shade = darker(pen.colour, 0.45);
  cairo_save(cr);
  cairo_translate(cr, t.middle.x, t.middle.y);
  cairo_rotate(cr, t.degrees * kDegree);
  for (double side : {-1.0, 1.0})
    for (auto [from, alpha] : {std::pair{0.45, 60}, {0.75, 70}}) {
      double x0 = side * t.half * from, x1 = side * t.half * 3;
      cairo_rectangle(cr, std::min(x0, x1), -wrap.thick * 4, std::abs(x1 - x0), wrap.thick * 8);
      pen.flat(withAlpha(shade, alpha));
    }
  cairo_restore(cr);
  // The upper edge catches the light; the lower one lies in the turn's shadow.
  Point lit = along(t, 0);
  ellipsePath(cr, lit.x, lit.y + wrap.thick * 0.22, t.half * 0.45, wrap.thick * 0.08);
  pen.flat(Rgba{255, 255, 255, 90});
  cairo_restore(cr);
  bandPath(cr, t, wrap.thick, reach);
  pen.stroke(kInk, 0.8);
  cairo_restore(cr);
}

void paintWrap(const Pen& pen, const Wrap& wrap, double w, double h) {
  int n = static_cast<int>(pen.params.number("n", 0));
  for (int k = 1; k <= static_cast<int>(wrap.turns.size()); ++k)
    if (n == 0 || n == k) paintTurn(pen, wrap, wrap.turns[k - 1], w, h);
}

Drawing wrapDrawing(std::string name, double w, double h, Wrap wrap) {
  return Drawing{std::move(name), w, h, {}, [wrap, w, h](const Pen& pen) { paintWrap(pen, wrap, w, h); }};
}

// The palm's turns leave the thumb and fingers free.
Limb palmOf(const HandShape& hand, Point corner) { return {palmParts(hand), corner}; }

// Level 5's close-up: the plaster the patient view shows, laid on the
// nail a strip a turn (turn k the k-th strip from the top).
Drawing nailPlaster() {
  const double w = 260, h = 380;
  return Drawing{"wrap-nail", w, h, {}, [w, h](const Pen& pen) {
                   int n = static_cast<int>(pen.params.number("n", 0));
                   cairo_save(pen.cr);
                   if (n > 0) {
                     double top = n == 1 ? h : h - 20 - 70 * (n - 1), bottom = n == 5 ? 0 : h - 20 - 70 * n - 2;
                     cairo_rectangle(pen.cr, 0, bottom, w, top - bottom);
                     cairo_clip(pen.cr);
                   }
                   // The plaster along the finger, wide enough to fold round the nail.
                   const Drawing& plaster = *findDrawing("plaster");
                   double along = (h - 8) / plaster.width, across = (w - 12) / plaster.height;
                   cairo_translate(pen.cr, w / 2, h / 2);
                   cairo_rotate(pen.cr, std::numbers::pi / 2);
                   cairo_scale(pen.cr, along, across);
                   cairo_translate(pen.cr, -plaster.width / 2, -plaster.height / 2);
                   plaster.paint(Pen{pen.cr, pen.colour, pen.params, pen.line / along});
                   cairo_restore(pen.cr);
                 }};
}

// Level 3: five turns round the cut finger (its corner (120, 520) on the
// level, the hand's (-24, 148)).
Drawing fingerWrap() {
  HandShape hand = cutFingerHand();
  Digit f = hand.fingers[1];
  Limb finger{{fingerPart(f)}, {-144, -372}};
  double x = f.root.x - 144;
  std::vector<Turn> turns;
  for (double y : {167.0, 137.0, 107.0, 77.0, 47.0}) turns.push_back({{x - (y - 24) * 0.026, y}, -1.5, f.radius, 5});
  return wrapDrawing("wrap-finger", 120, 200, {{finger}, 42, turns});
}

// Level 2: round the elbow, its turns across the forearm, the elbow's
// point and the upper arm.
Drawing elbowWrap() {
  ArmShape arm = armIn(500, 360);
  Limb limb{elbowParts(arm), {0, 0}};
  auto on = [&](Point from, Point to, double share) {
    return Point{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
  };
  // A turn across the limb's line from `from` to `to`.
  auto across = [](Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x) / kDegree + 90; };
  double forearm = across(arm.wrist, arm.elbow), upper = across(arm.elbow, arm.shoulder);
  std::vector<Turn> turns = {{on(arm.elbow, arm.wrist, 0.45), forearm, arm.wristRadius * 1.4, 8},
                             {on(arm.elbow, arm.wrist, 0.24), forearm, arm.elbowRadius * 0.95, 8},
                             {on(arm.elbow, arm.shoulder, 0.12), upper, arm.elbowRadius * 1.1, 8},
                             {arm.elbow, (forearm + upper) / 2, arm.elbowRadius * 1.05, 10}};
  return wrapDrawing("wrap-elbow", 500, 360, {{limb}, 78, turns});
}

// The close-ups, where the skin fills the screen: level 2's six turns over
// the elbow's seam, level 4's five over the cut across the hand; each at
// the roll's height, bowed as it goes round.
Drawing elbowNearWrap() {
  std::vector<Turn> turns;
  for (double y : {435.0, 331.0, 226.0, 147.0, 106.0, 65.0}) turns.push_back({{423, y + 10}, 0, 405, 20});
  return wrapDrawing("wrap-elbow-near", 846, 560, {{}, 100, turns});
}

Drawing handNearWrap() {
  std::vector<Turn> turns;
  for (double y : {62.0, 98.0, 134.0, 170.0, 206.0}) turns.push_back({{370, y + 7}, 0, 345, 14});
  return wrapDrawing("wrap-hand-near", 740, 360, {{}, 66, turns});
}

}  // namespace

std::vector<Drawing> wrapDrawings() {
  return {
      // Level 1: four turns round the palm at the roll's heights (y 476 .. 311
      // on the level, the picture's corner at (18, 275), the hand's at (6, 148)),
      // over the three cuts' stitches.
      wrapDrawing("wrap-hand-back", 460, 240,
                  {{palmOf(handIn(460, 600), {-12, -127})},
                   66,
                   {{{218, 204}, 0, 190, 8}, {{218, 149}, 0, 190, 8}, {{218, 94}, 0, 190, 8}, {{218, 40}, 0, 195, 8}}}),
      fingerWrap(),
      // Level 4: round the wide hand over the wound at (273, 158); the same
      // picture lies on the girl's hand, 40 lower, so the turns keep inside both.
      wrapDrawing("wrap-hand-wide", 480, 520,
                  {{palmOf(wideHand(), {0, 0}), palmOf(wideHand().moved(0, -40), {0, 0})},
                   54,
                   {{{245, 214}, 0, 200, 10}, {{245, 172}, 0, 200, 10}, {{245, 130}, 0, 200, 10},
                    {{245, 88}, 0, 200, 10}}}),
      elbowWrap(),
      elbowNearWrap(),
      handNearWrap(),
      nailPlaster(),
  };
}

}  // namespace morvane::assets
