// Level 2's awkward moments played by hand: the autoplay brings the level to
// a stage, then the test's own finger does what a child might.
#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "levels/level2_elbow/Elbow.h"
#include "tests/levels/frame/level_fixture.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

class ElbowEdges : public LevelFixture {};

TEST_F(ElbowEdges, EachHammerBlowLandsAfterItsSwingAndTheFifthDrivesTheBoltHome) {
    reach(2, 17);
    Node* hammer = findImage("MVR_010421_V2HammerU.png");
    Node* bolt = findImage("MVR_010421_V2BoltAn2.png");
    ASSERT_NE(hammer, nullptr);
    ASSERT_NE(bolt, nullptr);
    const Vec2 at = hammer->position();
    for (int blow = 1; blow <= 5; ++blow) {
        tap(world(at));
        // A second tap during the swing is no second blow.
        tap(world(at));
        seconds(0.8);
        EXPECT_EQ(bolt->imageName(), numberedImage("MVR_010421_V2BoltAn%i.png", blow + 2)) << "blow " << blow;
    }
    EXPECT_TRUE(level()->stage(17).stepDone);
    EXPECT_TRUE(bolt->isVisible());
    seconds(1.1);
    EXPECT_FALSE(bolt->isVisible());
    EXPECT_EQ(audio().count("play", "Common_HammerHitSnd.mp3"), 5);
}

TEST_F(ElbowEdges, LiftingTheIodineSwabKeepsTheSpotsAndStopsTheRubSound) {
    reach(2, 1);
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Move);
    Node* spot1 = findImage("MVR_010421_V2GreenDirt1.png");
    ASSERT_EQ(hint.b, spot1->position());
    // The probe works 100 right of and 130 below the finger.
    const Vec2 onSpot = hint.b + Vec2{-100, 130};
    down(hint.a);
    slide(hint.a, onSpot);
    rubAt(onSpot, 20);
    const int faded = spot1->opacity();
    EXPECT_LT(faded, 255);
    EXPECT_GT(faded, 5);
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), 1);
    up(onSpot);
    EXPECT_EQ(audio().count("stop"), 1);
    Node* swabStain = findImage("MVR_010421_V2LodineU2.png");
    Node* iconStain = findImage("MVR_010421_V2LodineP2.png");
    EXPECT_GT(swabStain->opacity(), 0);
    EXPECT_EQ(iconStain->opacity(), swabStain->opacity());
    seconds(0.6);
    EXPECT_EQ(spot1->opacity(), faded);
    EXPECT_EQ(level()->shownHint().b, spot1->position());
    // Rubbing on: the sound starts again, and once the spot is gone the hint leads to the next.
    down(hint.a);
    slide(hint.a, onSpot);
    rubAt(onSpot, 60);
    EXPECT_FALSE(spot1->isVisible());
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), 2);
    up(onSpot);
    seconds(0.6);
    // (The probe may have met the second spot too: it fades with the first.)
    Node* next = nullptr;
    for (int k : {2, 3})
        if (Node* spot = findImage(numberedImage("MVR_010421_V2GreenDirt%i.png", k)); !next && spot->isVisible())
            next = spot;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(level()->shownHint().b, next->position());
}

TEST_F(ElbowEdges, TheFirstTouchOnTheBandagePanelOpensTheDesignsAndGivesNoRoll) {
    reach(2, 23);
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Tap);
    tap(world(hint.a));
    EXPECT_FALSE(level()->stage(23).toolHeld);
    EXPECT_EQ(findImage("MVR_010421_V2BandagePanel1.png")->opacity(), 254);
    seconds(1.3);
    EXPECT_EQ(level()->designPanel().doneButton->scale(), 1.0f);
}

}  // namespace
