// The rules of the common treatment frame that playing through a level does
// not show: returns and `returnPending`, the mood cycle after the happy end,
// no hint without a stage, the leave-level popup pushed once and never over
// the loading screen, the design strip's timing, hints and locks across two
// visits, germs swatted several at a time; and on every level, one finger at
// a time and a held tool whose touch the leave-level popup took.
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "app/Scenes.h"
#include "app/cli/Autoplay.h"
#include "levels/level1_hand_back/HandBack.h"
#include "tests/levels/frame/level_fixture.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

class TreatmentFrame : public LevelFixture {
protected:
    int moodSounds() {
        int n = 0;
        for (int k : {1, 2, 3, 4, 5, 6, 9, 11}) n += audio().count("play", "CharSadSnd" + std::to_string(k) + ".mp3");
        return n;
    }
    void tapButton(const Node* button) {
        const Size s = button->contentSize();
        tap(button->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // Level 1 played up to its design strip, up and answering, with its hint shown.
    void playToTheOpenStrip() {
        startLevel(1);
        Autoplay player;
        playWhile(player, [&] {
            return level()->shownHint().kind == HintKind::None || !level()->designPanel().designPanel->isEnabled();
        });
    }
};

TEST_F(TreatmentFrame, FingerLiftedWhileLockedOnlyMarksTheReturnUntilSetAllTouch) {
    startLevel(1);
    frames(10);
    down({400, 700});
    up({400, 700});
    EXPECT_TRUE(level()->isReturnPending());
    EXPECT_TRUE(level()->isTouchLocked());
    EXPECT_EQ(level()->shownHint().kind, HintKind::None);
    seconds(1.5);
    EXPECT_FALSE(level()->isReturnPending());
    EXPECT_FALSE(level()->isTouchLocked());
    EXPECT_EQ(level()->shownHint().kind, HintKind::Move);
}

TEST_F(TreatmentFrame, ToolLetGoFliesBackStopsItsRubSoundAndOpensTouchesAgain) {
    startLevel(1);
    seconds(1.6);
    const Hint ice = level()->shownHint();
    down(ice.a);
    slide(ice.a, ice.b);
    rubAt(ice.b, 4);
    EXPECT_TRUE(level()->stage(1).toolHeld);
    EXPECT_EQ(level()->shownHint().kind, HintKind::None);
    EXPECT_TRUE(audio().isPlaying("Common_IcePackSnd.mp3"));
    up(ice.b);
    EXPECT_FALSE(level()->stage(1).toolHeld);
    EXPECT_FALSE(audio().isPlaying("Common_IcePackSnd.mp3"));
    EXPECT_TRUE(level()->isTouchLocked());
    // A second lift in the same lock asks for nothing more.
    down({400, 900});
    up({400, 900});
    seconds(0.55);
    EXPECT_FALSE(level()->isTouchLocked());
    EXPECT_EQ(level()->shownHint().kind, HintKind::Move);
    EXPECT_EQ(level()->currentStage(), 1);
}

TEST_F(TreatmentFrame, HappyPatientNeverGoesBackToTheMoodCycle) {
    startLevel(1);
    seconds(3);
    level()->CharacterHappy(0);
    const int before = moodSounds();
    seconds(60);
    EXPECT_EQ(moodSounds(), before);
}

TEST_F(TreatmentFrame, SetAllTouchWithEveryStageDoneShowsNoHint) {
    startLevel(1);
    Autoplay player;
    playToEnd(player);
    seconds(1);
    level()->setAllTouch(0);
    EXPECT_EQ(level()->currentStage(), 0);
    EXPECT_EQ(level()->childByTag(GeneratorClass2::kHintTag), nullptr);
}

// The trace names each stage as it is offered after another, so that a
// level which comes back to a stage, or skips one, shows it in the trace.
TEST_F(TreatmentFrame, AStageOfferedAgainIsTracedAgain) {
    startLevel(1);
    Autoplay player;
    reach(player, 3);
    // A fault of a level: stage 2 opened again once stage 3 was offered.
    const_cast<Stage&>(level()->stage(2)).stepDone = false;
    level()->setAllTouch(0);
    level()->setAllTouch(0);
    std::vector<int> traced;
    for (const auto& e : events("stage")) traced.push_back(e["stage"].get<int>());
    EXPECT_EQ(traced, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(level()->stageReached(), 2);
}

TEST_F(TreatmentFrame, BackKeyDuringTheLevelButtonPulsePushesOnePopup) {
    startLevel(1);
    seconds(2);
    tapImage("UI_Level.png");
    frames(5);
    back();
    seconds(1);
    EXPECT_EQ(runningSceneName(), "Ad_Popup");
    // Closed again, the level finishes its pulse without a second push.
    back();
    seconds(1.5);
    EXPECT_EQ(runningSceneName(), "HandBack");
    int pushed = 0;
    for (const auto& e : events("scene")) pushed += e["scene"] == "Ad_Popup";
    EXPECT_EQ(pushed, 1);
}

TEST_F(TreatmentFrame, StripAnswersOnceItIsUpWhileItStillScrollsLeft) {
    startLevel(1);
    Autoplay player;
    const DesignPanel& panel = level()->designPanel();
    const float below = panel.designPanel->position().y;
    playWhile(player, [&] { return panel.designPanel->position().y == below; });
    // The slide up takes 0.5 s; the scroll to the left end starts with the strip enabled.
    seconds(0.45);
    EXPECT_FALSE(panel.designPanel->isEnabled());
    seconds(0.1);
    EXPECT_EQ(panel.designPanel->position().y, below + 500);
    EXPECT_TRUE(panel.designPanel->isEnabled());
    EXPECT_LT(panel.designPanel->innerContainer()->position().x, 0);
    seconds(0.5);
    EXPECT_EQ(panel.designPanel->innerContainer()->position().x, 0);
}

TEST_F(TreatmentFrame, TheStripsHintPointsWhereTheFirstFreeDesignComesToRest) {
    startLevel(1);
    Autoplay player;
    const DesignPanel& panel = level()->designPanel();
    playWhile(player, [&] { return !panel.designPanel->isEnabled(); });
    Hint hint;
    for (int i = 0; i < 120 && hint.kind == HintKind::None; ++i) {
        frames(1);
        hint = level()->shownHint();
    }
    ASSERT_EQ(hint.kind, HintKind::Tap);
    // The strip has come to its left end when the hint comes, and stays there.
    EXPECT_EQ(panel.designPanel->innerContainer()->position().x, 0);
    seconds(1);
    EXPECT_EQ(panel.designPanel->innerContainer()->position().x, 0);
    // Design 2, the first free one, at the middle of its box.
    const Button* two = panel.button(2);
    const Size size = two->contentSize();
    EXPECT_EQ(hint.a, level()->convertToNodeSpace(two->convertToWorldSpace({size.width / 2, size.height / 2})));
}

TEST_F(TreatmentFrame, TheStripDraggedFromADesignScrollsAndChoosesNothing) {
    playToTheOpenStrip();
    const DesignPanel& panel = level()->designPanel();
    const Button* two = panel.button(2);
    const Vec2 from = two->convertToWorldSpace({two->contentSize().width / 2, two->contentSize().height / 2});
    audio().clear();
    drag(from, from - Vec2{150, 0});
    EXPECT_EQ(panel.designPanel->innerContainer()->position().x, -150);
    EXPECT_EQ(panel.doneButton->opacity(), DesignPanel::kNoChoice);
    EXPECT_EQ(audio().count("play", "Other button.mp3"), 0);
}

// Five designs do not fit the screen's width: the last one is reached by
// dragging the strip, and stands whole on the screen at its right end.
TEST_F(TreatmentFrame, TheFifthDesignIsReachedByDraggingTheStripAndAnswers) {
    playToTheOpenStrip();
    const DesignPanel& panel = level()->designPanel();
    const Button* five = panel.button(5);
    auto left = [&] { return five->convertToWorldSpace({0, 0}).x; };
    auto right = [&] { return five->convertToWorldSpace({five->contentSize().width, 0}).x; };
    EXPECT_GT(right(), 768);
    drag({600, 50 + panel.designPanel->position().y}, {100, 50 + panel.designPanel->position().y});
    EXPECT_GE(left(), 0);
    EXPECT_LE(right(), 768);
    tapButton(panel.button(5));
    seconds(0.6);
    // Design 5 is one of the video designs: the offer comes up for it.
    EXPECT_EQ(panel.videoPopup->opacity(), DesignPanel::kPopupShown);
}

// A quick child chooses before the strip's hint comes, and may close the panel too.
TEST_F(TreatmentFrame, ADesignChosenWhileTheStripStillScrollsKeepsTheHintOnDone) {
    startLevel(1);
    Autoplay player;
    const DesignPanel& panel = level()->designPanel();
    playWhile(player, [&] { return !panel.designPanel->isEnabled(); });
    tapButton(panel.button(2));
    const Hint onDone = level()->shownHint();
    ASSERT_EQ(onDone.kind, HintKind::Tap);
    EXPECT_EQ(onDone.a, panel.doneButton->position());
    seconds(0.6);
    EXPECT_EQ(level()->shownHint().a, onDone.a);
}

TEST_F(TreatmentFrame, APanelClosedWhileTheStripStillScrollsLeavesNoHintOnTheSinkingStrip) {
    startLevel(1);
    Autoplay player;
    const DesignPanel& panel = level()->designPanel();
    playWhile(player, [&] { return !panel.designPanel->isEnabled(); });
    tapButton(panel.button(2));
    frames(1);
    tap(world(panel.doneButton->position()));
    ASSERT_EQ(panel.doneButton->opacity(), DesignPanel::kClosing);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const Hint hint = level()->shownHint();
        if (hint.kind != HintKind::None) {
            EXPECT_GT(hint.a.y, 0) << "frame " << i;
        }
    }
}

TEST_F(TreatmentFrame, NoHintOverTheVideoOfferAndTheStripHintAfterIt) {
    playToTheOpenStrip();
    const DesignPanel& panel = level()->designPanel();
    tapButton(panel.button(1));
    EXPECT_EQ(level()->shownHint().kind, HintKind::None);
    seconds(0.6);
    tapButton(panel.videoNo);
    EXPECT_EQ(level()->shownHint().kind, HintKind::None);
    seconds(0.6);
    // Design 2, the first free one, at the middle of its box.
    const Button* two = panel.button(2);
    const Size size = two->contentSize();
    EXPECT_EQ(level()->shownHint().kind, HintKind::Tap);
    EXPECT_EQ(level()->shownHint().a,
              level()->convertToNodeSpace(two->convertToWorldSpace({size.width / 2, size.height / 2})));
    // With a design chosen, the hint after the offer goes back to Done.
    tapButton(panel.button(2));
    const Hint onDone = level()->shownHint();
    tapButton(panel.button(3));
    seconds(0.6);
    tapButton(panel.videoNo);
    seconds(0.6);
    EXPECT_EQ(level()->shownHint().kind, HintKind::Tap);
    EXPECT_EQ(level()->shownHint().a, onDone.a);
}

TEST_F(TreatmentFrame, DesignBoughtWithAVideoStaysFreeOnTheNextVisit) {
    startLevel(1);
    Autoplay player;
    playWhile(player, [&] { return !level()->designPanel().designPanel->isEnabled(); });
    // Design 1 comes into view as the strip scrolls to its left end.
    seconds(0.5);
    const DesignPanel& panel = level()->designPanel();
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(panel.isLocked(d), d % 2 == 1) << "design " << d;

    tapButton(panel.button(1));
    seconds(0.6);
    ASSERT_EQ(panel.videoPopup->opacity(), DesignPanel::kPopupShown);
    tapButton(panel.videoYes);
    EXPECT_EQ(adCalls("RewardVideoAD").size(), 1u);
    EXPECT_EQ(VID_CHECK[1][1], 1);
    EXPECT_FALSE(panel.isLocked(1));
    seconds(0.6);
    // "No" leaves the design locked, and it is offered again.
    tapButton(panel.button(3));
    seconds(0.6);
    tapButton(panel.videoNo);
    seconds(0.6);
    EXPECT_TRUE(panel.isLocked(3));
    EXPECT_EQ(VID_CHECK[1][3], 0);
    tapButton(panel.button(3));
    seconds(0.6);
    EXPECT_EQ(panel.videoPopup->opacity(), DesignPanel::kPopupShown);

    Director::instance().replaceScene(createLevelScene(1).get(), 0);
    frames(1);
    const DesignPanel& again = level()->designPanel();
    EXPECT_FALSE(again.isLocked(1));
    EXPECT_TRUE(again.isLocked(3));
    EXPECT_TRUE(again.isLocked(5));
}

TEST_F(TreatmentFrame, GermsSwattedInOneMoveEachCountOnceAndNoneAfterTheTwentieth) {
    startLevel(1);
    Autoplay player;
    playWhile(player, [&] { return level()->stageReached() < 6; });
    auto* handBack = layer<HandBack>();
    const Hint start = level()->shownHint();
    down(start.a);
    frames(1);
    move(start.a);
    int kills = 0, rounds = 0;
    while (kills < 20 && rounds++ < 60) {
        seconds(2);
        std::vector<Sprite*> ready;
        for (Sprite* germ : handBack->germs())
            if (germ->isVisible() && germ->position().x < 10000) ready.push_back(germ);
        const int needed = 20 - kills, n = int(ready.size());
        // The last round brings one germ more than the game needs.
        if (n == 0 || (n <= needed && kills + n >= 20)) continue;
        for (Sprite* germ : ready) germ->setPosition(level()->probeSprite()->position());
        move(start.a + Vec2{1, 0});
        const int now = audio().count("play", "Common_GermKillSnd.mp3");
        EXPECT_EQ(now - kills, std::min(n, needed)) << "round " << rounds;
        kills = now;
    }
    EXPECT_EQ(kills, 20);
    up(start.a);
    seconds(5);
    int stage7 = 0;
    for (const auto& e : events("stage")) stage7 += e["stage"] == 7;
    EXPECT_EQ(stage7, 1);
    EXPECT_EQ(audio().count("play", "Common_GermKillSnd.mp3"), 20);
}

}  // namespace

namespace {

class NextButton : public LevelFixture {};

TEST_F(NextButton, LeadsThroughTheLoadingScreenWithTheNextLevelNumber) {
    startLevel(1);
    Autoplay player;
    playToEnd(player);
    seconds(2.1);
    tapImage("UI_Next.png");
    EXPECT_EQ(LEVEL_NO, 2);
    seconds(1.1);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    seconds(5);
    EXPECT_EQ(runningSceneName(), "Elbow");
}

TEST_F(NextButton, PressedDuringTheLevelButtonPulseLeavesWithoutTheLeavePopup) {
    startLevel(1);
    Autoplay player;
    playToEnd(player);
    seconds(2.1);
    tapImage("UI_Level.png");
    frames(5);
    tapImage("UI_Next.png");
    // The pulse ends while the screen fades to the loading screen.
    seconds(2);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    for (const auto& e : events("scene")) EXPECT_NE(e["scene"], "Ad_Popup");
    EXPECT_TRUE(adCalls("showRectangleBanner").empty());
}

}  // namespace

namespace {

// The frame's touch rules, on every level of the scene table, at its first stage.
class EveryLevel : public LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    // The first stage offered, the tool picked up and held a little way along its hint.
    Hint holdFirstTool() {
        startLevel(GetParam());
        Autoplay player;
        reach(player, 1);
        const Hint hint = level()->shownHint();
        // A move, or a carry's two legs: either way it starts on the tool.
        EXPECT_TRUE(hint.kind == HintKind::Move || hint.kind == HintKind::Double);
        down(hint.a);
        slide(hint.a, hint.a + Vec2{0, 60}, 3);
        EXPECT_TRUE(level()->stage(1).toolHeld);
        return hint;
    }
};

std::vector<int> levelsInTable() {
    registerScenes();
    std::vector<int> levels;
    for (const LevelEntry& level : gameLevels()) levels.push_back(level.number);
    return levels;
}

TEST_P(EveryLevel, AHeldToolWhoseFingerTapsNoOnTheLeavePopupGoesHomeAndTheHintComesBack) {
    const Hint hint = holdFirstTool();
    TreatmentScene* held = level();
    back();
    frames(2);
    ASSERT_EQ(runningSceneName(), "Ad_Popup");
    // One finger, as a script has: the press on the level never lifts, the finger is pressed again on No.
    tapImage("AdPopupNo.png");
    seconds(1);
    ASSERT_EQ(level(), held);
    EXPECT_FALSE(held->stage(1).toolHeld);
    EXPECT_FALSE(held->isTouchLocked());
    EXPECT_EQ(held->shownHint().kind, hint.kind);
}

TEST_P(EveryLevel, ASecondFingerNeitherTakesTheHeldToolNorSendsItHome) {
    const Hint hint = holdFirstTool();
    const Vec2 first = hint.a + Vec2{0, 60};
    const Vec2 second = world(hint.b);
    rt().touchDown(rt().toPixels(second), 1);
    frames(1);
    rt().touchMove(rt().toPixels(second + Vec2{30, 0}), 1);
    frames(1);
    rt().touchUp(rt().toPixels(second + Vec2{30, 0}), 1);
    frames(1);
    EXPECT_TRUE(level()->stage(1).toolHeld);
    // The tool is still the first finger's.
    const Vec2 on = first + Vec2{0, 20};
    move(on);
    const Stage& stage = level()->stage(1);
    EXPECT_EQ(level()->inLayer(stage.tool), on + stage.toolOffset);
    up(on);
    seconds(1);
    EXPECT_FALSE(level()->stage(1).toolHeld);
    EXPECT_EQ(level()->shownHint().kind, hint.kind);
}

TEST_P(EveryLevel, AFingerLeftRestingOnTheScreenDoesNotStopTheNextOne) {
    startLevel(GetParam());
    Autoplay player;
    reach(player, 1);
    const Hint hint = level()->shownHint();
    // A thumb on the table, away from the tools; then the tool picked up by another finger.
    const Vec2 thumb = world({384, 700});
    rt().touchDown(rt().toPixels(thumb), 1);
    frames(1);
    down(hint.a);
    slide(hint.a, hint.a + Vec2{0, 60}, 3);
    EXPECT_TRUE(level()->stage(1).toolHeld);
    // The thumb lifted leaves the tool with the finger that holds it.
    rt().touchUp(rt().toPixels(thumb), 1);
    frames(1);
    EXPECT_TRUE(level()->stage(1).toolHeld);
    up(hint.a + Vec2{0, 60});
    frames(1);
    EXPECT_FALSE(level()->stage(1).toolHeld);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(levelsInTable()),
                         [](const ::testing::TestParamInfo<int>& info) { return "L" + std::to_string(info.param); });

}  // namespace
