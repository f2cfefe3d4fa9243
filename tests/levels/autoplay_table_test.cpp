// Every level finished by the autoplay, which only follows the hints, for
// both patients, with sound on and off, on the plain layout and squeezed on
// a phone, and in the fit layout on tall phones: every stage offered once and in order, the effect sounds the
// level's design fixes, every loop stopped, no hint or touch off the screen
// (the autoplay stops on one), the next button at the end.
#include <map>

#include "app/cli/Autoplay.h"
#include "app/Scenes.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

struct Setting {
    std::string name;
    int level;
    int charNo;
    int music;
    Size screen;
    TargetPlatform platform;
    ScreenLayout layout = ScreenLayout::Exact;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class LevelAutoplay : public LevelFixture, public ::testing::WithParamInterface<Setting> {};

// The sounds of a level's design: how often each one-shot effect plays over
// the level (the slide sounds of icons, panels and the meter only with the
// sound on), and how often each rub loop starts as the autoplay rubs (once
// for each stroke that starts a rub).
struct Sounds {
    std::map<std::string, int> effects;
    std::map<std::string, int> loops;
};

const std::map<int, Sounds>& designSounds() {
    static const std::map<int, Sounds> kSounds{
        {1,
         {{{"Common_BandageSnd1.mp3", 4}, {"Common_DirtVaccumSnd.mp3", 5}, {"Common_GermKillSnd.mp3", 20},
           {"Common_Ointment1Snd.mp3", 3}, {"Common_Plucker1.mp3", 3}, {"Common_Plucker2.mp3", 3},
           {"Common_SkinRubSnd.mp3", 2}, {"Common_StitchSnd.mp3", 9}, {"ZoomIn2.mp3", 1}, {"ZoomOut1.mp3", 1},
           {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 21}, {"exit_sfx.mp3", 27}},
          {{"Common_CottonRubSnd.mp3", 3}, {"Common_CreamRubbingSnd.mp3", 3}, {"Common_IcePackSnd.mp3", 2},
           {"Common_LesserSnd.mp3", 4}, {"Common_Ointment2Snd.mp3", 3}, {"Common_SpraySnd.mp3", 2},
           {"Common_TowelSnd.mp3", 1}}}},
        {2,
         {{{"Common_BandageSnd1.mp3", 6}, {"Common_DrawSnd.mp3", 3}, {"Common_DrawSnd1.mp3", 1},
           {"Common_DrillSnd.mp3", 1}, {"Common_HammerHitSnd.mp3", 5}, {"Common_InjectionSnd.mp3", 1},
           {"Common_Ointment1Snd.mp3", 2}, {"Common_Plucker1.mp3", 1}, {"Common_Plucker2.mp3", 1},
           {"Common_StitchSnd.mp3", 12}, {"Common_TackSnd.mp3", 1}, {"Common_XRayDetectSnd.mp3", 3}, {"ZoomIn2.mp3", 1},
           {"ZoomOut1.mp3", 1}, {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 21}, {"exit_sfx.mp3", 24}},
          {{"Common_Ointment2Snd.mp3", 9}}}},
        {3,
         {{{"Common_BandageSnd1.mp3", 5}, {"Common_DirtVaccumSnd.mp3", 7}, {"Common_DropSnd.mp3", 7},
           {"Common_InjectionSnd.mp3", 1}, {"Common_Ointment1Snd.mp3", 1}, {"Common_Plucker1.mp3", 11},
           {"Common_Plucker2.mp3", 11}, {"Common_StitchSnd.mp3", 7}, {"Common_XRayDetectSnd.mp3", 3}, {"ZoomIn2.mp3", 1},
           {"ZoomOut1.mp3", 1}, {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 16}, {"exit_sfx.mp3", 18}},
          {{"Common_CottonRubSnd.mp3", 2}, {"Common_Ointment2Snd.mp3", 1}}}},
        {4,
         {{{"Common_BandageSnd1.mp3", 5}, {"Common_DrawSnd.mp3", 2}, {"Common_Drill1Snd.mp3", 8},
           {"Common_InjectionSnd.mp3", 1}, {"Common_Ointment1Snd.mp3", 2}, {"Common_StitchSnd.mp3", 15},
           {"Common_TackSnd.mp3", 5}, {"Common_XRayDetectSnd.mp3", 3}, {"ZoomIn2.mp3", 1}, {"ZoomOut1.mp3", 1},
           {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 16}, {"exit_sfx.mp3", 18}},
          {{"Common_Ointment2Snd.mp3", 2}}}},
        {5,
         {{{"Common_BandageSnd1.mp3", 5}, {"Common_DirtVaccumSnd.mp3", 1}, {"Common_DrawSnd1.mp3", 2},
           {"Common_DropSnd.mp3", 4}, {"Common_InjectionSnd.mp3", 1}, {"Common_Ointment1Snd.mp3", 5},
           {"Common_Plucker1.mp3", 2}, {"Common_Plucker2.mp3", 2}, {"ZoomIn2.mp3", 1}, {"ZoomOut1.mp3", 1},
           {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 16}, {"exit_sfx.mp3", 17}},
          {{"Common_IcePackSnd.mp3", 2}, {"Common_Ointment2Snd.mp3", 2}}}},
        {6,
         {{{"Common_BandageSnd2.mp3", 1}, {"Common_DirtVaccumSnd.mp3", 5}, {"Common_DropSnd.mp3", 5},
           {"Common_Ointment1Snd.mp3", 1}, {"Common_Plucker1.mp3", 3}, {"Common_Plucker2.mp3", 3},
           {"Common_StitchSnd.mp3", 8}, {"Level Complete particle.mp3", 1}, {"entry_sfx.mp3", 12},
           {"exit_sfx.mp3", 15}},
          {{"Common_CreamRubbingSnd.mp3", 3}, {"Common_IcePackSnd.mp3", 3}, {"Common_Ointment2Snd.mp3", 3}}}},
    };
    return kSounds;
}

bool isSlideSound(const std::string& file) { return file == "entry_sfx.mp3" || file == "exit_sfx.mp3"; }

// Each stage is traced as it is offered: once each, from the first to the last.
void expectEachStageOnceInOrder(const std::vector<int>& traced, int count) {
    std::vector<int> all(static_cast<size_t>(count));
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i + 1);
    EXPECT_EQ(traced, all);
}

TEST_P(LevelAutoplay, FinishesTheLevelToItsNextButton) {
    const Setting run = GetParam();
    app_.setLayout(run.layout);
    startLevel(run.level, run.charNo, run.screen, run.platform, run.music);
    audio().clear();
    Autoplay player(run.charNo);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: level " + std::to_string(run.level) + " finished");

    std::vector<int> stages;
    for (const auto& e : events("stage")) stages.push_back(e["stage"].get<int>());
    expectEachStageOnceInOrder(stages, level()->stageCount());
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

    // The design's sounds over the level and its ending: each effect as
    // often as the design says, no effect it does not name, every rub loop
    // started as often and every loop stopped by the end.
    const Sounds& design = designSounds().at(run.level);
    for (const auto& [file, times] : design.effects) {
        if (run.music == 0 && isSlideSound(file)) continue;
        EXPECT_EQ(audio().count("play", file), times) << file;
    }
    std::map<std::string, int> loops;
    std::map<int, std::string> going;
    for (const auto& call : audio().calls()) {
        if (call.op == "play" && call.loop && call.file != "MVR_010421BGMUSIC.mp3") {
            ++loops[call.file];
            going[call.id] = call.file;
        }
        if (call.op == "play" && !call.loop && call.file.rfind("Common_", 0) == 0) {
            EXPECT_TRUE(design.effects.count(call.file)) << call.file << " is not among the level's effects";
        }
        if (call.op == "stop") going.erase(call.id);
    }
    EXPECT_EQ(loops, design.loops);
    for (const auto& [id, file] : going) ADD_FAILURE() << file << " (sound " << id << ") is never stopped";
}

// Each level of the game on the desktop and squeezed on a phone, for both
// patients, with sound on and off; and in the fit layout on tall phones.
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
    // The fit layout on the tallest phone and on an iPhone, with the sound on.
    for (const LevelEntry& entry : gameLevels())
        for (int charNo : {1, 2})
            for (bool iphone : {false, true})
                list.push_back({"L" + std::to_string(entry.number) + (charNo == 1 ? "Boy" : "Girl") +
                                    (iphone ? "IPhoneFit" : "TallPhoneFit"),
                                entry.number, charNo, 1, iphone ? Size{1170, 2532} : Size{1440, 3200},
                                iphone ? TargetPlatform::IOS : TargetPlatform::Android, ScreenLayout::Fit});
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

// From the loading screen through the menus, every level in turn by the next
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
    // Each level after the first is entered from the one before: its next
    // button, then the loading screen, and no other screen between.
    int finished = 0;
    std::vector<std::string> scenesSince;
    for (const auto& e : trace()) {
        if (e["ev"] == "complete") {
            finished = e["level"].get<int>();
            scenesSince.clear();
        } else if (e["ev"] == "scene" && finished > 0 && finished < lastLevel()) {
            scenesSince.push_back(e["scene"].get<std::string>());
        } else if (e["ev"] == "sound" && e["op"] == "play" && e["file"] == "Other button.mp3" && finished > 0 &&
                   finished < lastLevel() && scenesSince.empty()) {
            scenesSince.push_back("next button");
        } else if (e["ev"] == "stage" && e["level"].get<int>() == finished + 1 && finished > 0) {
            ASSERT_EQ(scenesSince.size(), 3u) << "level " << finished + 1;
            EXPECT_EQ(scenesSince[0], "next button") << "level " << finished + 1;
            EXPECT_EQ(scenesSince[1], "LoadingScreen") << "level " << finished + 1;
            finished = 0;
        }
    }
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
