// Level 4's awkward moments played by hand: the autoplay brings the level to
// a stage, then the test's own finger does what a child might.
#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/support/picture_pixels.h"

using namespace engine;

namespace {

class ScrewsEdges : public LevelFixture {
protected:
    // The tray, its screws (1 to 4) and the screws in the plate (1 to 4, the
    // ones set before the one in the hand, which is drawn last).
    void findScrews() {
        tray = level()->stage(12).icon;
        trayScrews = {nullptr};
        for (const auto& child : tray->children()) trayScrews.push_back(child.get());
        screws = collect("MVR_010421_V4Screw1.png");
        holes = collect("MVR_010421_V4PlateHoll.png");
        ASSERT_EQ(trayScrews.size(), 5u);
        ASSERT_EQ(screws.size(), 5u);
        ASSERT_EQ(holes.size(), 4u);
        screws.insert(screws.begin(), nullptr);
        holes.insert(holes.begin(), nullptr);
    }
    int screwsShown() const {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += screws[size_t(k)]->isVisible() ? 1 : 0;
        return n;
    }
    // The screw is held 50 above the finger. From the tray it is carried up
    // above the plate, across, and down onto `to`, so that on its way it
    // meets no other hole.
    static constexpr Vec2 kHeld{0, 50};
    void carry(Vec2 from, Vec2 to) {
        const Vec2 up{from.x, 600}, over{to.x, 600};
        down(from);
        slide(from, up - kHeld);
        slide(up - kHeld, over - kHeld);
        slide(over - kHeld, to - kHeld);
    }

    Node* tray = nullptr;
    std::vector<Node*> trayScrews, screws, holes;
};

TEST_F(ScrewsEdges, TheRowKnowsWhichTrayScrewIsInHandAndEachHoleTakesOneScrewInAnyOrder) {
    reach(4, 12);
    findScrews();
    // The hint starts where a screw can be taken: on the first one on the tray.
    Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Move);
    EXPECT_TRUE(trayScrews[1]->boundingBox().containsPoint(tray->convertToNodeSpace(world(hint.a))));
    EXPECT_EQ(hint.b, holes[1]->position());

    // The second screw on the tray, to hole 3 first.
    const Vec2 second = level()->inLayer(trayScrews[2]);
    carry(second, holes[3]->position());
    EXPECT_EQ(level()->stage(12).hides, trayScrews[2]);
    EXPECT_FALSE(trayScrews[2]->isVisible());
    up(holes[3]->position() - kHeld);
    seconds(0.6);
    EXPECT_TRUE(screws[3]->isVisible());
    EXPECT_EQ(screwsShown(), 1);
    EXPECT_EQ(level()->currentStage(), 12);

    // Its place on the tray stays empty and gives nothing.
    down(second);
    frames(2);
    EXPECT_FALSE(level()->stage(12).toolHeld);
    up(second);
    frames(2);

    // The hint now leads from the first screw on the tray to hole 1, then on.
    for (int placed = 2; placed <= 4; ++placed) {
        hint = level()->shownHint();
        ASSERT_EQ(hint.kind, HintKind::Move) << placed;
        const int expectedHole = placed == 4 ? 4 : placed - 1;
        EXPECT_EQ(hint.b, holes[size_t(expectedHole)]->position()) << placed;
        carry(hint.a, hint.b);
        const int taken = placed == 2 ? 1 : placed;  // the tray gives its first screw left
        EXPECT_EQ(level()->stage(12).hides, trayScrews[size_t(taken)]) << placed;
        up(hint.b - kHeld);
        EXPECT_EQ(level()->stage(12).stepDone, placed == 4) << placed;
        seconds(placed == 4 ? 1.6 : 0.6);
        EXPECT_EQ(screwsShown(), placed);
    }
    EXPECT_EQ(level()->currentStage(), 13);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(trayScrews[size_t(k)]->isVisible()) << k;
}

TEST_F(ScrewsEdges, AScrewLetGoBesideTheHolesOrOverAFilledOneGoesBackToItsPlaceOnTheTray) {
    reach(4, 12);
    findScrews();
    Hint hint = level()->shownHint();
    carry(hint.a, hint.b);
    up(hint.b - kHeld);
    seconds(0.6);
    ASSERT_TRUE(screws[1]->isVisible());

    // The next screw over the filled hole 1 (on its upper side, away from
    // hole 2 just below): it is not taken, the drag goes on.
    hint = level()->shownHint();
    ASSERT_EQ(hint.b, holes[2]->position());
    const Vec2 overFilled = holes[1]->position() + Vec2{0, 20};
    carry(hint.a, overFilled);
    Node* inHand = level()->stage(12).tool;
    EXPECT_TRUE(level()->stage(12).toolHeld);
    EXPECT_EQ(level()->stage(12).hides, trayScrews[2]);
    const Vec2 beside{150, 700};
    slide(overFilled - kHeld, beside);
    EXPECT_EQ(inHand->position(), beside + kHeld);
    EXPECT_EQ(screwsShown(), 1);

    // Let go: it flies back to the tray and its picture there shows again.
    up(beside);
    EXPECT_FALSE(level()->stage(12).toolHeld);
    EXPECT_FALSE(trayScrews[2]->isVisible());
    seconds(0.6);
    EXPECT_TRUE(trayScrews[2]->isVisible());
    EXPECT_GT(inHand->position().x, 10000);
    EXPECT_EQ(screwsShown(), 1);
    EXPECT_EQ(level()->currentStage(), 12);
    EXPECT_FALSE(level()->isTouchLocked());
    EXPECT_EQ(level()->shownHint().a, level()->inLayer(trayScrews[2]));
}

TEST_F(ScrewsEdges, TheNeedleGoesInOnTheMarkerLineWhereTheCutWillBe) {
    reach(4, 5);
    const Node* dot = level()->stage(5).hintTarget;
    const Node* markerLine = findImage("MVR_010421_V4MarkerLine.png");
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(markerLine, nullptr);
    // The line's picture is drawn where the dot's middle is: the line passes through it.
    const Vec2 on = markerLine->convertToNodeSpace(level()->convertToWorldSpace(dot->position()));
    EXPECT_TRUE(drawnAt("MVR_010421_V4MarkerLine.png", int(on.x), int(on.y))) << on.x << ", " << on.y;
}

TEST_F(ScrewsEdges, TheMarkerDrawsFromTheLeftAndTheScalpelCutsFromTheRightWhereverItMetTheLine) {
    reach(4, 6);
    auto* markerLine = dynamic_cast<ProgressTimer*>(findImage("MVR_010421_V4MarkerLine.png"));
    auto* cutLine = dynamic_cast<ProgressTimer*>(findImage("MVR_010421_V4CutOpn1.png"));
    ASSERT_NE(markerLine, nullptr);
    ASSERT_NE(cutLine, nullptr);
    playWhile(player(), [&] { return !level()->stage(6).stepDone; });
    seconds(0.5 + 1.5);
    const Rect drawn = markerLine->visibleRect();
    EXPECT_NEAR(markerLine->percentage(), 50, 3);
    EXPECT_EQ(drawn.minX(), 0);
    EXPECT_LT(drawn.maxX(), markerLine->contentSize().width);

    reach(player(), 7);
    // The scalpel meets the line at its far left end, coming from below it.
    const Hint hint = level()->shownHint();
    const Vec2 probe{100, 80};
    down(hint.a);
    slide(hint.a, Vec2{150, 280} - probe);
    slide(Vec2{150, 280} - probe, Vec2{150, 360} - probe);
    EXPECT_TRUE(level()->stage(7).stepDone);
    up(Vec2{150, 360} - probe);

    // It goes to the right end first, then cuts to the left with the line filling behind it.
    Node* scalpel = level()->stage(7).tool;
    float rightmost = scalpel->position().x;
    for (frames(1); scalpel->position().x > rightmost; frames(1)) rightmost = scalpel->position().x;
    EXPECT_NEAR(rightmost, 511, 1);
    EXPECT_LE(cutLine->percentage(), 1);  // the cut begins there
    float lastLeft = cutLine->contentSize().width, lastX = scalpel->position().x;
    for (int step = 1; step <= 5; ++step) {
        seconds(0.5);
        const Rect cut = cutLine->visibleRect();
        EXPECT_NEAR(cut.maxX(), cutLine->contentSize().width, 0.5) << step;
        EXPECT_LT(cut.minX(), lastLeft) << step;
        EXPECT_LT(scalpel->position().x, lastX) << step;
        lastLeft = cut.minX();
        lastX = scalpel->position().x;
    }
}

TEST_F(ScrewsEdges, LiftingTheSwabLeavesTheRubSoundOnAndTheRubGoesOnWhereItStopped) {
    reach(4, 2);
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Move);
    Node* cream = findImage("MVR_010421_V4OintDrop1.png");
    // The probe is at the finger, the wound's box around the cream.
    down(hint.a);
    slide(hint.a, hint.b, 1);
    rubAt(hint.b, 59);
    EXPECT_EQ(cream->opacity(), 255 - 2 * 60);
    up(hint.b);
    seconds(0.6);
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), 1);
    EXPECT_EQ(audio().count("stop"), 0);
    EXPECT_EQ(cream->opacity(), 255 - 2 * 60);

    down(hint.a);
    slide(hint.a, hint.b, 1);
    rubAt(hint.b, 63);
    EXPECT_FALSE(level()->stage(2).stepDone);
    rubAt(hint.b, 1);
    EXPECT_TRUE(level()->stage(2).stepDone);
    EXPECT_FALSE(cream->isVisible());
    EXPECT_EQ(dynamic_cast<ProgressTimer*>(findImage("CMN_ProgressF.png"))->percentage(), 100);
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), 1);
    EXPECT_EQ(audio().count("stop"), 1);
}

}  // namespace
