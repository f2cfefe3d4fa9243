// The catalogue of drawings: every thing the generator draws, each once,
// found by the name a manifest entry gives in of=.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/draw/drawing.h"

namespace morvane::assets {

const std::vector<Drawing>& catalogue();

// nullptr when no drawing has the name.
const Drawing* findDrawing(const std::string& name);

}  // namespace morvane::assets
