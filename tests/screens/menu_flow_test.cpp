// The whole menu loop, as a player walks it: loading screen, title,
// character, level tile, and back again to quitting.
#include <gtest/gtest.h>

#include "tests/screens/menu_fixture.h"

using engine::Director;

namespace {

class MenuFlow : public MenuFixture {
protected:
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (const auto& e : events("scene")) names.push_back(e["scene"]);
        return names;
    }
};

TEST_F(MenuFlow, ForwardToALevelTileThenBackKeysToQuitting) {
    launch();
    seconds(8);
    tap({300, 275});  // loading screen's Play, rolled in by now
    seconds(2);
    ASSERT_EQ(runningSceneName(), "MainScreen");
    seconds(2.5);
    tap({150, 225});  // Play
    seconds(1);
    ASSERT_EQ(runningSceneName(), "SubLevelScreen");
    tap({200, 500});  // the boy
    seconds(0.6);
    ASSERT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(CharNo, 1);
    seconds(1.1);
    tap({215, 640});  // tile 1
    seconds(1);
    EXPECT_EQ(LEVEL_NO, 1);
    ASSERT_EQ(runningSceneName(), "HandBack");
    back();  // asks before leaving the level
    seconds(1);
    ASSERT_EQ(runningSceneName(), "Ad_Popup");
    tap({100, 10});  // yes
    seconds(1);
    ASSERT_EQ(runningSceneName(), "LevelScreen");

    back();
    frames(1);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
    back();
    frames(1);
    EXPECT_EQ(runningSceneName(), "MainScreen");
    EXPECT_FALSE(Director::instance().hasEnded());
    back();
    EXPECT_TRUE(Director::instance().hasEnded());

    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"LoadingScreen", "MainScreen", "SubLevelScreen", "LevelScreen",
                                                      "HandBack", "Ad_Popup", "LevelScreen", "SubLevelScreen",
                                                      "MainScreen"}));
}

TEST_F(MenuFlow, HomeButtonsLeadBackToTheTitle) {
    openScreen("LevelScreen");
    tap({60, 960});
    frames(1);
    ASSERT_EQ(runningSceneName(), "SubLevelScreen");
    // The level select's home switched dispatching off; the character select, entered, switches it on again.
    seconds(0.3);
    EXPECT_TRUE(Director::instance().eventDispatcher().isEnabled());
    tap({60, 960});
    frames(1);
    EXPECT_EQ(runningSceneName(), "MainScreen");
}

TEST_F(MenuFlow, ADoubleTapOnTheHomeButtonsStopsAtTheCharacterSelectScreen) {
    openScreen("LevelScreen");
    // Both home buttons stand at (60, 960); the second tap comes 0.15 s after the first.
    tap({60, 960});
    seconds(0.15);
    tap({60, 960});
    seconds(1);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
    EXPECT_TRUE(Director::instance().eventDispatcher().isEnabled());
}

TEST_F(MenuFlow, TheLoopCanBeWalkedAgainAndAgain) {
    openScreen("MainScreen");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        seconds(2.5);
        tap({150, 225});
        seconds(1);
        ASSERT_EQ(runningSceneName(), "SubLevelScreen");
        tap({600, 500});  // the girl
        seconds(0.6);
        ASSERT_EQ(runningSceneName(), "LevelScreen");
        EXPECT_EQ(CharNo, 2);
        back();
        frames(1);
        back();
        frames(1);
        ASSERT_EQ(runningSceneName(), "MainScreen");
    }
}

// After the sixth level the between-levels screen hands over to the level select screen.
TEST_F(MenuFlow, BetweenLevelsScreenOpensTheLevelSelectAfterTheLastLevel) {
    launch();
    frames(1);
    LEVEL_NO = 7;
    show("LoadingScreen");
    seconds(4.9);
    EXPECT_TRUE(adCalls("interstitialAd").empty());
    seconds(0.2);
    EXPECT_EQ(adCalls("interstitialAd").size(), 1u);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
}

}  // namespace
