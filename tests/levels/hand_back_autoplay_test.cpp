// Level 1 finished by the autoplay, which only follows the hints, for both
// patients, with sound on and off, squeezed and plain; and the same with the
// interruptions a child makes: the leave-level popup, going to the background.
#include "app/Globals.h"
#include "app/cli/Autoplay.h"
#include "tests/levels/level_fixture.h"

using namespace engine;

namespace {

struct Setting {
    const char* name;
    int charNo;
    int music;
    Size screen;
    TargetPlatform platform;
};

class HandBackAutoplay : public LevelFixture, public ::testing::WithParamInterface<Setting> {};

TEST_P(HandBackAutoplay, FinishesTheLevelToItsNextButton) {
    const Setting run = GetParam();
    startLevel(1, run.charNo, run.screen, run.platform, run.music);
    audio().clear();
    Autoplay player(run.charNo);
    playToEnd(player);
    EXPECT_EQ(player.message(), "autoplay: level 1 finished");

    std::vector<int> stages;
    for (const auto& e : events("stage")) stages.push_back(e["stage"].get<int>());
    std::vector<int> all(22);
    for (int i = 0; i < 22; ++i) all[size_t(i)] = i + 1;
    EXPECT_EQ(stages, all);
    ASSERT_EQ(events("complete").size(), 1u);

    // The next button shows up 2 s later, pulsing, and the patient stays happy.
    seconds(2.1);
    Node* next = findImage("UI_Next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->opacity(), 255);
    EXPECT_LT(next->position().x, 2000);
    EXPECT_EQ(runningSceneName(), "HandBack");

    for (const auto& call : audio().calls())
        if (call.op == "play") {
            EXPECT_EQ(call.volume, float(run.music)) << call.file;
        }
    // The slide sounds are not even started with the sound off.
    EXPECT_EQ(audio().count("play", "entry_sfx.mp3") > 0, run.music == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HandBackAutoplay,
    ::testing::Values(Setting{"BoyDesktop", 1, 1, {768, 1024}, TargetPlatform::Desktop},
                      Setting{"GirlDesktop", 2, 1, {768, 1024}, TargetPlatform::Desktop},
                      Setting{"BoyDesktopSilent", 1, 0, {768, 1024}, TargetPlatform::Desktop},
                      Setting{"GirlDesktopSilent", 2, 0, {768, 1024}, TargetPlatform::Desktop},
                      Setting{"BoyAndroid", 1, 1, {1080, 1920}, TargetPlatform::Android},
                      Setting{"GirlAndroid", 2, 1, {1080, 1920}, TargetPlatform::Android},
                      Setting{"BoyAndroidSilent", 1, 0, {1080, 1920}, TargetPlatform::Android},
                      Setting{"GirlAndroidSilent", 2, 0, {1080, 1920}, TargetPlatform::Android}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- interruptions

enum class During { Drag, TimedStep };
enum class Close { No, Back };

struct Interruption {
    const char* name;
    During during;
    Close close;
};

class HandBackInterrupted : public LevelFixture, public ::testing::WithParamInterface<Interruption> {};

TEST_P(HandBackInterrupted, LeavePopupOpenedAndClosedThenTheLevelGoesOn) {
    const Interruption it = GetParam();
    startLevel(1, 1, {1080, 1920}, TargetPlatform::Android);
    Autoplay player;
    // Stage 2 is a rub with the laser; stage 4 squeezes a pimple for 1.9 s with the finger up.
    if (it.during == During::Drag)
        playWhile(player, [&] { return !(level()->currentStage() == 2 && player.touching()); });
    else
        playWhile(player, [&] { return !(level()->stageReached() == 4 && level()->stage(4).stepDone); });
    ASSERT_EQ(player.state(), Autoplay::State::Playing);
    back();
    playWhile(player, [&] { return runningSceneName() != "Ad_Popup"; });
    // A second back press while the first popup is on show closes it instead of stacking another.
    seconds(1);
    if (it.close == Close::No) tapImage("AdPopupNo.png");
    else back();
    playToEnd(player);
    EXPECT_EQ(events("complete").size(), 1u);
    int pushed = 0;
    for (const auto& e : events("scene")) pushed += e["scene"] == "Ad_Popup";
    EXPECT_EQ(pushed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandBackInterrupted,
                         ::testing::Values(Interruption{"DragClosedByNo", During::Drag, Close::No},
                                           Interruption{"DragClosedByBack", During::Drag, Close::Back},
                                           Interruption{"TimedStepClosedByNo", During::TimedStep, Close::No},
                                           Interruption{"TimedStepClosedByBack", During::TimedStep, Close::Back}),
                         [](const ::testing::TestParamInfo<Interruption>& info) {
                             return std::string(info.param.name);
                         });

class HandBackPaused : public LevelFixture {};

// What the level itself does under any scene pushed over it: nothing, until it is on top again.
TEST_F(HandBackPaused, SceneOverADragPausesTheLevelAndItResumes) {
    startLevel(1);
    Autoplay player;
    playWhile(player, [&] { return !(level()->currentStage() == 2 && player.touching()); });
    TreatmentScene* handBack = level();
    const double stalled = Director::instance().time();
    Director::instance().pushScene(Scene::create("Cover").get());
    playWhile(player, [&] { return Director::instance().time() < stalled + 5; });
    EXPECT_EQ(handBack->currentStage(), 2);
    EXPECT_FALSE(player.touching());
    Director::instance().popScene();
    playToEnd(player);
    EXPECT_EQ(events("complete").size(), 1u);
}

TEST_F(HandBackPaused, BackgroundDuringARubStopsTimeAndPlayGoesOn) {
    startLevel(1);
    Autoplay player;
    playWhile(player, [&] { return !(level()->currentStage() == 13 && player.touching()); });
    ASSERT_EQ(player.state(), Autoplay::State::Playing);
    const double before = Director::instance().time();
    app_.applicationDidEnterBackground();
    for (int i = 0; i < 120; ++i) {
        player.step();
        frames(1);
    }
    EXPECT_EQ(Director::instance().time(), before);
    EXPECT_TRUE(player.touching());
    app_.applicationWillEnterForeground();
    playToEnd(player);
    EXPECT_EQ(events("complete").size(), 1u);
}

}  // namespace

namespace {

class AutoplayBound : public LevelFixture {};

TEST_F(AutoplayBound, StageThatDoesNotAdvanceInTimeStopsWithLevelAndStage) {
    startLevel(1);
    // The ice pack needs about 4 s; a bound of 3 s is too short for it.
    Autoplay player(1, 3.0);
    playWhile(player, [] { return true; });
    EXPECT_EQ(player.state(), Autoplay::State::Stuck);
    EXPECT_EQ(player.message(), "autoplay: level 1 stage 1 did not advance within 3 s");
    EXPECT_FALSE(player.touching());
}

}  // namespace
