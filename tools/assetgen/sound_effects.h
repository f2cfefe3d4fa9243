// The tools' and the buttons' sounds, synthesised: a drill that whirs up
// and grinds, a hammer's knock, a vacuum's hum, a spray's hiss, a drop's
// plop, a thread's pull, a bandage's rustle, an X-ray's beep, a zoom's
// swoosh, rubbing in a few feels.
#pragma once

#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sound_signal.h"

namespace morvane::assets {

// `count` samples of the effect (any kind but voice and tune); with `loop=1` its last sample runs on
// into its first. The level is left to the caller.
Signal synthesizeEffect(const SoundAsset& sound, size_t count);

}  // namespace morvane::assets
