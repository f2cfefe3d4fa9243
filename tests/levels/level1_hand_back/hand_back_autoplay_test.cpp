// Level 1 finished by the autoplay with the interruptions a child makes: the
// leave-level popup, a scene over the level, going to the background.
#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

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

// A stage whose hint leads the autoplay to the leave popup again and again
// (a hint on a corner button): each trip there and back is still the stage's time.
TEST_F(AutoplayBound, TripsToTheLeavePopupCountInTheStagesTime) {
    startLevel(1);
    Autoplay player(1, 10.0);
    // The level's touches go nowhere; the popup's are played.
    player.setInput([this](Autoplay::Phase phase, Vec2 world) {
        auto& director = Director::instance();
        if (runningSceneName() != "Ad_Popup") return;
        const Vec2 px = director.worldToScreen(world);
        if (phase == Autoplay::kBegan) director.touchBegan(0, px);
        else if (phase == Autoplay::kMoved) director.touchMoved(0, px);
        else director.touchEnded(0, px);
    });
    const double start = Director::instance().time();
    int frame = 0;
    playWhile(player, [&] {
        if (++frame % 120 == 0 && runningSceneName() == "HandBack") back();
        return true;
    });
    EXPECT_EQ(player.state(), Autoplay::State::Stuck);
    EXPECT_EQ(player.message(), "autoplay: level 1 stage 1 did not advance within 10 s");
    // The stage comes up after the level's opening, 1.5 s.
    EXPECT_LT(Director::instance().time() - start, 12.0);
    EXPECT_GT(events("scene").size(), 6u);
}

}  // namespace
