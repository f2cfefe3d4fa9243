// The doctor's tools, each drawn once as itself: bold outlines, bright
// fills with one soft shade, rounded shapes. Every drawing names its "grip"
// (where the finger holds it) and "tip" (where it works); a tool that holds
// something draws it in its jaws when the entry says holds=.
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/drawings/families.h"
#include "tools/assetgen/drawings/tool_parts.h"

namespace morvane::assets {

namespace {

// Tweezers lying along y = 30, working end on the left: two steel arms
// from a rounded hinge on the right, the tips closing as the frames go on.
Drawing tweezers() {
  Drawing d{"tweezers", 250, 60, {{"grip", {214, 30}}, {"tip", {6, 30}}, {"hinge", {236, 30}}}, {}};
  d.paint = [](const Pen& pen) {
    double open = 1 - pen.frame();  // frame 0 open, the last frame closed
    for (double side : {1.0, -1.0}) {
      double tipY = 30 + side * (1.5 + 5 * open), rootY = 30 + side * 4;
      polygonPath(pen.cr, {{238, rootY},
                           {238, 30 + side * 10},
                           {90, 30 + side * (8 + 8 * open)},
                           {10, tipY + side * 3},
                           {4, tipY},
                           {90, 30 + side * (2 + 6 * open)}});
      pen.paint(pen.colour);
      // The ridged finger pad.
      for (double x = 150; x <= 190; x += 10) {
        cairo_move_to(pen.cr, x, rootY + side * 1.5);
        cairo_line_to(pen.cr, x - 4, 30 + side * 8.5);
        pen.stroke(darker(pen.colour, 0.3), 0.6);
      }
    }
    capsulePath(pen.cr, {228, 30}, {242, 30}, 9);
    pen.paint(darker(pen.colour, 0.15));
    std::string holds = pen.params.text("holds");
    if (!holds.empty()) paintInside(pen, holds, {10, 30}, 26, 20, kHeldColour);
  };
  return d;
}

// A glass splinter as a tool holds it: a pale blue shard with a shine.
Drawing heldGlass() {
  Drawing d{"held-glass", 40, 24, {{"grip", {20, 12}}}, {}};
  d.paint = [](const Pen& pen) {
    polygonPath(pen.cr, {{2, 8}, {14, 22}, {38, 18}, {30, 2}});
    pen.paint(Rgba{190, 232, 255, 235});
    polygonPath(pen.cr, {{12, 16}, {16, 19}, {30, 16}, {27, 14}});
    pen.flat(Rgba{255, 255, 255, 200});
  };
  return d;
}

// An ice pack: a soft blue bag with a white cap and frost; works where it lies.
Drawing icePack() {
  Drawing d{"ice-pack", 140, 110, {{"grip", {70, 52}}, {"tip", {70, 52}}}, {}};
  d.paint = [](const Pen& pen) {
    roundRectPath(pen.cr, 8, 6, 132, 92, 34);
    pen.paint(pen.colour);
    roundRectPath(pen.cr, 50, 86, 90, 106, 6);
    pen.paint(Rgba{250, 250, 255, 255});
    for (auto [x, y] : {std::pair{42.0, 50.0}, {98.0, 38.0}, {70.0, 26.0}}) snowflake(pen, {x, y}, 11);
    pen.shine(40, 72, 20, 9, 15);
  };
  return d;
}

}  // namespace

void addToolDrawings(std::vector<Drawing>& out) {
  out.push_back(tweezers());
  out.push_back(heldGlass());
  out.push_back(icePack());
}

}  // namespace morvane::assets
