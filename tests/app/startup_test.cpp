#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/assets.h"
#include "engine/texture_cache.h"
#include "engine/director.h"
#include "screens/LoadingScreen.h"
#include "tests/support/game_fixture.h"
#include "tools/assetgen/manifest.h"

using namespace engine;

namespace {

class Startup : public GameFixture {};

}  // namespace

TEST_F(Startup, MusicThenTopBannerThenTheLoadingScreen) {
    launch();
    frames(1);

    // Keeps just sound, ad and scene events, in trace order, so other kinds of event in between do
    // not disturb the indexes below.
    std::vector<nlohmann::ordered_json> calls;
    for (const auto& e : trace())
        if (e["ev"] == "sound" || e["ev"] == "ad" || e["ev"] == "scene") calls.push_back(e);
    // Guards the fixed indexes 0 to 2 that follow.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0]["ev"], "sound");
    EXPECT_EQ(calls[0]["op"], "play");
    EXPECT_EQ(calls[0]["file"], kBackgroundMusic);
    EXPECT_EQ(calls[1]["ev"], "ad");
    EXPECT_EQ(calls[1]["java"], "bannerAdTop");
    EXPECT_EQ(calls[2]["ev"], "scene");
    EXPECT_EQ(calls[2]["scene"], "LoadingScreen");

    ASSERT_FALSE(audio().calls().empty());
    const auto& music = audio().calls().front();
    // Spells the file name out, so a changed kBackgroundMusic constant is noticed here, while the
    // check above would follow it.
    EXPECT_EQ(music.file, "MVR_010421BGMUSIC.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.volume, 1.0f);
    EXPECT_TRUE(audio().isPlaying(kBackgroundMusic));
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    EXPECT_NE(layer<LoadingScreen>(), nullptr);
}

TEST_F(Startup, TheViewIsSetUpBeforeTheFirstScene) {
    launch();
    auto& director = Director::instance();
    ASSERT_NE(director.view(), nullptr);
    EXPECT_FALSE(director.displayStats());
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
    const ContextAttributes a = View::contextAttributes();
    // In order: 8 bits for red, green, blue and alpha, 24 for depth, 8 for stencil, and no
    // multisampling.
    EXPECT_EQ(std::vector<int>({a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.multisampling}),
              std::vector<int>({8, 8, 8, 8, 24, 8, 0}));
    EXPECT_NE(Gen, nullptr);
}

// A level's own small pictures (animation frames, close-up germs, tools) are
// decoded as its scene is made, not in the frame a stage first shows one,
// and go with the scene.
TEST_F(Startup, ALevelHoldsItsOwnSmallPicturesFromTheStartAndLetsThemGoWithIt) {
    launch();
    frames(1);
    namespace assets = morvane::assets;
    std::vector<std::string> own;
    for (const assets::ImageAsset& image :
         assets::loadManifestDir(std::filesystem::path(Assets::root()) / assets::kManifestFolder).images)
        if (std::filesystem::path(image.origin.file).filename() == "level1.txt" && image.width * image.height <= 160 * 160)
            own.push_back(image.name);
    ASSERT_FALSE(own.empty());
    const std::string later = "MVR_010421_V1MiniGerm1.png";  // shown only once the close-up's germs come
    ASSERT_NE(std::find(own.begin(), own.end(), later), own.end());

    switchToLevel(1);
    frames(1);
    for (const std::string& name : own) EXPECT_TRUE(TextureCache::shared().holds(name)) << name;

    switchToScene("LevelScreen");
    frames(2);
    EXPECT_FALSE(TextureCache::shared().holds(later));
}

// What every level shows from the shared lists, the hint's glove and the
// bursts' pictures at a step's end, is read as the level is made too, and
// goes with it.
TEST_F(Startup, ALevelHoldsTheHintsAndBurstsPicturesFromTheStartAndLetsThemGoWithIt) {
    launch();
    frames(1);
    const std::vector<std::string> shared = {"Indication.png", "particle_star.png", "particle_square.png"};
    for (const std::string& name : shared) EXPECT_FALSE(TextureCache::shared().holds(name)) << name;

    switchToLevel(2);
    frames(1);
    for (const std::string& name : shared) EXPECT_TRUE(TextureCache::shared().holds(name)) << name;

    switchToScene("LoadingScreen");
    frames(2);
    EXPECT_FALSE(TextureCache::shared().holds("Indication.png"));
}

// The page's packs bring their asset lists as they land: a list that comes
// after start-up is read then, its pictures' sizes declared and a level's
// own small pictures read ahead as when every list was there from the start.
TEST_F(Startup, AssetListsThatComeAfterStartUpAreReadAsTheyLand) {
    namespace fs = std::filesystem;
    const fs::path from = MORVANE_TEST_ASSETS;
    const fs::path root = fs::temp_directory_path() / ("morvane-late-lists-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "manifest");
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "manifest") fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const char* list : {"app.txt", "loading.txt"}) fs::create_symlink(from / "manifest" / list, root / "manifest" / list);
    assetRoot_ = root.string();
    const std::string germ = "MVR_010421_V1MiniGerm1.png";
    const Size none = TextureCache::shared().sizeOf("NoSuchPicture.png", nullptr);

    launch();
    frames(1);
    EXPECT_EQ(TextureCache::shared().sizeOf(germ, nullptr).width, none.width) << "level 1's list is not in yet";
    EXPECT_GT(TextureCache::shared().sizeOf("MVR_010421LoadingBG.png", nullptr).width, 0);
    GameApp::readNewLists();  // nothing new: nothing changes
    for (const auto& entry : fs::directory_iterator(from / "manifest"))
        if (!fs::exists(root / "manifest" / entry.path().filename()))
            fs::create_symlink(entry.path(), root / "manifest" / entry.path().filename());
    GameApp::readNewLists();
    EXPECT_GT(TextureCache::shared().sizeOf(germ, nullptr).width, 0);
    EXPECT_GT(TextureCache::shared().sizeOf("MVR_010421LoadingBG.png", nullptr).width, 0) << "what was read stays";

    switchToLevel(1);
    frames(1);
    EXPECT_TRUE(TextureCache::shared().holds(germ)) << "level 1's small pictures are read ahead";
    fs::remove_all(root);
}

// One screen and what the start should make of it. When designSet is false, design holds the
// visible size that results, which is the pixel size itself.
struct Screen {
    Size pixels;
    TargetPlatform platform;
    bool designSet;
    Size design;
    bool squeezed;
};

class StartupScreen : public GameFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(StartupScreen, TheDesignResolutionFollowsTheScreenShapeAndTheSqueezeThePlatform) {
    const Screen& c = GetParam();
    launch(c.pixels, c.platform);
    // One frame lets the first scene start running before its name is read.
    frames(1);
    const View* view = Director::instance().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->hasDesignResolution(), c.designSet);
    EXPECT_EQ(Director::instance().visibleSize().width, c.design.width);
    EXPECT_EQ(Director::instance().visibleSize().height, c.design.height);
    // Despite its name this flag marks any squeezed screen: it is true for the Android cases and
    // the iOS one, and false on the desktop.
    EXPECT_EQ(iPhone5, c.squeezed);
    // The screen is measured before the design resolution is set: pixels.
    EXPECT_EQ(WinSize.width, c.pixels.width);
    EXPECT_EQ(WinSize.height, c.pixels.height);
    EXPECT_EQ(ResolutionSize.width, c.pixels.width);
    EXPECT_EQ(Device_Resosultion_Height, c.pixels.height);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    EXPECT_EQ(adCalls("bannerAdTop").size(), 1u);
}

// A taller screen gets 768x1024 and a wider one 1024x768, whatever the exact ratio: 1125x2436 is
// treated like 1080x1920. Shape and platform are independent, as the two square cases show: same
// size, but only the Android one is squeezed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StartupScreen,
    ::testing::Values(Screen{{768, 1024}, TargetPlatform::Desktop, true, {768, 1024}, false},
                      Screen{{1080, 1920}, TargetPlatform::Android, true, {768, 1024}, true},
                      Screen{{1920, 1080}, TargetPlatform::Android, true, {1024, 768}, true},
                      Screen{{1024, 768}, TargetPlatform::Desktop, true, {1024, 768}, false},
                      Screen{{1125, 2436}, TargetPlatform::IOS, true, {768, 1024}, true},
                      // A square screen leaves the design resolution unset; the start goes on.
                      Screen{{900, 900}, TargetPlatform::Desktop, false, {900, 900}, false},
                      Screen{{900, 900}, TargetPlatform::Android, false, {900, 900}, true}));

// The values a run of the game starts from.
bool globalsAreTheInitialOnes() {
    // Folds the whole table into one flag, so a single leftover entry makes the answer false.
    bool vidChecksClear = true;
    for (const auto& row : VID_CHECK)
        for (uint8_t v : row) vidChecksClear = vidChecksClear && v == 0;
    return MUSIC == 1 && CharNo == 1 && LEVEL_NO == 0 && vidChecksClear && !Is_Alert_Ad && !iPhone5 &&
           BtnPosI5 == 0 && ToolPosI5 == 0 && WinSize == Size{} && ResolutionSize == Size{} &&
           Device_Resosultion_Height == 0;
}

// A new process, in which nothing has touched the globals: their definitions
// are what it sees. The test starts this very program again for it, through
// the emulator where the build names one (an ARM build under qemu).
TEST(StartupGlobals, AProcessStartsFromTheInitialGlobals) {
    // The child started below takes this branch. It checks the globals and returns, which also
    // stops it from starting a child of its own.
    if (std::getenv("MORVANE_FRESH_PROCESS")) {
        EXPECT_TRUE(globalsAreTheInitialOnes());
        return;
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Resolved here because /proc/self names whichever process reads it; inside the shell it would
    // be the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The variable is set for the child alone, and the filter is built from this test's own name,
    // so the child runs just this test. The quotes keep a path with spaces in one piece.
    const std::string command = std::string("MORVANE_FRESH_PROCESS=1 ") + MORVANE_EMULATOR + " '" + self +
                                "' --gtest_filter=" + info->test_suite_name() + "." + info->name() + " >/dev/null";
    // The child's output is thrown away, so its exit status carries the result, and the command is
    // printed for running it by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The tests' fresh run (and any other) puts back the same values.
TEST_F(Startup, EveryRunStartsFromTheInitialGlobals) {
    // Each value differs from its initial one, so a variable that the reset forgets is caught by
    // the check below.
    MUSIC = 0;
    LEVEL_NO = 4;
    CharNo = 2;
    VID_CHECK[3][2] = 1;
    Is_Alert_Ad = true;
    iPhone5 = true;
    ToolPosI5 = 88;
    resetSharedGlobals();
    EXPECT_TRUE(globalsAreTheInitialOnes());
    launch();
    // MUSIC was 0 before the reset; full volume shows that the launch saw the restored 1.
    EXPECT_EQ(audio().calls().front().volume, 1.0f);
}

TEST_F(Startup, BackgroundStopsTheFrameLoopAndForegroundRestartsItWithAStepOfZero) {
    launch();
    seconds(1);
    auto& director = Director::instance();
    const double before = director.time();
    const uint64_t framesBefore = director.frames();

    rt().background();
    EXPECT_FALSE(director.isAnimating());
    // With the loop stopped, these five seconds must add neither frames nor game time.
    seconds(5);
    EXPECT_EQ(director.time(), before);
    EXPECT_EQ(director.frames(), framesBefore);

    rt().foreground();
    EXPECT_TRUE(director.isAnimating());
    frames(1);
    // The first frame back is counted but moves time by 0, so the time spent in the background
    // never reaches the game as one large step. The frame after it is a normal 1/60.
    EXPECT_EQ(director.time(), before);
    EXPECT_EQ(director.frames(), framesBefore + 1);
    frames(1);
    EXPECT_DOUBLE_EQ(director.time(), before + 1.0 / 60);
    // Neither moment touches the sound: the music keeps going.
    EXPECT_TRUE(audio().isPlaying(kBackgroundMusic));
    EXPECT_EQ(audio().count("pauseAll") + audio().count("stopAll"), 0);
}
