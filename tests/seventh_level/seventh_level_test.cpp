// A seventh level joins the game as any level does, by its folder (this
// one) and one entry in the level list, made here at test time: its tile on
// a third page of the level select, the sixth level's next button leading
// into it, the autoplay finishing it, and the whole game ending on the level
// select after it. Its new form, the cold spray held over the sprain for
// 2 s, is played by the autoplay as its hint says and by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/cli/Autoplay.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "engine/director.h"
#include "screens/LevelScreen.h"
#include "tests/assets/temp_folder.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/levels/level_tiles.h"
#include "tests/seventh_level/SprainedHand.h"
#include "tools/assetgen/generate.h"

using namespace engine;
namespace fs = std::filesystem;
namespace assets = morvane::assets;

namespace {

// The one line in the level list.
const LevelEntry kSeventh{7, "SprainedHand", &SprainedHand::scene,
                          {"MVR_010421LSL7Hand.png", "palm", &icePackPreview}};

// The game's generated assets with this level's own beside them, and the
// asset list with its list added, as a build holding the level would have.
class WithTheSeventhLevel : public ::testing::Environment {
public:
    static fs::path root() { return fs::temp_directory_path() / ("morvane_seventh_level_" + std::to_string(::getpid())); }

    void SetUp() override {
        fs::remove_all(root());
        const fs::path own = root() / "own";
        const assets::Manifest manifest = assets::loadManifestDir(MORVANE_SEVENTH_LEVEL_DIR);
        assets::generateAssets(manifest, MORVANE_SEVENTH_LEVEL_DIR, {}, own);
        const fs::path game = root() / "game";
        fs::create_directories(game / assets::kManifestFolder);
        for (const fs::path& from : {fs::path(MORVANE_TEST_ASSETS), own})
            for (const auto& entry : fs::directory_iterator(from))
                if (entry.path().filename() != assets::kManifestFolder)
                    fs::create_symlink(entry.path(), game / entry.path().filename());
        for (const fs::path& from : {fs::path(MORVANE_TEST_ASSETS), own})
            for (const auto& entry : fs::directory_iterator(from / assets::kManifestFolder))
                fs::create_symlink(entry.path(), game / assets::kManifestFolder / entry.path().filename());
        registerLevel(kSeventh);
    }
    void TearDown() override { fs::remove_all(root()); }
};
const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WithTheSeventhLevel);

class SeventhLevel : public LevelFixture {
protected:
    SeventhLevel() { assetRoot_ = (WithTheSeventhLevel::root() / "game").string(); }
    SprainedHand* sprained() const { return layer<SprainedHand>(); }
};

// Its tile in its own list is drawn as its entry says, as the six levels' are.
TEST_F(SeventhLevel, IsTheLastOfTheGamesLevelsWithItsTileAsListed) {
    launch();
    EXPECT_EQ(lastLevel(), 7);
    ASSERT_NE(findLevel(7), nullptr);
    EXPECT_EQ(findLevel(7)->className, "SprainedHand");
    EXPECT_TRUE(hasLevel(7));
    EXPECT_EQ(createLevelScene(8)->name(), "LevelScreen");
    expectTilesAsListed(assets::loadManifestDir(WithTheSeventhLevel::root() / "game" / assets::kManifestFolder));
}

// Two page turns bring the third page, with the seventh tile alone on it
// at the first place of a page, its picture and its preview playing.
TEST_F(SeventhLevel, ShowsItsTileOnAThirdPageOfTheLevelSelect) {
    testing::internal::CaptureStderr();
    launch();
    Director::instance().replaceScene(createScene("LevelScreen").get(), 0);
    seconds(1.1);
    auto* screen = layer<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    Sprite* tile = screen->tile(7);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->position(), (Vec2{215 + 2 * 768, 640}));
    EXPECT_NE(findImage("MVR_010421LSL5IcePack.png"), nullptr);
    tap(screen->pageArrow(true)->position());
    seconds(0.6);
    // On the middle page both arrows answer.
    EXPECT_EQ(screen->pageArrow(true)->opacity(), 255);
    EXPECT_EQ(screen->pageArrow(false)->opacity(), 255);
    tap(screen->pageArrow(true)->position());
    seconds(0.6);
    EXPECT_NEAR(tile->position().x, 215, 0.01);
    EXPECT_NEAR(screen->tile(6)->position().x, 384 - 768, 0.01);
    // The last page reached, its arrow dims: a third press turns nothing.
    EXPECT_EQ(screen->pageArrow(true)->opacity(), 100);
    EXPECT_EQ(screen->pageArrow(false)->opacity(), 255);
    tap(screen->pageArrow(true)->position());
    seconds(0.6);
    EXPECT_NEAR(tile->position().x, 215, 0.01);
    // The tile's picture is its own, drawn from its line: nothing is missing.
    const Sprite* picture = dynamic_cast<Sprite*>(findImage("MVR_010421LSL7Hand.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->contentSize(), (Size{300, 400}));
    tap(tile->position());
    seconds(0.5);
    EXPECT_EQ(runningSceneName(), "SprainedHand");
    EXPECT_EQ(LEVEL_NO, 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SeventhLevel, TheAutoplayFinishesIt) {
    startLevel(7);
    Autoplay player;
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: level 7 finished");
    ASSERT_EQ(events("complete").size(), 1u);
    EXPECT_EQ(events("complete").front()["level"], 7);
    EXPECT_EQ(events("stage").size(), 3u);
    // The spray's hint shows a hold of 2 s, and the autoplay holds it so, in one go.
    std::vector<nlohmann::ordered_json> holds;
    for (const auto& e : events("hint"))
        if (e.contains("hold")) holds.push_back(e);
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_FLOAT_EQ(holds.front()["hold"].get<float>(), SprainedHand::kHoldSeconds);
}

TEST_F(SeventhLevel, TheSixthLevelsNextButtonLeadsIntoIt) {
    startLevel(6);
    Autoplay player(1, 120, Autoplay::Scope::OneLevel, 6);
    playToEnd(player);
    ASSERT_EQ(player.message(), "autoplay: level 6 finished");
    seconds(3);
    tapImage("UI_Next.png");
    EXPECT_EQ(LEVEL_NO, 7);
    seconds(7);
    EXPECT_EQ(runningSceneName(), "SprainedHand");
}

TEST_F(SeventhLevel, TheWholeGameRunsThroughItAndEndsOnTheLevelSelect) {
    launch();
    Autoplay player(1, 120, Autoplay::Scope::WholeGame);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: the whole game finished");
    std::vector<int> completed;
    for (const auto& e : events("complete")) completed.push_back(e["level"].get<int>());
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(LEVEL_NO, 8);
}

// The hold counts only over the sprain and only while held; time held
// before a lift counts on, and 2 s in all finish the stage.
TEST_F(SeventhLevel, TheColdSprayIsHeldOverTheSprainForTwoSeconds) {
    startLevel(7);
    reach(player(), 3);
    SprainedHand* level7 = sprained();
    ASSERT_NE(level7, nullptr);
    const Rect sprain = SprainedHand::kSprain;
    const Vec2 over{sprain.midX() + 75, sprain.midY() - 115};  // the nozzle's offset from the finger
    const Vec2 off{over.x - 300, over.y + 300};
    const Vec2 icon = level7->inLayer(level7->stage(3).icon);
    down(icon);
    slide(icon, off);
    seconds(1);
    EXPECT_FLOAT_EQ(level7->sprayHeld(), 0);
    slide(off, over);
    seconds(1.2);
    EXPECT_NEAR(level7->sprayHeld(), 1.2, 0.1);
    // Lifted: the time stops, and the spray goes home.
    up(over);
    seconds(2);
    EXPECT_NEAR(level7->sprayHeld(), 1.2, 0.1);
    EXPECT_EQ(level7->currentStage(), 3);
    // Taken up again, it needs only the rest.
    down(icon);
    slide(icon, over);
    seconds(0.5);
    EXPECT_EQ(level7->currentStage(), 3);
    seconds(0.4);
    EXPECT_EQ(level7->currentStage(), 0);
    up(over);
    seconds(3);
    EXPECT_TRUE(level7->isComplete());
    ASSERT_EQ(events("complete").size(), 1u);
    EXPECT_EQ(events("complete").front()["level"], 7);
}

}  // namespace
