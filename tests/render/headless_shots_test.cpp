// Screenshots from `morvane --headless`: `--shots DIR` every `--shot-every`
// seconds and the script's `shot FILE`, drawn offscreen with no display.
#include <SDL_image.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "common/Globals.h"
#include "app/cli/HeadlessRun.h"
#include "app/cli/Session.h"

namespace {

// Each test starts from reset shared globals, a folder path of its own and a session already begun
// at 192 × 256. It then adds its own settings to options_ and passes that to runHeadless.
class HeadlessShots : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedGlobals();
        // One folder per test: ctest runs them side by side.
        folder_ = std::filesystem::path(MORVANE_RENDER_OUTPUT) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Pictures from an earlier run would pass as new ones, and a stale shot-0005.png would
        // fail the interval test. The folder is only removed, not made again.
        std::filesystem::remove_all(folder_);
        options_.headless = true;
        options_.width = 192;
        options_.height = 256;
        options_.assets = MORVANE_TEST_ASSETS;
        std::string error;
        ASSERT_TRUE(session_.begin(options_, "morvane", error)) << error;
    }

    // Width and height of a PNG, and whether anything but black is in it.
    static bool picture(const std::filesystem::path& file, int& w, int& h) {
        // When loading fails, w and h keep the caller's zeros, so the size checks fail as well.
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return false;
        // RGB24 fixes three bytes a pixel whatever the PNG holds, which the scan below counts on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        w = s->w;
        h = s->h;
        bool lit = false;
        // Rows start pitch bytes apart, which can be more than 3 * w. One channel above 40 is
        // enough and ends both loops, so a nearly black picture does not count as lit.
        for (int y = 0; y < s->h && !lit; ++y)
            for (int i = 0; i < 3 * s->w && !lit; ++i) lit = static_cast<const uint8_t*>(s->pixels)[y * s->pitch + i] > 40;
        SDL_FreeSurface(s);
        return lit;
    }

    std::filesystem::path folder_;
    Options options_;
    Session session_;
};

TEST_F(HeadlessShots, ShotsFolderGetsOnePictureEveryInterval) {
    options_.shotsDir = folder_.string();
    options_.shotEvery = 0.5;
    options_.seconds = 2.0;
    ASSERT_EQ(runHeadless(options_, nullptr), 0);
    for (const char* name : {"shot-0001.png", "shot-0002.png", "shot-0003.png", "shot-0004.png"}) {
        int w = 0, h = 0;
        EXPECT_TRUE(picture(folder_ / name, w, h)) << name;
        EXPECT_EQ(w, 192);
        EXPECT_EQ(h, 256);
    }
    // 2.0 s at 0.5 s apart makes four pictures; a fifth would mean an extra one at the start or
    // the end.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "shot-0005.png"));
}

TEST_F(HeadlessShots, TheAutoplayTakesItsPicturesAsItPlays) {
    options_.shotsDir = folder_.string();
    options_.shotEvery = 5;
    options_.autoplay = true;
    options_.level = 1;
    ASSERT_EQ(runHeadless(options_, nullptr), 0);
    // Level 1 takes well over 20 s of play.
    for (const char* name : {"shot-0001.png", "shot-0002.png", "shot-0003.png", "shot-0004.png"}) {
        int w = 0, h = 0;
        EXPECT_TRUE(picture(folder_ / name, w, h)) << name;
    }
}

TEST_F(HeadlessShots, ScriptShotSavesTheScreen) {
    // SetUp leaves no folder behind, so it is made before the script saves into it.
    std::filesystem::create_directories(folder_);
    const std::string file = (folder_ / "loading.png").string();
    std::string error;
    auto script = parseScript("wait 1\nshot " + file + "\n", "test.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(runHeadless(options_, &*script), 0);
    int w = 0, h = 0;
    EXPECT_TRUE(picture(file, w, h));
    EXPECT_EQ(w, 192);
}

}  // namespace
