// Particle lists in the common particle-designer property-list format, and
// the small white textures they name (tinted by the particles' colours).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {

// The property list's XML text.
std::string particlePlist(const ParticleAsset& particles);

// A 32 x 32 white texture: "dot" (soft round), "star", "spark" or "square".
Canvas particleTexture(const std::string& shape);

}  // namespace morvane::assets
