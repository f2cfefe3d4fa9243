// The families of drawings, one file each. A family is the list at the foot
// of its file: one entry a drawing, found by the name a manifest gives in
// of=. A new drawing is a new entry (draw/catalogue.cpp lists the families).
#pragma once

#include <vector>

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

std::vector<Drawing> toolDrawings();      // drawings/tools.cpp
std::vector<Drawing> machineDrawings();   // drawings/tools_machines.cpp
std::vector<Drawing> dressingDrawings();  // drawings/tools_dressing.cpp
std::vector<Drawing> bodyDrawings();      // drawings/body.cpp
std::vector<Drawing> wrapDrawings();      // drawings/body_wraps.cpp
std::vector<Drawing> xrayDrawings();      // drawings/xray.cpp
std::vector<Drawing> thingDrawings();     // drawings/things.cpp
std::vector<Drawing> peopleDrawings();    // drawings/people.cpp
std::vector<Drawing> menuDrawings();      // drawings/menus.cpp

}  // namespace morvane::assets
