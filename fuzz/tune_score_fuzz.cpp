// A tune's score: any text is read or refused by a std::runtime_error that
// names the score (and a line, never line 0); nothing else may be thrown,
// whatever the transpose, the ends of an int included. What is read plays:
// a tempo of 1 to 1000 beats a minute, keys, velocities, volumes and
// programs MIDI takes, the channels of its parts (drum parts share one),
// and notes of finite, positive lengths in order of their start, within the
// tune's length.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/assetgen/tune_score.h"

namespace {

namespace assets = morvane::assets;

bool midi(int value) { return value >= 0 && value <= 127; }

void check(const assets::Tune& tune) {
    if (!(tune.tempo >= 1 && tune.tempo <= 1000) || !std::isfinite(tune.beats) || tune.beats < 0) __builtin_trap();
    if (!std::isfinite(tune.seconds()) || tune.parts.empty()) __builtin_trap();
    for (const auto& part : tune.parts)
        if (part.channel < 0 || part.channel > 15 || !midi(part.program) || !midi(part.volume)) __builtin_trap();
    double previous = 0;
    for (const auto& note : tune.notes) {
        bool ownPart = false;
        for (const auto& part : tune.parts) ownPart = ownPart || part.channel == note.channel;
        if (!ownPart || !midi(note.key) || !midi(note.velocity)) __builtin_trap();
        if (!std::isfinite(note.beat) || note.beat < previous || !(note.beats > 0 && note.beats <= 1024)) __builtin_trap();
        if (note.beat + note.beats > tune.beats + 1e-6) __builtin_trap();
        previous = note.beat;
    }
}

void read(std::string_view text, int transpose) {
    try {
        check(assets::parseTune(text, "fuzz.tune", transpose));
    } catch (const std::runtime_error& error) {
        const std::string_view what = error.what();
        if (what.rfind("fuzz.tune: ", 0) != 0 && what.rfind("fuzz.tune:", 0) != 0) __builtin_trap();
        if (what.rfind("fuzz.tune:0:", 0) == 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As the manifest's transpose= moves it, and at the ends of an int.
    for (int transpose : {0, static_cast<int>(size % 25) - 12, INT_MAX, INT_MIN}) read(text, transpose);
    return 0;
}
