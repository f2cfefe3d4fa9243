// Plays a tune through FluidSynth with a General MIDI sound font.
#pragma once

#include "tools/assetgen/sound_signal.h"
#include "tools/assetgen/tune_score.h"

namespace morvane::assets {

// The sound font the tunes are played with (Debian's timgm6mb-soundfont).
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// `seconds` of the tune from its start, the last notes ringing on past
// the score. A loop is taken from the tune's second time round, so its
// start holds the echoes of its own end and the sound repeats without a
// seam; it lasts the tune's length. Throws std::runtime_error when the
// synthesizer or the sound font cannot be loaded.
Signal renderTune(const Tune& tune, double seconds);
Signal renderTuneLoop(const Tune& tune);

}  // namespace morvane::assets
