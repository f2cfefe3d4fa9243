// The bandage designs the child picks from: each drawn the same way on a
// bandage, a roll, a plaster and the design's button.
#pragma once

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

// A bandage design on the current clip: design=1..5 of the entry
// (1 plain, 2 stars, 3 hearts, 4 dots, 5 stripes) over the area.
void designPattern(const Pen& pen, double x0, double y0, double x1, double y1);

}  // namespace morvane::assets
