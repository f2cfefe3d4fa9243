// A placeholder patient as a skeletal animation: bones for body, head, eyes,
// mouth, arms and hands, the slot "L_slive" (left sleeve), a face that
// changes per animation, written as skeleton JSON, a text atlas and one
// atlas page.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {

struct SkeletonFiles {
  std::string json;   // "<name>.json"
  std::string atlas;  // "<name>.atlas"
  Canvas page;        // "<name>.png"
};

SkeletonFiles buildSkeleton(const SkeletonAsset& skeleton);

}  // namespace morvane::assets
