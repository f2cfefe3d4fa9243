// The patients, drawn the way children's shop games draw people: a big round
// head, bright clothes with one soft shade, bold dark outlines. The face is
// in pieces (eyes, brows, mouth, tears) so that each mood reads at a glance
// from across the room: happy (smile, soft brows), sad (frown, brows up in
// the middle), scared (wide eyes, raised brows, a round "oh"), crying
// (eyes squeezed shut, open wailing mouth, tears) and relieved (eyes closed
// in happy arcs, a grin). Pieces are drawn for the left eye; the skeleton
// mirrors them for the right one.
#include "tools/assetgen/drawings/people.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/assetgen/draw/catalogue.h"
#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/colours.h"

namespace morvane::assets {

namespace {

constexpr Rgba kBlush{255, 130, 140, 110};
constexpr Rgba kMouthInside{150, 30, 50, 255};
constexpr Rgba kTongue{250, 120, 130, 255};
constexpr Rgba kIris{60, 40, 30, 255};
constexpr Rgba kTear{120, 200, 255, 220};

struct Look {
  Rgba hair, shirt, trousers, shoes, accent;
  bool girl;
};

Look lookOf(const std::string& look) {
  if (look == "girl") return {{96, 52, 32, 255}, {246, 104, 168, 255}, {250, 206, 170, 255}, {230, 60, 90, 255},
                              kGold, true};
  return {{128, 76, 36, 255}, {70, 150, 235, 255}, {60, 84, 150, 255}, {240, 96, 56, 255}, kGold, false};
}

// ---- heads ------------------------------------------------------------------

constexpr double kHeadW = 270, kHeadH = 250;

void ears(const Pen& pen) {
  for (double x : {38.0, 232.0}) {
    ellipsePath(pen.cr, x, 108, 20, 26);
    pen.paint(kSkin);
  }
}

void face(const Pen& pen) {
  ellipsePath(pen.cr, 135, 110, 96, 100);
  pen.paint(kSkin);
  // A soft nose and rosy cheeks.
  cairo_move_to(pen.cr, 128, 92);
  cairo_curve_to(pen.cr, 132, 84, 140, 86, 142, 92);
  pen.stroke(darker(kSkin, 0.3), 1.0);
  for (double x : {78.0, 192.0}) {
    ellipsePath(pen.cr, x, 74, 18, 11);
    pen.flat(kBlush);
  }
}

void boyHead(const Pen& pen) {
  Look look = lookOf("boy");
  ellipsePath(pen.cr, 135, 140, 104, 98);  // the hair behind the face
  pen.paint(look.hair);
  ears(pen);
  face(pen);
  // The fringe: a round cap of hair with three locks over the forehead.
  cairo_move_to(pen.cr, 38, 128);
  cairo_curve_to(pen.cr, 36, 210, 90, 246, 135, 244);
  cairo_curve_to(pen.cr, 190, 246, 236, 210, 232, 128);
  cairo_curve_to(pen.cr, 222, 150, 210, 168, 196, 172);
  cairo_curve_to(pen.cr, 186, 160, 176, 156, 164, 176);
  cairo_curve_to(pen.cr, 150, 160, 130, 158, 116, 180);
  cairo_curve_to(pen.cr, 100, 164, 80, 162, 70, 172);
  cairo_curve_to(pen.cr, 56, 166, 44, 150, 38, 128);
  cairo_close_path(pen.cr);
  pen.paint(look.hair);
  // A tuft on top.
  cairo_move_to(pen.cr, 124, 236);
  cairo_curve_to(pen.cr, 122, 248, 140, 250, 150, 243);
  cairo_curve_to(pen.cr, 142, 244, 136, 242, 138, 234);
  cairo_close_path(pen.cr);
  pen.paint(look.hair);
  pen.shine(100, 214, 26, 9, -20);
}

void bow(const Pen& pen, double x, double y, Rgba colour) {
  for (double side : {-1.0, 1.0}) {
    polygonPath(pen.cr, {{x, y}, {x + side * 24, y + 14}, {x + side * 24, y - 14}});
    pen.paint(colour);
  }
  ellipsePath(pen.cr, x, y, 7, 7);
  pen.paint(darker(colour, 0.1));
}

void girlHead(const Pen& pen) {
  Look look = lookOf("girl");
  // Two pigtails behind the ears, the hair round the face.
  for (double x : {26.0, 244.0}) {
    ellipsePath(pen.cr, x, 96, 24, 44);
    pen.paint(look.hair);
  }
  ellipsePath(pen.cr, 135, 128, 112, 110);
  pen.paint(look.hair);
  ears(pen);
  face(pen);
  // A fringe swept to one side.
  cairo_move_to(pen.cr, 38, 118);
  cairo_curve_to(pen.cr, 34, 210, 90, 240, 135, 238);
  cairo_curve_to(pen.cr, 190, 240, 238, 206, 232, 118);
  cairo_curve_to(pen.cr, 220, 150, 200, 176, 160, 180);
  cairo_curve_to(pen.cr, 120, 184, 80, 180, 60, 160);
  cairo_curve_to(pen.cr, 50, 150, 42, 136, 38, 118);
  cairo_close_path(pen.cr);
  pen.paint(look.hair);
  pen.shine(96, 210, 26, 9, -20);
  bow(pen, 40, 150, look.accent);
  bow(pen, 230, 150, look.accent);
}

// ---- face pieces -------------------------------------------------------------

void roundStroke(const Pen& pen, double widths) {
  cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
  pen.stroke(kInk, widths);
}

void openEye(const Pen& pen, double white, double iris) {
  ellipsePath(pen.cr, 24, 28, 18 * white, 22 * white);
  pen.paint(kWhite);
  ellipsePath(pen.cr, 26, 25, 13 * iris, 16 * iris);
  pen.flat(kIris);
  ellipsePath(pen.cr, 30, 31, 4.5 * iris, 5.5 * iris);
  pen.flat(kWhite);
  ellipsePath(pen.cr, 22, 20, 2.2 * iris, 2.2 * iris);
  pen.flat(kWhite);
}

void mouthCavity(const Pen& pen) {
  pen.paint(kMouthInside);
}

// A piece of the face, painted in its own box.
Drawing piece(std::string name, double w, double h, std::function<void(const Pen&)> paint) {
  return Drawing{std::move(name), w, h, {}, std::move(paint)};
}

// A piece that is one round-ended curve (from, two controls, to) in ink.
Drawing inkCurve(std::string name, double w, double h, std::vector<Point> curve, double widths) {
  return piece(std::move(name), w, h, [curve, widths](const Pen& pen) {
    cairo_move_to(pen.cr, curve[0].x, curve[0].y);
    cairo_curve_to(pen.cr, curve[1].x, curve[1].y, curve[2].x, curve[2].y, curve[3].x, curve[3].y);
    roundStroke(pen, widths);
  });
}

Canvas fitted(const std::string& drawing, int width, int height) {
  Canvas canvas(width, height);
  ImageAsset image{drawing, width, height, kSkin, "drawing", {}, {}};
  image.params.set("of", drawing);
  image.params.set("margin", "1");
  CanvasContext cr(canvas);
  paintDrawing(cr, image);
  return canvas;
}

// A pen on a whole canvas in its own pixels, with the outline of a patient's parts.
template <typename Paint>
Canvas painted(int width, int height, Paint paint) {
  Canvas canvas(width, height);
  {
    CanvasContext cr(canvas);
    Params none;
    Pen pen{cr, kSkin, none, std::clamp(width * 0.02, 3.0, 5.0)};
    paint(pen, double(width), double(height));
  }
  return canvas;
}

}  // namespace

std::vector<Drawing> peopleDrawings() {
  return {
      Drawing{"patient-head-boy", kHeadW, kHeadH, {}, boyHead},
      Drawing{"patient-head-girl", kHeadW, kHeadH, {}, girlHead},
      // The pieces a face is put together from.
      piece("eye", 48, 56, [](const Pen& pen) { openEye(pen, 1, 1); }),
      piece("eye-wide", 48, 56, [](const Pen& pen) { openEye(pen, 1.2, 0.55); }),
      // Closed in a happy arc: laughing, relieved.
      inkCurve("eye-happy", 48, 56, {{6, 22}, {12, 42}, {36, 42}, {42, 22}}, 1.8),
      // Squeezed shut: crying, pain.
      piece("eye-shut", 48, 56, [](const Pen& pen) {
        cairo_move_to(pen.cr, 8, 42);
        cairo_line_to(pen.cr, 38, 28);
        cairo_line_to(pen.cr, 8, 14);
        roundStroke(pen, 1.8);
      }),
      // Brows, the inner end (towards the nose) on the right.
      inkCurve("brow", 56, 26, {{8, 8}, {18, 18}, {38, 18}, {48, 10}}, 1.6),
      inkCurve("brow-sad", 56, 26, {{8, 6}, {20, 8}, {36, 12}, {48, 20}}, 1.6),
      inkCurve("brow-cross", 56, 26, {{8, 20}, {20, 18}, {36, 12}, {48, 5}}, 1.9),
      inkCurve("brow-up", 56, 26, {{8, 12}, {16, 24}, {40, 24}, {48, 14}}, 1.6),
      inkCurve("mouth-smile", 90, 50, {{14, 34}, {30, 8}, {60, 8}, {76, 34}}, 1.8),
      // A big open grin with teeth and tongue.
      piece("mouth-grin", 90, 50, [](const Pen& pen) {
        cairo_move_to(pen.cr, 10, 40);
        cairo_curve_to(pen.cr, 30, 44, 60, 44, 80, 40);
        cairo_curve_to(pen.cr, 76, 8, 14, 8, 10, 40);
        cairo_close_path(pen.cr);
        mouthCavity(pen);
        ellipsePath(pen.cr, 45, 16, 16, 7);
        pen.flat(kTongue);
        roundRectPath(pen.cr, 22, 33, 68, 41, 3);
        pen.flat(kWhite);
      }),
      inkCurve("mouth-sad", 90, 50, {{18, 12}, {32, 34}, {58, 34}, {72, 12}}, 1.8),
      // Wide open and turned down: wailing.
      piece("mouth-wail", 90, 50, [](const Pen& pen) {
        cairo_move_to(pen.cr, 14, 8);
        cairo_curve_to(pen.cr, 16, 50, 74, 50, 76, 8);
        cairo_curve_to(pen.cr, 56, 14, 34, 14, 14, 8);
        cairo_close_path(pen.cr);
        mouthCavity(pen);
        ellipsePath(pen.cr, 45, 14, 14, 5);
        pen.flat(kTongue);
      }),
      piece("mouth-oh", 90, 50, [](const Pen& pen) {
        ellipsePath(pen.cr, 45, 25, 13, 17);
        mouthCavity(pen);
      }),
      inkCurve("mouth-flat", 90, 50, {{24, 24}, {38, 27}, {52, 27}, {66, 24}}, 1.8),
      // A wobbly line: nervous, unsure.
      piece("mouth-wobble", 90, 50, [](const Pen& pen) {
        cairo_move_to(pen.cr, 14, 24);
        for (int i = 0; i < 4; ++i) {
          double x = 14 + i * 15.5;
          cairo_curve_to(pen.cr, x + 4, i % 2 ? 16 : 32, x + 11, i % 2 ? 16 : 32, x + 15.5, 24);
        }
        roundStroke(pen, 1.6);
      }),
      // A stream of tears under an eye, ending in a drop.
      piece(kTearsPiece, 40, 120, [](const Pen& pen) {
        roundRectPath(pen.cr, 12, 36, 28, 116, 8);
        pen.flat(kTear);
        cairo_move_to(pen.cr, 20, 36);
        cairo_curve_to(pen.cr, 6, 14, 8, 2, 20, 2);
        cairo_curve_to(pen.cr, 32, 2, 34, 14, 20, 36);
        cairo_close_path(pen.cr);
        pen.paint(kTear);
        pen.shine(16, 12, 3, 5);
      }),
  };
}

Canvas headPicture(int width, int height, const std::string& look) {
  return fitted(look == "girl" ? "patient-head-girl" : "patient-head-boy", width, height);
}

Canvas facePiece(const std::string& piece, int width, int height) { return fitted(piece, width, height); }

Canvas bodyPicture(int width, int height, const std::string& look) {
  Look l = lookOf(look);
  return painted(width, height, [&](const Pen& pen, double w, double h) {
    double m = pen.line;
    // The neck above the collar.
    roundRectPath(pen.cr, w * 0.38, h - w * 0.2, w * 0.62, h - m, w * 0.08);
    pen.paint(kSkin);
    // A shirt (a dress for the girl, flaring at the hem) with round shoulders.
    double flare = l.girl ? w * 0.02 : w * 0.1;
    cairo_move_to(pen.cr, flare, m);
    cairo_line_to(pen.cr, w - flare, m);
    cairo_curve_to(pen.cr, w - w * 0.1, h * 0.5, w - m, h * 0.8, w - m, h - w * 0.22);
    cairo_curve_to(pen.cr, w - m, h - m * 2, w * 0.8, h - w * 0.06, w * 0.64, h - w * 0.08);
    cairo_curve_to(pen.cr, w * 0.58, h - w * 0.2, w * 0.42, h - w * 0.2, w * 0.36, h - w * 0.08);
    cairo_curve_to(pen.cr, w * 0.2, h - w * 0.06, m, h - m * 2, m, h - w * 0.22);
    cairo_curve_to(pen.cr, m, h * 0.8, w * 0.1, h * 0.5, flare, m);
    cairo_close_path(pen.cr);
    pen.paint(l.shirt);
    double chestY = h - w * 0.5;
    if (l.girl) {
      // A white collar and a heart on the chest.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(pen.cr, w * 0.5, h - w * 0.2);
        cairo_curve_to(pen.cr, w * (0.5 + side * 0.1), h - w * 0.34, w * (0.5 + side * 0.24), h - w * 0.26,
                       w * (0.5 + side * 0.16), h - w * 0.1);
        cairo_close_path(pen.cr);
        pen.paint(kWhite);
      }
      double s = w * 0.1;
      cairo_move_to(pen.cr, w * 0.5, chestY - s);
      cairo_curve_to(pen.cr, w * 0.5 - s * 1.6, chestY + s * 0.1, w * 0.5 - s * 0.6, chestY + s * 1.3, w * 0.5,
                     chestY + s * 0.5);
      cairo_curve_to(pen.cr, w * 0.5 + s * 0.6, chestY + s * 1.3, w * 0.5 + s * 1.6, chestY + s * 0.1, w * 0.5,
                     chestY - s);
      cairo_close_path(pen.cr);
      pen.paint(l.accent);
    } else {
      // A stripe and a star on the chest.
      cairo_rectangle(pen.cr, w * 0.12, chestY - w * 0.3, w * 0.76, w * 0.08);
      pen.flat(lighter(l.shirt, 0.35));
      starPath(pen.cr, w * 0.5, chestY, w * 0.12);
      pen.paint(l.accent);
    }
  });
}

Canvas legsPicture(int width, int height, const std::string& look) {
  Look l = lookOf(look);
  return painted(width, height, [&](const Pen& pen, double w, double h) {
    // Beyond the strip's ends, so only the sides are outlined.
    for (double x : {w * 0.3, w * 0.7}) {
      cairo_rectangle(pen.cr, x - w * 0.14, -pen.line * 2, w * 0.28, h + pen.line * 4);
      setColour(pen.cr, l.trousers);
      cairo_fill_preserve(pen.cr);
      pen.stroke(kInk, 1);
    }
  });
}

Canvas shoesPicture(int width, int height, const std::string& look) {
  Look l = lookOf(look);
  return painted(width, height, [&](const Pen& pen, double w, double h) {
    for (double x : {w * 0.3, w * 0.7}) {
      roundRectPath(pen.cr, x - w * 0.2, pen.line, x + w * 0.18, h - pen.line, h * 0.45);
      pen.paint(l.shoes);
    }
  });
}

Canvas armPicture(int width, int height) {
  return painted(width, height, [](const Pen& pen, double w, double h) {
    roundRectPath(pen.cr, pen.line, pen.line, w - pen.line, h - pen.line, w * 0.45);
    pen.paint(kSkin);
  });
}

Canvas sleevePicture(int width, int height, const std::string& look) {
  Look l = lookOf(look);
  return painted(width, height, [&](const Pen& pen, double w, double h) {
    roundRectPath(pen.cr, pen.line, pen.line, w - pen.line, h - pen.line, w * 0.4);
    pen.paint(l.shirt);
  });
}

Canvas handPicture(int width, int height) {
  return painted(width, height, [](const Pen& pen, double w, double h) {
    double m = pen.line;
    ellipsePath(pen.cr, w * 0.22, h * 0.62, w * 0.16, h * 0.2);  // the thumb
    pen.paint(kSkin);
    ellipsePath(pen.cr, w * 0.55, h * 0.5, w * 0.45 - m, h * 0.5 - m);
    pen.paint(kSkin);
  });
}

}  // namespace morvane::assets
