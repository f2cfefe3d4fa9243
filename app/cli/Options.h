// The command line of `morvane`.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "engine/director.h"

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool checkAssets = false;
    int width = 768, height = 1024;
    engine::TargetPlatform platform = engine::TargetPlatform::Desktop;
    ScreenLayout layout = ScreenLayout::Exact;
    std::string ads;
    std::optional<uint32_t> seed;
    std::string assets;  // empty: the folder `assets` next to the executable
    std::string script;
    std::string trace;
    std::optional<double> seconds;
    bool autoplay = false;
    int level = 0;      // a level of the level list: start in it, skipping the menus
    int character = 1;  // the patient of --level and of the autoplay: 1 boy, 2 girl
    bool fullscreen = false;
    std::string shotsDir;  // empty: no timed screenshots
    double shotEvery = 1;  // seconds between timed screenshots
    long monkey = 0;       // random events to play (0: none)
    bool interleave = false;  // the monkey's events go between the autoplay's gestures
    std::string record;    // empty: the run's input is not written down
};

// Reads the options; on a mistake returns nothing and sets `error` to a one-line reason.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();
// The options a headless run of these is replayed with, as `morvane ...`: what
// the run's record does not hold itself (the screen, the platform, the seed...).
std::string replayCommand(const Options& o);
