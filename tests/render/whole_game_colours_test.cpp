// The whole game played by the autoplay on a squeezed phone, its screen
// saved every second: no picture may show the developers' test magenta
// (half-transparent #ff00ff over the black round the layout: pure
// purple 128, 0, 128), whatever draws it.
#include <SDL_image.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/cli/HeadlessRun.h"
#include "app/cli/Session.h"
#include "common/Globals.h"

namespace {

// The first pixel of that colour in a saved picture (x right, y down), if any.
bool findPurple(const std::filesystem::path& file, int& atX, int& atY) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    bool found = false;
    for (int y = 0; y < s->h && !found; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w && !found; ++x)
            if (row[3 * x] == 128 && row[3 * x + 1] == 0 && row[3 * x + 2] == 128) {
                found = true;
                atX = x;
                atY = y;
            }
    }
    SDL_FreeSurface(s);
    return found;
}

TEST(WholeGameColours, NoFrameShowsTheTestPurple) {
    resetSharedGlobals();
    const std::filesystem::path folder = std::filesystem::path(MORVANE_RENDER_OUTPUT) / "whole-game-colours";
    std::filesystem::remove_all(folder);
    Options options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.platform = engine::TargetPlatform::Android;
    options.assets = MORVANE_TEST_ASSETS;
    options.autoplay = true;
    options.shotsDir = folder.string();
    options.shotEvery = 1;
    Session session;
    std::string error;
    ASSERT_TRUE(session.begin(options, "morvane", error)) << error;
    ASSERT_EQ(runHeadless(options, nullptr), 0);
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++shots;
        int x = 0, y = 0;
        EXPECT_FALSE(findPurple(entry.path(), x, y))
            << entry.path().filename().string() << " shows (128, 0, 128) at (" << x << ", " << y << ")";
    }
    // The whole game takes over ten minutes of play.
    EXPECT_GT(shots, 600);
}

}  // namespace
