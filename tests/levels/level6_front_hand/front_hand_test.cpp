// Level 6's moments that the autoplay does not look at: the autoplay brings
// the level to a stage, then the test's own finger plays it or checks what
// the stage left behind.
#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

class FrontHandEdges : public LevelFixture {
protected:
    // The level's own nodes showing `image`, in the order they were made.
    std::vector<Node*> layerNodes(const std::string& image) const {
        std::vector<Node*> found;
        for (const auto& child : level()->children())
            if (child->imageName() == image) found.push_back(child.get());
        return found;
    }
};

TEST_F(FrontHandEdges, EachDropFallsOntoItsSpotAndTheDropperWaitsOverTheNext) {
    reach(6, 3);
    Node* dropper = findImage("MVR_010421_V6DropperF1.png");
    const std::vector<Node*> spots = layerNodes("MVR_010421_V6RedRound.png");
    ASSERT_EQ(spots.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        tap(world(dropper->position()));
        seconds(2.1);
        EXPECT_EQ(spots[size_t(n - 1)]->opacity(), 0) << "drop " << n;
        const std::vector<Node*> drops = layerNodes("MVR_010421_V3DropperDrop.png");
        ASSERT_EQ(drops.size(), size_t(n));
        // From the second spot on, the dropper waits where its drop lands just above the spot.
        if (n > 1) {
            EXPECT_EQ(drops.back()->position(), spots[size_t(n - 1)]->position() + Vec2(0, 6)) << "drop " << n;
        }
        if (n < 5) {
            EXPECT_EQ(dropper->position(), spots[size_t(n)]->position() + Vec2(5, 161));
        }
    }
}

TEST_F(FrontHandEdges, TheTipsTakeASplinterOnlyOnItsPoint) {
    reach(6, 4);
    const Vec2 panel = level()->shownHint().a;
    const Vec2 splinter = findImage("MVR_010421_V6WoodSpike.png")->position();  // the first of them
    const Stage& st = level()->stage(4);
    // The tweezers hang off the finger, their tips further still.
    const Vec2 tips = st.probeOffset;
    down(panel);
    // The tips' box reaches the splinter's end but not its point.
    const Vec2 beside = splinter + Vec2{40, 0} - tips;
    slide(panel, beside);
    Node* tweezers = findImage("MVR_010421_V6TwizzerU1.png");
    ASSERT_NE(tweezers, nullptr);
    EXPECT_EQ(tweezers->position(), beside + st.toolOffset);
    EXPECT_EQ(tweezers->opacity(), 255);
    const Vec2 on = splinter - tips;
    slide(beside, on, 4);
    EXPECT_EQ(tweezers->opacity(), 254);
    EXPECT_EQ(tweezers->imageName(), "MVR_010421_V6TwizzerU2.png");
}

TEST_F(FrontHandEdges, WipingTheBloodAwayLeavesTheCutDrawnOnIt) {
    reach(6, 8);
    Node* blood = findImage("MVR_010421_V6Blood.png");
    Node* cut = findImage("MVR_010421_V6Cut.png");
    ASSERT_EQ(cut->parent(), blood);
    const Hint hint = level()->shownHint();
    down(hint.a);
    slide(hint.a, hint.b);
    const int before = blood->opacity();
    rubAt(hint.b, 40);
    EXPECT_EQ(blood->opacity(), before - 2 * 40);
    EXPECT_EQ(cut->opacity(), 255);
    up(hint.b);
    playWhile(player(), [&] { return level()->stageReached() < 9; });
    EXPECT_TRUE(level()->stage(8).stepDone);
    // The blood is faded out, not hidden: its box is still where the cream and the bandage go.
    EXPECT_EQ(blood->opacity(), 0);
    EXPECT_TRUE(blood->isVisible());
    EXPECT_EQ(cut->opacity(), 255);
    EXPECT_TRUE(cut->isVisible());
}

TEST_F(FrontHandEdges, EightStitchesCloseTheCutByItsHeightAndTheNeedlePanelStaysUp) {
    reach(6, 10);
    Node* cut = findImage("MVR_010421_V6Cut.png");
    Node* needle = findImage("MVR_010421_V2NeedleU.png");
    const std::vector<Node*> stitches = layerNodes("MVR_010421_V6Stich.png");
    ASSERT_EQ(stitches.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(needle->position(), stitches[size_t(n - 1)]->position()) << "stitch " << n;
        tap(world(needle->position()));
        seconds(0.6);
        EXPECT_EQ(stitches[size_t(n - 1)]->scale(), 1.0f);
        EXPECT_NEAR(cut->scaleY(), 1 - 0.01 * n, 1e-5);
        EXPECT_EQ(cut->scaleX(), 1.0f);
    }
    EXPECT_TRUE(level()->stage(10).stepDone);
    seconds(1.0);
    Node* panel = findImage("MVR_010421_V1PnlTool12.png");
    EXPECT_EQ(panel->position(), Vec2(190, 150));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(level()->isTouchLocked());
    EXPECT_EQ(level()->currentStage(), 11);
}

TEST_F(FrontHandEdges, TheFingerRubStartsOnTheHandButCountsOnlyOverTheBlood) {
    reach(6, 12);
    Node* cream = findImage("MVR_010421_V6Oint.png");
    EXPECT_EQ(cream->scale(), 0.25f);
    const int rubSounds = audio().count("play", "Common_Ointment2Snd.mp3");
    const Vec2 palm{420, 650};
    down(palm);
    rubAt(palm, 20);
    EXPECT_TRUE(level()->stage(12).toolHeld);
    EXPECT_EQ(cream->scale(), 0.25f);
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), rubSounds);
    const Vec2 cut = findImage("MVR_010421_V6Blood.png")->position();
    slide(palm, cut);
    rubAt(cut, 20);
    EXPECT_GT(cream->scale(), 0.25f);
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), rubSounds + 1);
    EXPECT_TRUE(audio().isPlaying("Common_Ointment2Snd.mp3"));
    // Lifted, the finger keeps what it rubbed in; the sound stops and the touches open at once.
    const float rubbed = cream->scale();
    up(cut);
    frames(2);
    EXPECT_FALSE(audio().isPlaying("Common_Ointment2Snd.mp3"));
    EXPECT_FALSE(level()->isTouchLocked());
    EXPECT_EQ(cream->scale(), rubbed);
    // A touch beside the hand does not start a rub.
    down({700, 600});
    frames(1);
    EXPECT_FALSE(level()->stage(12).toolHeld);
}

// Tweezers let go holding a splinter near an edge of the screen: they hang
// below and left of the finger, so they would lie mostly off the screen.
struct EdgeDrop {
    const char* name;
    friend void PrintTo(const EdgeDrop& c, std::ostream* os) { *os << c.name; }
    Vec2 finger;  // screen fractions: (0, 0) bottom left, (1, 1) top right
    Size screen;
    TargetPlatform platform;
};

class FrontHandTweezersAtTheEdge : public FrontHandEdges, public ::testing::WithParamInterface<EdgeDrop> {};

TEST_P(FrontHandTweezersAtTheEdge, StayWithinReachAndTheHintStartsOnThem) {
    const EdgeDrop& c = GetParam();
    reach(6, 4, c.screen, c.platform);
    const Vec2 panel = level()->shownHint().a;
    const Vec2 tips = level()->stage(4).probeOffset;
    const Vec2 onSplinter = findImage("MVR_010421_V6WoodSpike.png")->position() - tips;
    Node* tweezers = findImage("MVR_010421_V6TwizzerU1.png");
    ASSERT_NE(tweezers, nullptr);
    down(panel);
    slide(panel, onSplinter);
    ASSERT_EQ(tweezers->opacity(), 254);
    const Rect screen = Director::instance().screenInWorld();
    const Vec2 edge = level()->convertToNodeSpace(
        {screen.minX() + c.finger.x * screen.size.width, screen.minY() + c.finger.y * screen.size.height});
    slide(onSplinter, edge);
    up(edge);
    frames(2);
    EXPECT_EQ(tweezers->opacity(), 254);
    const Hint toTray = level()->shownHint();
    ASSERT_EQ(toTray.kind, HintKind::Move);
    // The hint starts on the tweezers, on the screen, with a fingertip's room around it.
    EXPECT_TRUE(tweezers->boundingBox().containsPoint(toTray.a)) << toTray.a.x << ", " << toTray.a.y;
    const Vec2 at = world(toTray.a);
    EXPECT_GE(at.x, screen.minX() + 20);
    EXPECT_LE(at.x, screen.maxX() - 20);
    EXPECT_GE(at.y, screen.minY() + 20);
    EXPECT_LE(at.y, screen.maxY() - 20);
    down(toTray.a);
    frames(1);
    EXPECT_TRUE(level()->stage(4).toolHeld);
    up(toTray.a);
    frames(2);
    playToEnd(player());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, FrontHandTweezersAtTheEdge,
    ::testing::Values(EdgeDrop{"Bottom", {0.4f, 0.002f}, {768, 1024}, TargetPlatform::Desktop},
                      EdgeDrop{"Left", {0.002f, 0.5f}, {768, 1024}, TargetPlatform::Desktop},
                      EdgeDrop{"BottomRight", {0.998f, 0.002f}, {768, 1024}, TargetPlatform::Desktop},
                      EdgeDrop{"RightTop", {0.998f, 0.998f}, {768, 1024}, TargetPlatform::Desktop},
                      EdgeDrop{"BottomOfAPhone", {0.4f, 0.002f}, {1080, 1920}, TargetPlatform::Android},
                      EdgeDrop{"LeftOfAPhone", {0.002f, 0.5f}, {1080, 1920}, TargetPlatform::Android}),
    [](const ::testing::TestParamInfo<EdgeDrop>& info) { return std::string(info.param.name); });

TEST_F(FrontHandEdges, TheNextButtonLeadsThroughTheLoadingScreenToTheLevelSelect) {
    startLevel(6);
    playToEnd(player());
    seconds(2.1);
    tapImage("UI_Next.png");
    EXPECT_EQ(LEVEL_NO, 7);
    seconds(1.1);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    seconds(5);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
}

}  // namespace
