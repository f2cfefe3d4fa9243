// The families of drawings, one file (or a few) each; every family adds its
// drawings to the catalogue (draw/catalogue.cpp lists them).
#pragma once

#include <vector>

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

void addToolDrawings(std::vector<Drawing>& out);  // drawings/tools*.cpp
void addBodyDrawings(std::vector<Drawing>& out);  // drawings/body*.cpp
void addWrapDrawings(std::vector<Drawing>& out);  // drawings/body_wraps.cpp
void addXrayDrawings(std::vector<Drawing>& out);  // drawings/xray*.cpp
void addThingDrawings(std::vector<Drawing>& out);  // drawings/things*.cpp
void addPeopleDrawings(std::vector<Drawing>& out);  // drawings/people*.cpp
void addMenuDrawings(std::vector<Drawing>& out);    // drawings/menus*.cpp

}  // namespace morvane::assets
