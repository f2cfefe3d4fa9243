// Level 1 played by hand through its first stages, with the touches a
// child would make: the trace shows each stage coming up and its hint.
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

class HandBackStages : public LevelFixture {
protected:
    std::vector<int> stagesSeen() const {
        std::vector<int> out;
        for (const auto& e : events("stage")) out.push_back(e["stage"].get<int>());
        return out;
    }
};

TEST_F(HandBackStages, IcePackLaserAndPimplesOneAfterAnother) {
    startLevel(1);
    EXPECT_TRUE(level()->isTouchLocked());
    seconds(1.6);
    ASSERT_EQ(level()->currentStage(), 1);
    EXPECT_FALSE(level()->isTouchLocked());
    // The first hint goes from the ice pack to the first red mark.
    const Stage& icePack = level()->stage(1);
    ASSERT_EQ(icePack.targets.size(), 2u);
    const Hint ice = level()->shownHint();
    ASSERT_EQ(ice.kind, HintKind::Move);
    EXPECT_EQ(ice.a, level()->inLayer(icePack.icon));
    EXPECT_EQ(ice.b, icePack.targets[0]->position());
    const Vec2 secondMark = icePack.targets[1]->position();

    // Stage 1: the ice pack is rubbed over both marks, the probe at the finger.
    down(ice.a);
    slide(ice.a, ice.b);
    rubAt(ice.b, 55);
    EXPECT_EQ(level()->currentStage(), 1);
    slide(ice.b, secondMark);
    rubAt(secondMark, 55);
    EXPECT_EQ(level()->currentStage(), 2);
    up(secondMark);
    seconds(1.2);
    EXPECT_EQ(audio().count("play", "Common_IcePackSnd.mp3"), 1);
    EXPECT_FALSE(audio().isPlaying("Common_IcePackSnd.mp3"));

    // Stage 2: the laser burns the dirt left of and below the finger, spot after spot.
    const Stage& laserRow = level()->stage(2);
    ASSERT_EQ(laserRow.targets.size(), 4u);
    const Hint laser = level()->shownHint();
    ASSERT_EQ(laser.kind, HintKind::Move);
    EXPECT_EQ(laser.b, laserRow.targets[0]->position());
    const Vec2 beam = Vec2{0, 0} - laserRow.probeOffset;
    down(laser.a);
    slide(laser.a, laser.b + beam);
    for (const Node* dirt : laserRow.targets) {
        const Vec2 spot = dirt->position();
        slide(spot + beam, spot + beam, 1);
        rubAt(spot + beam, 28);
    }
    EXPECT_EQ(level()->currentStage(), 3);
    up({0, 0});
    seconds(2.2);

    // Stage 3: the pimple tool goes on the first pimple, above the finger.
    const Stage& pimpleRow = level()->stage(3);
    const Hint pimple = level()->shownHint();
    ASSERT_EQ(pimple.kind, HintKind::Move);
    EXPECT_EQ(pimple.b, pimpleRow.targets[0]->position());
    down(pimple.a);
    slide(pimple.a, pimple.b - pimpleRow.probeOffset);
    EXPECT_EQ(level()->currentStage(), 4);
    up(pimple.b);
    seconds(1.6);

    // Stage 4: four taps on the tool squeeze the four pimples.
    for (int k = 1; k <= 4; ++k) {
        const Hint squeeze = level()->shownHint();
        ASSERT_EQ(squeeze.kind, HintKind::Tap) << "pimple " << k;
        down(squeeze.a);
        frames(1);
        up(squeeze.a);
        seconds(2.5);
    }
    EXPECT_EQ(level()->currentStage(), 5);
    EXPECT_EQ(stagesSeen(), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
