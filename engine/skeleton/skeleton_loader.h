// Loading skeleton data: the skeleton JSON and its text atlas. Any fault in
// the files gives nullptr and one log line naming the file; nothing throws.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton {

// `scale` multiplies every length in the file (bone positions, attachment
// sizes, translate keys, the skeleton's width and height).
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath,
                                                     float scale = 1);

// The same from text already in memory; `name` stands for the file in log lines.
std::shared_ptr<const SkeletonData> loadSkeletonDataFromText(std::string_view json, std::string_view atlas,
                                                             float scale = 1, std::string_view name = "(text)");

}  // namespace engine::skeleton
