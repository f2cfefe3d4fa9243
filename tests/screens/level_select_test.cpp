// The level select screen: the busy windows of entering, turning a page and
// choosing, the two pages of tiles, the corner buttons and the back key.
#include <gtest/gtest.h>

#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "screens/LevelScreen.h"
#include "tests/screens/menu_fixture.h"

using engine::Director;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Vec2 kNext{668, 200}, kPrev{100, 200}, kHome{60, 960}, kMore{700, 960};
constexpr Vec2 kTopLeft{215, 640}, kTopRight{570, 640}, kBottom{384, 215};

class LevelSelect : public MenuFixture {
protected:
    // Entered, with the first second's busy window over.
    void openReady(const std::string& adList = "") {
        openScreen("LevelScreen", adList);
        seconds(1.1);
    }
    Sprite* tile(int n) { return sprite("MVR_010421LSFrameShd.png", n - 1); }
    Sprite* next() { return sprite("MVR_010421LSNext.png"); }
    Sprite* prev() { return sprite("MVR_010421LSPrev.png"); }
};

TEST_F(LevelSelect, TilesStandOnTwoPages) {
    openScreen("LevelScreen");
    const Vec2 at[] = {{215, 640}, {570, 640}, {384, 215}, {983, 640}, {1338, 640}, {1152, 215}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(tile(n)->position(), at[n - 1]);
        const std::string picture = "MVR_010421LSL" + std::to_string(n) + "Hand.png";
        EXPECT_EQ(find(tile(n), picture)->position(), (Vec2{150, 200}));  // at the frame's centre
    }
    // Neighbouring tiles never overlap.
    EXPECT_FALSE(tile(1)->boundingBox().intersectsRect(tile(2)->boundingBox()));
    EXPECT_FALSE(tile(1)->boundingBox().intersectsRect(tile(3)->boundingBox()));
    EXPECT_FALSE(tile(2)->boundingBox().intersectsRect(tile(3)->boundingBox()));
}

// A tile for each level of the game's list, found by its number, with the
// picture the list gives it; none for a number after the last.
TEST_F(LevelSelect, HoldsATileForEachLevelOfTheGame) {
    openScreen("LevelScreen");
    auto* screen = layer<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(lastLevel(), 0);
    for (const LevelEntry& level : gameLevels()) {
        SCOPED_TRACE(level.number);
        ASSERT_NE(screen->tile(level.number), nullptr);
        EXPECT_EQ(screen->tile(level.number), tile(level.number));
        EXPECT_NE(find(screen->tile(level.number), level.tile.picture), nullptr);
    }
    EXPECT_EQ(screen->tile(0), nullptr);
    EXPECT_EQ(screen->tile(lastLevel() + 1), nullptr);
}

TEST_F(LevelSelect, TilesWaitOutTheFirstSecond) {
    openScreen("LevelScreen");
    seconds(0.5);
    tap(kTopLeft);
    EXPECT_EQ(LEVEL_NO, 0);
    tap(kNext);
    seconds(0.1);
    EXPECT_EQ(tile(1)->position().x, 215);
    seconds(0.5);
    tap(kTopLeft);
    EXPECT_EQ(LEVEL_NO, 1);
}

TEST_F(LevelSelect, ArrowsGrowInAndShowThePage) {
    openScreen("LevelScreen");
    EXPECT_EQ(next()->scale(), 0);
    EXPECT_EQ(prev()->opacity(), 100);
    EXPECT_EQ(next()->opacity(), 255);
    seconds(1.1);
    EXPECT_FLOAT_EQ(next()->scale(), 1);
    EXPECT_FLOAT_EQ(prev()->scale(), 1);
}

TEST_F(LevelSelect, TurningThePageTwiceQuicklyTurnsItOnce) {
    openReady();
    tap(kNext);
    EXPECT_EQ(next()->opacity(), 100);
    EXPECT_EQ(prev()->opacity(), 255);
    EXPECT_EQ(plays("Other button.mp3"), 1);
    seconds(0.1);
    tap(kNext);
    seconds(1);
    const float x[] = {215 - 768, 570 - 768, 384 - 768, 215, 570, 384};
    for (int n = 1; n <= 6; ++n) EXPECT_NEAR(tile(n)->position().x, x[n - 1], 0.01) << n;
    EXPECT_EQ(plays("Other button.mp3"), 1);
}

TEST_F(LevelSelect, TheDimmedArrowDoesNothing) {
    openReady();
    tap(kPrev);
    seconds(0.6);
    EXPECT_EQ(tile(1)->position().x, 215);
    EXPECT_EQ(plays("Other button.mp3"), 0);
    tap(kNext);
    seconds(0.6);
    tap(kNext);
    seconds(0.6);
    EXPECT_NEAR(tile(1)->position().x, 215 - 768, 0.01);
}

TEST_F(LevelSelect, PrevTurnsBackToTheFirstPage) {
    openReady();
    tap(kNext);
    seconds(0.6);
    tap(kPrev);
    EXPECT_EQ(prev()->opacity(), 100);
    EXPECT_EQ(next()->opacity(), 255);
    seconds(0.6);
    EXPECT_NEAR(tile(1)->position().x, 215, 0.01);
    tap(kTopLeft);
    EXPECT_EQ(LEVEL_NO, 1);
}

TEST_F(LevelSelect, TilesWaitWhileThePageTurns) {
    openReady();
    tap(kNext);
    seconds(0.25);  // tile 4 is half way in, under the top-left corner's neighbour
    for (Vec2 at : {kTopLeft, kTopRight, kBottom, Vec2{600, 640}}) tap(at);
    EXPECT_EQ(LEVEL_NO, 0);
}

struct TileCase {
    bool secondPage;
    Vec2 at;
    int level;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << "tile " << c.level; }

class LevelTile : public LevelSelect, public ::testing::WithParamInterface<TileCase> {};

INSTANTIATE_TEST_SUITE_P(BothPages, LevelTile,
                         ::testing::Values(TileCase{false, kTopLeft, 1}, TileCase{false, kTopRight, 2},
                                           TileCase{false, kBottom, 3}, TileCase{true, kTopLeft, 4},
                                           TileCase{true, kTopRight, 5}, TileCase{true, kBottom, 6}));

// The tile bursts and asks for the interstitial; then its level opens, or, while that
// level is not in the game yet, the screen stays.
TEST_P(LevelTile, SetsTheLevelBurstsAndAsksForTheInterstitial) {
    openReady();
    if (GetParam().secondPage) {
        tap(kNext);
        seconds(0.6);
    }
    tap(GetParam().at);
    EXPECT_EQ(LEVEL_NO, GetParam().level);
    EXPECT_EQ(tile(GetParam().level)->opacity(), 254);
    EXPECT_TRUE(node("EventParticle1.plist") || node("EventParticle2.plist"));
    int cheers = 0;
    for (const auto& call : audio().calls()) cheers += call.file.rfind("EventCompleteSFX", 0) == 0;
    EXPECT_EQ(cheers, 1);
    seconds(0.15);
    EXPECT_TRUE(adCalls("interstitialAd").empty());
    seconds(0.05);
    EXPECT_EQ(adCalls("interstitialAd").size(), 1u);
    seconds(1);
    if (createLevelScene(GetParam().level)) {
        EXPECT_NE(runningSceneName(), "LevelScreen");
    } else {
        EXPECT_EQ(runningSceneName(), "LevelScreen");
        EXPECT_FLOAT_EQ(tile(GetParam().level)->scale(), 1);
    }
}

TEST_F(LevelSelect, ATileWhoseLevelCannotBeMadeLeavesTheScreenAnswering) {
    openReady();
    // Level 2's scene cannot be made, as a level not in the game yet.
    registerScene("Elbow", [] { return engine::Ptr<engine::Scene>(); });
    tap(kTopRight);
    seconds(0.5);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(tile(2)->opacity(), 255);
    tap(kTopLeft);
    seconds(0.5);
    EXPECT_EQ(runningSceneName(), "HandBack");
}

// In the 0.2 s before the chosen level replaces the screen.
TEST_F(LevelSelect, AfterAChoiceTilesAndArrowsWaitButHomeAnswers) {
    openReady();
    tap(kTopRight);
    ASSERT_EQ(LEVEL_NO, 2);
    tap(kTopLeft);
    tap(kNext);
    frames(1);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_EQ(tile(1)->position().x, 215);
    tap(kHome);
    frames(1);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
    // The level's replacement went with the screen.
    seconds(0.5);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
}

TEST_F(LevelSelect, BackKeyWorksEvenWhileBusy) {
    openScreen("LevelScreen");
    seconds(0.3);
    back();
    frames(1);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
}

TEST_F(LevelSelect, MoreGamesFadesBackBeforeItAnswersAgain) {
    openScreen("LevelScreen");
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    seconds(1.3);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 2u);
}

// On the squeezed layout the touch is turned into the layer's space before the boxes are tested.
TEST_F(LevelSelect, TilesAnswerOnTheSqueezedLayout) {
    openScreen("LevelScreen", "", engine::TargetPlatform::Android);
    seconds(1.1);
    Sprite* bottom = tile(3);
    tap(bottom->parent()->convertToWorldSpace(bottom->position()));
    EXPECT_EQ(LEVEL_NO, 3);
}

}  // namespace
