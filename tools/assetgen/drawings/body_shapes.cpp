/*
 * Works out hands and arms as points and radii measured against the picture's size, then turns
 * them into lists of functions that each add one closed outline to a cairo path. A layout is built
 * first and adjusted, moved or mirrored; the part lists then copy its values, so they stay usable
 * after the layout is gone. Painting runs a list part by part inside a group, while clipping joins
 * the whole list into one path. Coordinates have y upwards.
 */
#include "tools/assetgen/drawings/body_shapes.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

namespace {

constexpr double kQuarter = std::numbers::pi / 2;

// Every part path runs anticlockwise, so overlapping parts add up to one
// inside under cairo's winding rule (a clip of the whole shape).
void ovalPath(cairo_t* cr, Point c, double rx, double ry) {
  // Starting a subpath keeps cairo from drawing a line from the previous part to this one. The
  // scale is undone before any stroke, so the outline keeps an even width; both radii must be
  // nonzero, or the scale puts the context in an error state.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

// The corners run anticlockwise only while x0 < x1 and y0 < y1.
void boxPath(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x0, y1);
  cairo_close_path(cr);
}

Digit digit(Point root, Point tip, double radius) { return {root, tip, radius}; }

}  // namespace

HandShape HandShape::moved(double dx, double dy) const {
  HandShape m = *this;
  auto shift = [&](Point& p) { p = {p.x + dx, p.y + dy}; };
  shift(m.palm);
  for (Digit& f : m.fingers) shift(f.root), shift(f.tip);
  shift(m.thumb.root);
  shift(m.thumb.tip);
  m.wristX0 += dx;
  m.wristX1 += dx;
  m.wristTop += dy;
  return m;
}

HandShape HandShape::mirrored() const {
  HandShape m = *this;
  auto mirror = [&](Point& p) { p.x = w - p.x; };
  for (Digit& f : m.fingers) mirror(f.root), mirror(f.tip);
  // Mirroring reverses the fingers' order, so the array is swapped to run left to right again. The
  // wrist's edges trade places below for the same reason, which keeps wristX0 the smaller.
  std::swap(m.fingers[0], m.fingers[3]);
  std::swap(m.fingers[1], m.fingers[2]);
  mirror(m.thumb.root);
  mirror(m.thumb.tip);
  mirror(m.palm);
  double x0 = m.wristX0;
  m.wristX0 = w - m.wristX1;
  m.wristX1 = w - x0;
  return m;
}

// A tip is the centre of the rod's round end, so the radius and 2 units more come off the height.
// At 460 x 600 with reach 0.99 the second finger has radius 29.9 and its tip at 594 - 29.9 - 2 =
// 562.1, so the rod ends at 592.
HandShape handIn(double w, double h, double reach) {
  HandShape hand;
  hand.w = w;
  hand.h = h;
  hand.palm = {w * 0.5, h * 0.44};
  hand.palmRx = w * 0.42;
  hand.palmRy = h * 0.34;
  const double x[4] = {0.25, 0.42, 0.59, 0.76}, lean[4] = {-0.025, -0.008, 0.008, 0.028};
  const double top[4] = {reach - 0.05, reach, reach - 0.03, reach - 0.12};
  double r = w * 0.065;
  for (int i = 0; i < 4; ++i)
    hand.fingers[i] = digit({w * x[i], h * 0.66}, {w * (x[i] + lean[i]), h * top[i] - r - 2}, r);
  hand.thumb = digit({w * 0.24, h * 0.38}, {w * 0.075, h * 0.6}, w * 0.07);
  hand.wristX0 = w * 0.3;
  hand.wristX1 = w * 0.7;
  hand.wristTop = h * 0.2;
  return hand;
}

HandShape wideHand() {
  HandShape hand = handIn(480, 520, 0.9);
  hand.palm.y = 520 * 0.4;
  hand.palmRy = 520 * 0.31;
  hand.thumb.tip.x = 480 * 0.1;
  // The patient's left hand, its back to us (the thumb on the right), held up
  // close: the forearm goes back behind the palm, so no wrist shows.
  hand = hand.mirrored();
  // The wrist's box starts at -h, so this top leaves it no height, far below the picture.
  hand.wristTop = -hand.h;
  return hand;
}

HandShape cutFingerHand() {
  HandShape hand = handIn(520, 600);
  // A palm no wider than the knuckles, on a wrist that carries it: not a balloon.
  hand.palm = {260, 600 * 0.45};
  hand.palmRx = 520 * 0.37;
  hand.palmRy = 600 * 0.29;
  hand.wristX0 = 520 * 0.29;
  hand.wristX1 = 520 * 0.71;
  Digit& cut = hand.fingers[1];
  cut.root.x -= 6;
  cut.tip.x -= 6;
  // The wider finger needs a lower tip: 558.2 + 42 would reach 600.2, past the picture's top,
  // while 548.2 + 42 ends at 590.2.
  cut.tip.y -= 10;
  cut.radius = 42;
  return hand;
}

ArmShape armIn(double w, double h) {
  ArmShape arm;
  arm.wrist = {w * 0.34, h * 0.6};
  // The hand's centre lies one handRx left of the wrist, so its oval ends at the wrist's centre
  // and overlaps the forearm's round end.
  arm.hand = {w * 0.34 - h * 0.13, h * 0.6};
  arm.handRx = h * 0.13;
  arm.handRy = h * 0.115;
  arm.elbow = {w * 0.76, h * 0.36};
  arm.shoulder = {w * 1.2, h * 0.56};
  arm.wristRadius = h * 0.13;
  arm.elbowRadius = h * 0.25;
  arm.shoulderRadius = h * 0.3;
  return arm;
}

std::vector<Digit> ArmShape::digits() const {
  // Four fingers from the knuckles, fanned a little, the index finger on top
  // by the thumb.
  std::vector<Digit> out;
  for (int i = 0; i < 4; ++i) {
    // The tips are spaced 0.4 of handRy apart and the roots 0.34, which makes the fan; the term in
    // i - 1.2 makes the second finger the longest.
    Point root{hand.x - handRx * 0.6, hand.y + handRy * (0.5 - 0.34 * i)};
    Point tip{hand.x - handRx * (2.25 - 0.18 * std::abs(i - 1.2)), hand.y + handRy * (0.52 - 0.4 * i) - 6};
    out.push_back({root, tip, handRy * (i == 3 ? 0.16 : 0.19)});
  }
  out.push_back({{hand.x - handRx * 0.05, hand.y + handRy * 0.7}, {hand.x - handRx * 0.85, hand.y + handRy * 1.2},
                 handRy * 0.22});
  return out;
}

// Goes up the right side of the rod as seen from a towards b, round b's end, back down the left
// side and round a's end, so it turns anticlockwise whichever way the rod points.
void taperPath(cairo_t* cr, Point a, double ra, Point b, double rb) {
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  double nx = -std::sin(angle), ny = std::cos(angle);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a.x - nx * ra, a.y - ny * ra);
  cairo_line_to(cr, b.x - nx * rb, b.y - ny * rb);
  cairo_arc(cr, b.x, b.y, rb, angle - kQuarter, angle + kQuarter);
  cairo_line_to(cr, a.x + nx * ra, a.y + ny * ra);
  cairo_arc(cr, a.x, a.y, ra, angle + kQuarter, angle + 3 * kQuarter);
  cairo_close_path(cr);
}

Parts handParts(const HandShape& hand) {
  Parts parts = palmParts(hand);
  for (const Digit& f : hand.fingers) parts.push_back(fingerPart(f));
  Digit t = hand.thumb;
  parts.push_back([t](cairo_t* cr) { taperPath(cr, t.root, t.radius * 1.2, t.tip, t.radius); });
  return parts;
}

std::function<void(cairo_t*)> fingerPart(const Digit& f) {
  return [f](cairo_t* cr) { taperPath(cr, f.root, f.radius * 1.05, f.tip, f.radius); };
}

Parts palmParts(const HandShape& hand) {
  // The box starts a whole picture height below the bottom edge, so the wrist's lower outline
  // stays out of sight.
  return {[hand](cairo_t* cr) { ovalPath(cr, hand.palm, hand.palmRx, hand.palmRy); },
          [hand](cairo_t* cr) { boxPath(cr, hand.wristX0, -hand.h, hand.wristX1, hand.wristTop); }};
}

Parts armParts(const ArmShape& arm) {
  Parts parts = {[arm](cairo_t* cr) { ovalPath(cr, arm.hand, arm.handRx, arm.handRy); }};
  for (const Digit& f : arm.digits()) parts.push_back(fingerPart(f));
  parts.push_back([arm](cairo_t* cr) { taperPath(cr, arm.wrist, arm.wristRadius, arm.elbow, arm.elbowRadius); });
  parts.push_back(
      [arm](cairo_t* cr) { taperPath(cr, arm.elbow, arm.elbowRadius, arm.shoulder, arm.shoulderRadius); });
  return parts;
}

// Relies on armParts adding the forearm and the upper arm last, in that order.
Parts elbowParts(const ArmShape& arm) {
  Parts parts = armParts(arm);
  return {parts.end() - 2, parts.end()};
}

void paintParts(const Pen& pen, const Parts& parts, Rgba fill, double y0, double y1) {
  cairo_t* cr = pen.cr;
  cairo_push_group(cr);
  // The outline: every part stroked twice as wide, then the fill over its inner half.
  setColour(cr, kInk);
  cairo_set_line_width(cr, pen.line * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All the strokes come before any fill, so the fills also cover the outlines that cross inside
  // other parts. Filling each part straight after its stroke would leave seams at the joints.
  for (const auto& part : parts) {
    cairo_new_path(cr);
    part(cr);
    cairo_stroke(cr);
  }
  // Beyond y0 and y1 the gradient holds its end colours, so a wrist below y0 keeps the darkest
  // shade.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y1, 0, y0);
  Rgba top = lighter(fill, 0.25), bottom = darker(fill, 0.12);
  cairo_pattern_add_color_stop_rgb(shade, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(shade, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, shade);
  for (const auto& part : parts) {
    cairo_new_path(cr);
    part(cr);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(shade);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, fill.a / 255.0);
}

void flatParts(const Pen& pen, const Parts& parts, Rgba fill) {
  cairo_t* cr = pen.cr;
  cairo_push_group(cr);
  // Parts are filled opaque and the alpha is applied once to the group. Filled directly at half
  // alpha, two overlapping parts would show about 75% cover where they meet.
  setColour(cr, withAlpha(fill, 255));
  for (const auto& part : parts) {
    cairo_new_path(cr);
    part(cr);
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, fill.a / 255.0);
}

void clipToParts(cairo_t* cr, const Parts& parts) {
  cairo_new_path(cr);
  // The parts must share one path: clipping to them one after another would leave only the area
  // common to all.
  for (const auto& part : parts) part(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

Rgba crease(Rgba skin) { return withAlpha(darker(skin, 0.28), 200); }

}  // namespace morvane::assets
