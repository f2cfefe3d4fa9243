// The forms several levels share, played by hand in each level that has
// them: the autoplay brings the level to the stage, and the numbers the test
// plays with are read from the stage's row (where its tool and its working
// point sit relative to the finger).
#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- tweezers

// Tweezers carrying items to the tray; `besideDrop` lies over the tray's
// picture but outside the square where an item is let go.
struct Carry {
    std::string name;
    int level, stage;
    Vec2 besideDrop;
};

void PrintTo(const Carry& c, std::ostream* os) { *os << c.name; }

class TweezersLeftHolding : public LevelFixture, public ::testing::WithParamInterface<Carry> {};

TEST_P(TweezersLeftHolding, StayWhereLeftAndMustBeTakenUpThemselves) {
    const Carry c = GetParam();
    reach(c.level, c.stage);
    const Stage& st = level()->stage(c.stage);
    const Sprite* tweezers = st.tool;
    // Where the finger goes for the tips to be on a point.
    const Vec2 tips = Vec2{0, 0} - st.probeOffset;
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Double);
    down(hint.a);
    slide(hint.a, hint.b + tips);
    EXPECT_EQ(tweezers->opacity(), 254);
    // Over the tray's picture but beside the drop square: nothing is let go.
    slide(hint.b + tips, c.besideDrop + tips);
    EXPECT_EQ(tweezers->opacity(), 254);
    up(c.besideDrop + tips);
    seconds(1);
    const Vec2 lying = c.besideDrop + tips + st.toolOffset;
    EXPECT_EQ(level()->inLayer(tweezers), lying);
    EXPECT_FALSE(level()->isTouchLocked());
    // The icon no longer gives them; the hint leads from where they lie.
    down(hint.a);
    frames(2);
    EXPECT_FALSE(st.toolHeld);
    up(hint.a);
    frames(2);
    const Hint holding = level()->shownHint();
    ASSERT_EQ(holding.kind, HintKind::Move);
    EXPECT_EQ(holding.a, lying);
    down(lying);
    frames(1);
    EXPECT_TRUE(st.toolHeld);
    slide(lying, holding.b + tips);
    EXPECT_EQ(tweezers->opacity(), 255);
    EXPECT_EQ(audio().count("play", "Common_Plucker2.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TweezersLeftHolding,
                         ::testing::Values(Carry{"L1Glass", 1, 10, {235, 315}}, Carry{"L2BonePiece", 2, 13, {235, 315}},
                                           Carry{"L6Splinters", 6, 4, {200, 300}}),
                         [](const ::testing::TestParamInfo<Carry>& info) { return info.param.name; });

// ---------------------------------------------------------------- the dropper

struct Drops {
    std::string name;
    int level, stage, drops;
};

void PrintTo(const Drops& d, std::ostream* os) { *os << d.name; }

class DropperLiquid : public LevelFixture, public ::testing::WithParamInterface<Drops> {};

// Each tap lets one drop fall, and the liquid goes down by 7 % of the glass with it.
TEST_P(DropperLiquid, GoesDownBySevenWithEachDropAndASecondTapWhileItFallsIsNoDrop) {
    const Drops d = GetParam();
    reach(d.level, d.stage);
    auto* liquid = dynamic_cast<ProgressTimer*>(findImage("MVR_010421_V6DropperB1.png"));
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(liquid->percentage(), 55.0f);
    for (int drop = 1; drop <= d.drops; ++drop) {
        const Hint hint = level()->shownHint();
        ASSERT_EQ(hint.kind, HintKind::Tap) << "drop " << drop;
        tap(world(hint.a));
        frames(3);
        tap(world(hint.a));
        seconds(0.6);
        EXPECT_NEAR(liquid->percentage(), 55.0f - 7.0f * float(drop), 1e-3) << "drop " << drop;
        EXPECT_EQ(collect("MVR_010421_V3DropperDrop.png").size(), size_t(drop));
        EXPECT_EQ(audio().count("play", "Common_DropSnd.mp3"), drop);
        seconds(1.5);
        EXPECT_NEAR(liquid->percentage(), 55.0f - 7.0f * float(drop), 1e-3) << "drop " << drop;
    }
    EXPECT_TRUE(level()->stage(d.stage).stepDone);
}

INSTANTIATE_TEST_SUITE_P(Levels, DropperLiquid,
                         ::testing::Values(Drops{"L3CloseUp", 3, 7, 7}, Drops{"L5Hand", 5, 4, 4},
                                           Drops{"L6Palm", 6, 3, 5}),
                         [](const ::testing::TestParamInfo<Drops>& info) { return info.param.name; });

}  // namespace
