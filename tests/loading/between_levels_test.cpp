#include "app/Scenes.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "engine/progress_timer.h"
#include "tests/loading/loading_fixture.h"

using namespace engine;

namespace {

class BetweenLevels : public Loading, public ::testing::WithParamInterface<int> {};

// The scene LEVEL_NO `level` opens: its level's, or the level select screen after the last level.
std::string sceneOfLevel(int level) {
    const LevelEntry* entry = findLevel(level);
    return entry ? entry->className : "LevelScreen";
}

// The levels reached from the one before (the third on; the first two are
// reached from the menus and from the first level's next button elsewhere),
// and the number after the last level.
std::vector<int> levelsReachedBetween() {
    std::vector<int> levels;
    for (int n : gameLevelNumbers())
        if (n >= 3) levels.push_back(n);
    levels.push_back(lastLevel() + 1);
    return levels;
}

}  // namespace

TEST_P(BetweenLevels, ShowsTheOtherCaptionAndKeepsTheButtonsAway) {
    start(GetParam());
    EXPECT_NE(node("MVR_010421LoadingText1.png"), nullptr);
    EXPECT_EQ(node("MVR_010421LoadingText2.png"), nullptr);
    // Still before Replace. The taps land where the buttons stand once rolled in, then on Play's
    // waiting place below the screen.
    at(4.5);
    tap({300, 275});
    tap({550, 275});
    tap({300, -225});
    EXPECT_EQ(presses(), 0);
    EXPECT_TRUE(adCalls("moreApps").empty());
    EXPECT_EQ(node(kPlay)->position().y, -225.0f);
    at(5.0);
    EXPECT_EQ(static_cast<ProgressTimer*>(node(kBar))->percentage(), 80.0f);
}

// The interstitial is asked for in the frame that runs Replace, just before it:
// actions run before schedules.
TEST_P(BetweenLevels, TheInterstitialComesAt499sAndReplaceAt5sInTheSameFrame) {
    start(GetParam());
    at(4.9);
    LoadingScreen* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(adCalls("interstitialAd").empty());
    ASSERT_TRUE(s->isScheduled("Replace"));
    // The ad list is checked before each single frame, so the request can first appear in the
    // frame that clears Replace. The 5.1 s limit ends the loop if Replace stays scheduled.
    while (s->isScheduled("Replace") && Director::instance().time() < 5.1) {
        EXPECT_TRUE(adCalls("interstitialAd").empty());
        frames(1);
    }
    EXPECT_FALSE(s->isScheduled("Replace"));
    const double replacedAt = Director::instance().time();
    EXPECT_NEAR(replacedAt, 5.0, 1.0 / 120);
    auto asked = adCalls("interstitialAd");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NEAR(asked[0]["t"].get<double>(), replacedAt, 1e-6);  // the trace keeps microseconds
    EXPECT_TRUE(adCalls("showIconAd").empty());
}

TEST_P(BetweenLevels, ReplaceOpensTheNextLevelAtOnce) {
    const std::string next = sceneOfLevel(GetParam());
    start(GetParam());
    if (!createScene(next)) GTEST_SKIP() << next << " is not in the scene table yet";
    at(5.0);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    frames(1);
    EXPECT_EQ(runningSceneName(), next);
    EXPECT_EQ(adCalls("interstitialAd").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, BetweenLevels, ::testing::ValuesIn(levelsReachedBetween()));

TEST_F(Loading, ALevelNotInTheSceneTableLeavesTheScreenAsItIs) {
    registerScenes();
    start(lastLevel() + 2);
    at(6);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    EXPECT_EQ(events("scene").size(), 1u);
    EXPECT_EQ(adCalls("interstitialAd").size(), 1u);
    EXPECT_FALSE(screen()->isScheduled("Replace"));
    screen()->Replace(0);
    frames(1);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
}

TEST_F(Loading, NoInterstitialOnceTheLevelHasBeenClearedBeforeItsMoment) {
    start(2);
    at(3);
    // Cleared at 3 s, ahead of the request due just before 5 s, so neither the ad nor a scene
    // change follows.
    LEVEL_NO = 0;
    at(6);
    EXPECT_TRUE(adCalls("interstitialAd").empty());
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
}

TEST_F(Loading, TheBackKeyDoesNothingBetweenLevels) {
    start(4);
    at(2);
    back();
    frames(1);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    EXPECT_EQ(events("scene").size(), 1u);
}
