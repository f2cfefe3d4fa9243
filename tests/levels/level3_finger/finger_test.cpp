// Level 3's close-up where the autoplay cannot look: hints that lead to the
// close-up's pictures on a squeezed phone layout, the dust remover's first
// speck reached from the screen's edge, the dropper's drops, and
// the tray and the plucker swapping the bones, partly played by hand.
#include <algorithm>
#include <cmath>

#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "levels/level3_finger/Finger.h"
#include "tests/levels/frame/level_fixture.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

class FingerCloseUp : public LevelFixture {
protected:
    // Where a close-up picture is drawn on the screen.
    static Vec2 shownAt(const Node* picture) { return picture->parent()->convertToWorldSpace(picture->position()); }
};

// ---------------------------------------------------------------- hints

struct CloseUpHint {
    int stage;
    const char* target;  // the first picture of this name in the close-up
    int point;           // which point of the hint leads there: 1 its end, 2 the end of a two-target hint
    bool phone;
};

void PrintTo(const CloseUpHint& h, std::ostream* os) {
    *os << "stage " << h.stage << (h.phone ? " on a phone" : " on the desktop");
}

class FingerCloseUpHints : public FingerCloseUp, public ::testing::WithParamInterface<CloseUpHint> {};

// The phone's layer is squeezed: a close-up point taken as a layer point
// would be drawn tens of units beside its picture.
TEST_P(FingerCloseUpHints, LeadToWhereThePictureIsDrawn) {
    const CloseUpHint h = GetParam();
    if (h.phone) reach(3, h.stage, {1080, 1920}, TargetPlatform::Android);
    else reach(3, h.stage);
    const Hint hint = level()->shownHint();
    ASSERT_NE(hint.kind, HintKind::None);
    const Vec2 end = h.point == 1 ? hint.b : hint.c;
    const Node* picture = findImage(h.target);
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(distance(world(end), shownAt(picture)), 0.5f) << "hint ends at (" << end.x << ", " << end.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Stages, FingerCloseUpHints,
                         ::testing::Values(CloseUpHint{6, "MVR_010421_V3Dust0.png", 1, true},
                                           CloseUpHint{8, "MVR_010421_V3Dust1.png", 1, true},
                                           CloseUpHint{10, "MVR_010421_V3Bone11.png", 1, true},
                                           CloseUpHint{11, "MVR_010421_V3Bone21.png", 2, true},
                                           CloseUpHint{6, "MVR_010421_V3Dust0.png", 1, false},
                                           CloseUpHint{11, "MVR_010421_V3Bone21.png", 2, false}),
                         [](const ::testing::TestParamInfo<CloseUpHint>& info) {
                             return "Stage" + std::to_string(info.param.stage) +
                                    (info.param.phone ? "Phone" : "Desktop");
                         });

// ---------------------------------------------------------------- the dust remover

// Its nozzle works 180 above the finger on the screen, and the first speck
// is drawn 168 up: the finger must go to the very bottom of the desktop
// screen, and goes no further.
TEST_F(FingerCloseUp, TheFirstSpeckIsReachedWithTheFingerAtTheScreensEdge) {
    reach(3, 8);
    // The close-up's probe follows every move of the finger, 60 left and 320 up in the close-up's numbers.
    const Sprite* probe = level()->probeSprite();
    auto finger = [&] { return world(probe->position() - Vec2{-60, 320}); };
    float lowest = 1e9f;
    playWhile(player(), [&] {
        lowest = std::min(lowest, finger().y);
        return !level()->stage(8).stepDone;
    });
    lowest = std::min(lowest, finger().y);
    EXPECT_TRUE(level()->stage(8).stepDone) << player().message();
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 30.0f);
}

// ---------------------------------------------------------------- the dropper

TEST_F(FingerCloseUp, DropperLetGoGoesBackTurnedStraightAndEachDropFallsOntoItsSpot) {
    reach(3, 6);
    Node* dropper = findImage("MVR_010421_V6DropperF1.png");
    ASSERT_NE(dropper, nullptr);

    // Let go on the way, it lies again where it was taken, upright and in view.
    const Vec2 lay = dropper->position();
    down(lay);
    slide(lay, {300, 600});
    frames(3);
    EXPECT_TRUE(dropper->isVisible());
    EXPECT_EQ(dropper->rotation(), -30.0f);
    up({300, 600});
    seconds(0.6);
    EXPECT_EQ(dropper->position(), lay);
    EXPECT_EQ(dropper->rotation(), 0.0f);
    EXPECT_FALSE(level()->isTouchLocked());

    reach(player(), 7);
    for (int drop = 1; drop <= 7; ++drop) {
        const Node* spot = nullptr;
        int k = 0;
        for (const auto& child : findImage("MVR_010421_V3ZBG.png")->children())
            if (child->imageName() == "MVR_010421_V3Dust0.png" && ++k == drop) spot = child.get();
        ASSERT_NE(spot, nullptr);
        tap(world(dropper->position()));
        seconds(2.1);
        // The newest drop has fallen onto its spot as the screen shows it, and the spot is gone.
        const Node* fallen = nullptr;
        for (const auto& child : level()->children())
            if (child->imageName() == "MVR_010421_V3DropperDrop.png") fallen = child.get();
        ASSERT_NE(fallen, nullptr);
        EXPECT_LT(distance(world(fallen->position()), shownAt(spot)), 5.0f) << "drop " << drop;
        EXPECT_EQ(spot->opacity(), 0) << "drop " << drop;
    }
    EXPECT_TRUE(level()->stage(7).stepDone);
}

// ---------------------------------------------------------------- the tray and the plucker

TEST_F(FingerCloseUp, TheTrayTakesTheOldPiecesOffTheTableAndComesBackWithTheNewBones) {
    reach(3, 10);
    playWhile(player(), [this] { return !level()->stage(10).stepDone; });
    ASSERT_TRUE(level()->stage(10).stepDone);
    Node* tray = findImage("CMN_Tray.png");
    ASSERT_NE(tray, nullptr);
    std::vector<Node*> bones;
    for (int k = 1; k <= 4; ++k) bones.push_back(findImage(numberedImage("MVR_010421_V3BoneInTray1%i.png", k)));
    for (Node* bone : bones) {
        ASSERT_NE(bone, nullptr);
        EXPECT_TRUE(bone->isVisible());
    }
    EXPECT_EQ(tray->position(), Vec2(130, 250));
    // Frame by frame: the pictures change only while the tray is off the screen.
    auto offScreen = [this, tray] { return world(tray->position()).x + tray->contentSize().width / 2 < 0; };
    bool changed = false;
    for (int frame = 0; frame < 150 && !changed; ++frame) {
        frames(1);
        changed = bones[0]->imageName() != "MVR_010421_V3BoneInTray11.png";
        if (changed) {
            EXPECT_TRUE(offScreen()) << "changed at frame " << frame;
        }
    }
    ASSERT_TRUE(changed);
    seconds(1.1);
    EXPECT_EQ(tray->position(), Vec2(130, 250));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(bones[size_t(k - 1)]->imageName(), numberedImage("MVR_010421_V3BoneInTray2%i.png", k));
        EXPECT_TRUE(bones[size_t(k - 1)]->isVisible());
    }
}

TEST_F(FingerCloseUp, PluckerLetGoHoldingANewBoneKeepsItAndLaterGoesHomeToWhereItFirstLay) {
    reach(3, 11);
    Node* plucker = findImage("MVR_010421_V3Plucker.png");
    ASSERT_NE(plucker, nullptr);
    const Vec2 home = plucker->position();
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Double);
    // The jaws work 220 left of and 85 above the finger on the screen.
    const Vec2 jaws{-220, 85};
    down(hint.a);
    slide(hint.a, hint.b - jaws);
    EXPECT_EQ(plucker->imageName(), "MVR_010421_V3Plucker11.png");
    EXPECT_EQ(plucker->opacity(), 254);
    Node* inTray = findImage("MVR_010421_V3BoneInTray21.png");
    ASSERT_NE(inTray, nullptr);
    EXPECT_FALSE(inTray->isVisible());
    // Over the second bone's place nothing is let go.
    const Node* second = findImage("MVR_010421_V3Bone22.png");
    const Vec2 overSecond = level()->inLayer(second) - jaws;
    slide(hint.b - jaws, overSecond);
    EXPECT_EQ(plucker->opacity(), 254);
    up(overSecond);
    seconds(0.1);
    EXPECT_EQ(plucker->position(), overSecond);
    EXPECT_EQ(plucker->imageName(), "MVR_010421_V3Plucker11.png");
    EXPECT_FALSE(level()->isTouchLocked());

    const Hint holding = level()->shownHint();
    ASSERT_EQ(holding.kind, HintKind::Move);
    EXPECT_EQ(holding.a, overSecond);
    EXPECT_EQ(holding.b, hint.c);
    down(holding.a);
    slide(holding.a, holding.b - jaws);
    const Node* first = findImage("MVR_010421_V3Bone21.png");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(plucker->imageName(), "MVR_010421_V3Plucker.png");
    up(holding.b - jaws);
    seconds(0.6);
    EXPECT_EQ(plucker->position(), home);
    EXPECT_EQ(plucker->rotation(), 70.0f);
}

// ---------------------------------------------------------------- the way in

class FingerWayIn : public LevelFixture {};

TEST_F(FingerWayIn, LevelTwosNextButtonLeadsThroughTheLoadingScreenIntoTheFinger) {
    startLevel(2);
    Autoplay player;
    playToEnd(player);
    seconds(2.1);
    tapImage("UI_Next.png");
    EXPECT_EQ(LEVEL_NO, 3);
    seconds(6.1);
    EXPECT_EQ(runningSceneName(), "Finger");
}

}  // namespace
