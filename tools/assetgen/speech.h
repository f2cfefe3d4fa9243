// Spoken lines from eSpeak NG, in a bright, friendly English voice.
#pragma once

#include <string>

#include "tools/assetgen/sound_signal.h"

namespace morvane::assets {

// The eSpeak NG voice: American English with the "f4" variant, a woman's
// voice whose raised formants make it young and bright.
inline constexpr const char* kSpeechVoice = "en-us+f4";

// The words said by the espeak-ng program at its own rate (22050 Hz, the
// game's), the silence before and after them trimmed. `pitch` scales the
// voice's pitch (1 is its own). Throws std::runtime_error saying whether
// the program is not installed, could not be launched, or failed.
Signal speak(const std::string& words, double pitch);

}  // namespace morvane::assets
