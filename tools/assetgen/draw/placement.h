// Where a drawing goes in a manifest entry's picture. An entry
//   image <name.png> <W>x<H> <colour> drawing of=<drawing> [options]
// places its drawing one of two ways:
// - held: the entry gives grip= (the anchor the finger holds) and tip= (the
//   probe's place) and the drawing has both points: the drawing is scaled
//   and turned so its grip (or the point hold= names, where a level holds
//   the thing elsewhere) lands on grip= and its tip on tip=. flip=1
//   mirrors it across the line from grip to tip; across= stretches it
//   across that line.
// - fitted: otherwise the drawing is turned by turn= degrees (flip=1
//   mirrors it left to right first), scaled to fit the picture less margin=
//   pixels and centred; an entry's tip= then moves it so its tip lands there.
//   view=x0,y0,x1,y1 fits that part of the drawing instead (the head of a
//   long tool on its tray icon).
#pragma once

#include <cairo.h>

#include <map>
#include <string>

#include "tools/assetgen/draw/drawing.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {

struct Placement {
  cairo_matrix_t matrix;  // from the drawing's space to the picture's (both y up)
  double scale = 1;       // picture pixels a drawing unit (the longer axis's, when stretched)

  Point apply(Point p) const;
};

// Throws ManifestError (naming the entry's line) for an unknown drawing.
const Drawing& drawingOf(const ImageAsset& image);

Placement placeDrawing(const Drawing& drawing, const ImageAsset& image);

// The named points of an entry's picture in its own space: a drawing's
// points as placed; for the simple shapes, the grip= and tip= the entry gives.
std::map<std::string, Point> pointsOf(const ImageAsset& image);

// Paints a drawing into a picture as the entry places it.
void paintDrawing(cairo_t* cr, const ImageAsset& image);

// Paints another drawing of the catalogue inside a drawing (a thing held in
// a tool's jaws): its centre at `at`, `size` units across its longer side,
// turned by `degrees`, in the pen's colour of that drawing's choosing.
void paintInside(const Pen& pen, const std::string& drawing, Point at, double size, double degrees, Rgba colour);

}  // namespace morvane::assets
