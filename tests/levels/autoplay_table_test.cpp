// Every level finished by the autoplay, which only follows the hints, for
// both patients, with sound on and off, on the plain layout and squeezed on
// a phone: every stage offered once and in order, no hint or touch off the
// screen (the autoplay stops on one), the next button at the end.
#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "app/Scenes.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "tests/levels/level_fixture.h"

using namespace engine;

namespace {

struct Setting {
    std::string name;
    int level;
    int charNo;
    int music;
    Size screen;
    TargetPlatform platform;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class LevelAutoplay : public LevelFixture, public ::testing::WithParamInterface<Setting> {};

TEST_P(LevelAutoplay, FinishesTheLevelToItsNextButton) {
    const Setting run = GetParam();
    startLevel(run.level, run.charNo, run.screen, run.platform, run.music);
    audio().clear();
    Autoplay player(run.charNo);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: level " + std::to_string(run.level) + " finished");

    std::vector<int> stages;
    for (const auto& e : events("stage")) stages.push_back(e["stage"].get<int>());
    std::vector<int> all(size_t(level()->stageCount()));
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i + 1);
    EXPECT_EQ(stages, all);
    ASSERT_EQ(events("complete").size(), 1u);

    // The next button shows up 2 s later, pulsing, and the level stays on.
    seconds(2.1);
    Node* next = findImage("UI_Next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->opacity(), 255);
    EXPECT_LT(next->position().x, 2000);
    EXPECT_EQ(level()->levelNumber(), run.level);

    for (const auto& call : audio().calls())
        if (call.op == "play") {
            EXPECT_EQ(call.volume, float(run.music)) << call.file;
        }
    // The slide sounds are not even started with the sound off.
    EXPECT_EQ(audio().count("play", "entry_sfx.mp3") > 0, run.music == 1);
}

// Each level of the game on the desktop and squeezed on a phone, for both patients, with sound on and off.
std::vector<Setting> runs() {
    registerScenes();
    std::vector<Setting> list;
    for (const LevelEntry& entry : gameLevels())
        for (bool phone : {false, true})
            for (int music : {1, 0})
                for (int charNo : {1, 2}) {
                    const int level = entry.number;
                    const std::string name = "L" + std::to_string(level) + (charNo == 1 ? "Boy" : "Girl") +
                                             (phone ? "Android" : "Desktop") + (music == 1 ? "" : "Silent");
                    list.push_back({name, level, charNo, music, phone ? Size{1080, 1920} : Size{768, 1024},
                                    phone ? TargetPlatform::Android : TargetPlatform::Desktop});
                }
    return list;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAutoplay, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<Setting>& info) { return info.param.name; });

}  // namespace

namespace {

class AutoplayOffScreen : public LevelFixture {};

// A hint that leads off the screen is a fault of the level, named, not a touch to make.
TEST_F(AutoplayOffScreen, AHintOffTheScreenStopsThePlayNamingLevelStageAndPoint) {
    startLevel(2);
    Autoplay player;
    reach(player, 2);
    // The cream of stage 3 is where its hint leads; put it beyond the right edge.
    findImage("MVR_010421_V2OintmentDrop1.png")->setPosition({900, 249});
    const int stagesBefore = int(events("stage").size());
    playWhile(player, [] { return true; });
    EXPECT_EQ(player.state(), Autoplay::State::Stuck);
    EXPECT_EQ(player.message(), "autoplay: level 2 stage 3 leads to (900, 249), off the screen");
    EXPECT_FALSE(player.touching());
    EXPECT_EQ(int(events("stage").size()), stagesBefore + 1);
}

}  // namespace

namespace {

struct Game {
    std::string name;
    int charNo;
    Size screen;
    TargetPlatform platform;
};

void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

class WholeGameAutoplay : public LevelFixture, public ::testing::WithParamInterface<Game> {};

// From the loading screen through the menus, the six levels by their next
// buttons and the loading screen between them, back to the level select.
TEST_P(WholeGameAutoplay, PlaysEveryLevelInTurnAndEndsOnTheLevelSelect) {
    const Game game = GetParam();
    launch(game.screen, game.platform);
    Autoplay player(game.charNo, 120, Autoplay::Scope::WholeGame);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: the whole game finished");
    EXPECT_EQ(CharNo, game.charNo);
    std::vector<int> completed, levels;
    for (const auto& e : events("complete")) completed.push_back(e["level"].get<int>());
    for (const LevelEntry& level : gameLevels()) levels.push_back(level.number);
    EXPECT_EQ(completed, levels);
    ASSERT_EQ(player.finished().size(), levels.size());
    EXPECT_EQ(player.finished().back(), "autoplay: level " + std::to_string(lastLevel()) + " finished");
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(LEVEL_NO, lastLevel() + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameAutoplay,
                         ::testing::Values(Game{"BoyDesktop", 1, {768, 1024}, TargetPlatform::Desktop},
                                           Game{"GirlDesktop", 2, {768, 1024}, TargetPlatform::Desktop},
                                           Game{"BoyAndroid", 1, {1080, 1920}, TargetPlatform::Android},
                                           Game{"GirlAndroid", 2, {1080, 1920}, TargetPlatform::Android}),
                         [](const ::testing::TestParamInfo<Game>& info) { return info.param.name; });

}  // namespace

namespace {

// Wherever random play has left the game, the autoplay finds its way to its level.
class AutoplayFindsItsLevel : public LevelFixture {
protected:
    // The highest level in the game: on the second page once there are four or more.
    static int lastLevel() {
        registerScenes();
        return ::lastLevel();
    }
    int scenesNamed(const std::string& name) const {
        int n = 0;
        for (const auto& e : events("scene")) n += e["scene"] == name;
        return n;
    }
};

TEST_F(AutoplayFindsItsLevel, FromTheLevelSelectScreenItsTileOpensItAndItIsFinished) {
    launch();
    const int target = lastLevel();
    Director::instance().replaceScene(createScene("LevelScreen").get(), 0);
    Autoplay player(2, 120, Autoplay::Scope::OneLevel, target);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: level " + std::to_string(target) + " finished");
    EXPECT_EQ(CharNo, 1);  // chosen on the character select screen only
    ASSERT_EQ(events("complete").size(), 1u);
    EXPECT_EQ(events("complete").front()["level"], target);
}

TEST_F(AutoplayFindsItsLevel, FromAnotherLevelItLeavesByThePopupsYes) {
    startLevel(1);
    const int target = lastLevel();
    if (target == 1) GTEST_SKIP() << "one level in the game";
    Autoplay player(1, 120, Autoplay::Scope::OneLevel, target);
    playToEnd(player);
    EXPECT_EQ(scenesNamed("Ad_Popup"), 1);
    EXPECT_EQ(scenesNamed("LevelScreen"), 1);
    ASSERT_EQ(events("complete").size(), 1u);
    EXPECT_EQ(events("complete").front()["level"], target);
}

TEST_F(AutoplayFindsItsLevel, TheLeavePopupOverItsLevelIsAnsweredNoAndTheVideoOfferDeclined) {
    startLevel(1);
    Autoplay player;
    playWhile(player, [&] { return level()->currentStage() != 3; });
    back();
    frames(2);
    ASSERT_EQ(runningSceneName(), "Ad_Popup");
    playWhile(player, [&] { return runningSceneName() == "Ad_Popup"; });
    EXPECT_EQ(runningSceneName(), "HandBack");
    // Design 1 is offered for a video.
    const DesignPanel& panel = level()->designPanel();
    playWhile(player, [&] { return !panel.designPanel->isEnabled(); });
    // The strip has scrolled to its left end.
    seconds(0.6);
    const Button* one = panel.button(1);
    tap(one->convertToWorldSpace({one->contentSize().width / 2, one->contentSize().height / 2}));
    ASSERT_TRUE(panel.popupShowing());
    playToEnd(player);
    EXPECT_TRUE(adCalls("RewardVideoAD").empty());
    EXPECT_EQ(events("complete").size(), 1u);
}

}  // namespace
