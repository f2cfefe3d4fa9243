// The shapes of the patient's body that several drawings share: a hand's
// fingers and palm, the arm at the elbow. The skin drawings and the X-ray
// bones are both laid out from them, so the bones lie inside the drawn
// fingers wherever the scanner looks.
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

// One finger: a rounded rod from its root on the palm to its tip.
struct Digit {
  Point root, tip;
  double radius;
};

// A hand with its fingers up, in a picture w x h: the palm an ellipse, four
// fingers and the thumb on the left, the wrist at the bottom edge.
struct HandShape {
  double w = 0, h = 0;
  Point palm;           // the palm's middle
  double palmRx = 0, palmRy = 0;
  Digit fingers[4];     // left to right
  Digit thumb;
  double wristX0 = 0, wristX1 = 0, wristTop = 0;

  // The same hand moved by (dx, dy) in its picture.
  HandShape moved(double dx, double dy) const;
  // The other hand: mirrored left to right in its picture (fingers still left to right).
  HandShape mirrored() const;
};

// The hand of a w x h picture; `reach` is the middle finger's top as a
// fraction of the height (the other fingers follow it).
HandShape handIn(double w, double h, double reach = 0.99);

// Level 4's hand: the patient's left hand held up close, short fingers that
// leave the patient's face in view.
HandShape wideHand();

// Level 3's hand (520 x 600): a slimmer palm, and its cut second finger
// swollen, wide enough that the stitches across the cut lie on it.
HandShape cutFingerHand();

// An arm lying on the table, bent at the elbow: the hand lying flat, its
// fingers to the left, the forearm from the wrist to the elbow, the upper
// arm from the elbow on past the picture's right edge (the screen's).
struct ArmShape {
  Point hand, wrist, elbow, shoulder;  // hand: the back of the hand's middle
  double handRx = 0, handRy = 0;
  double wristRadius = 0, elbowRadius = 0, shoulderRadius = 0;

  // The fingers and the thumb of the hand.
  std::vector<Digit> digits() const;
};

ArmShape armIn(double w, double h);

// The subpaths of a body outline, drawn together as one shape.
using Parts = std::vector<std::function<void(cairo_t*)>>;

Parts handParts(const HandShape& hand);
// The palm and the wrist alone, the thumb and fingers left out.
Parts palmParts(const HandShape& hand);
Parts armParts(const ArmShape& arm);
// One finger's rod, a part of its hand.
std::function<void(cairo_t*)> fingerPart(const Digit& f);
// The forearm and upper arm alone, the hand left out.
Parts elbowParts(const ArmShape& arm);

// A rod of changing width from a (radius ra) to b (radius rb), round ends.
void taperPath(cairo_t* cr, Point a, double ra, Point b, double rb);

// Paints the parts as one shape: one bold outline around all of them, one
// fill with a soft shade from the light above (y0 .. y1 is the shape's
// height, for the shade).
void paintParts(const Pen& pen, const Parts& parts, Rgba fill, double y0, double y1);

// Fills the parts flat, no outline (a layer lying on a body: a mask of cream).
void flatParts(const Pen& pen, const Parts& parts, Rgba fill);

// Clips the context to the parts' inside (until the caller's cairo_restore).
void clipToParts(cairo_t* cr, const Parts& parts);

// A skin's creases and wrinkles: the skin a little darker.
Rgba crease(Rgba skin);

// A healthy nail.
inline constexpr Rgba kNail{250, 206, 206, 255};

}  // namespace morvane::assets
