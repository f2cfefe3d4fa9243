// The looping previews on the level tiles: each loop's key moments, the
// X-ray window travelling with its scanner, and loops going on while the
// page is turned away.
#include <gtest/gtest.h>

#include "engine/clipping_node.h"
#include "tests/screens/menu_fixture.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Checks the looping animations on the level tiles by moving time to chosen moments and comparing
// pictures, visibility, opacity and places. SetUp() opens the level screen and notes the
// director's time; until() turns a moment counted from there into the wait still left, so its
// calls must go forward in time. Sprites are looked up by picture name at the start of a test,
// before an animation swaps the picture, and the pointers are kept from then on.
class LevelPreviews : public MenuFixture {
protected:
    void SetUp() override {
        openScreen("LevelScreen");
        start_ = engine::Director::instance().time();
    }
    // Runs on to `t` seconds after the screen was created.
    void until(double t) { seconds(t - (engine::Director::instance().time() - start_)); }
    // Tiles count from 1, but the matches for their shared frame picture count from 0.
    Sprite* tile(int n) { return sprite("MVR_010421LSFrameShd.png", n - 1); }
    // Searches only below the given tile; nth picks among sprites with the same picture. A node
    // that is no sprite comes back as null, which the tests' ASSERT_TRUE stops on.
    Sprite* in(int n, const std::string& image, int nth = 0) {
        return dynamic_cast<Sprite*>(find(tile(n), image, nth));
    }

private:
    double start_ = 0;
};

void expectAt(Node* node, Vec2 at, float within = 0.5f) {
    EXPECT_NEAR(node->position().x, at.x, within);
    EXPECT_NEAR(node->position().y, at.y, within);
}

TEST_F(LevelPreviews, TweezersLiftTheGlassIntoTheTrayAndStartAgain) {
    Sprite* tweezers = in(1, "MVR_010421LSL1Twizzer1.png");
    Sprite* cutA = in(1, "MVR_010421LSL1CutF.png", 0);
    Sprite* cutB = in(1, "MVR_010421LSL1CutF.png", 1);
    Sprite* glassA = in(1, "MVR_010421LSL1GlassTray.png", 0);
    Sprite* glassB = in(1, "MVR_010421LSL1GlassTray.png", 1);
    ASSERT_TRUE(tweezers && cutA && cutB && glassA && glassB);
    EXPECT_FALSE(glassA->isVisible() || glassB->isVisible());
    until(0.6);
    EXPECT_FALSE(cutB->isVisible());
    EXPECT_EQ(tweezers->imageName(), "MVR_010421LSL1Twizzer2.png");
    until(3.0);
    EXPECT_FALSE(cutA->isVisible() || cutB->isVisible());
    EXPECT_TRUE(glassA->isVisible() && glassB->isVisible());
    EXPECT_EQ(tweezers->imageName(), "MVR_010421LSL1Twizzer1.png");
    // By 4.6 s the tile is back in its first state; cut B gone again at 5.6 s shows that the loop
    // runs on instead of only resetting.
    until(4.6);
    EXPECT_TRUE(cutA->isVisible() && cutB->isVisible());
    EXPECT_FALSE(glassA->isVisible() || glassB->isVisible());
    expectAt(tweezers, {214, 62});
    until(5.6);  // the second cycle
    EXPECT_FALSE(cutB->isVisible());
}

TEST_F(LevelPreviews, TheHammerKnocksTheBoltInAndBothGoBack) {
    Sprite* bolt = in(2, "MVR_010421LSL2BoltAn1.png");
    Sprite* hammer = in(2, "MVR_010421LSL2Hammer.png");
    ASSERT_TRUE(bolt && hammer);
    EXPECT_EQ(bolt->rotation(), 30);
    until(0.6);
    expectAt(bolt, {162, 177});
    until(6.5);
    EXPECT_EQ(bolt->imageName(), "MVR_010421LSL2BoltAn7.png");
    expectAt(hammer, {77, 206});
    EXPECT_NEAR(hammer->rotation(), 0, 0.5);
    // Between 6.5 and 6.9 s the bolt goes back from its last picture to its first and to its
    // starting place, ready for the next hop.
    until(6.9);
    EXPECT_EQ(bolt->imageName(), "MVR_010421LSL2BoltAn1.png");
    expectAt(bolt, {194, 117});
    until(9.1);  // the second hop has landed
    expectAt(bolt, {162, 177});
}

TEST_F(LevelPreviews, TheXrayWindowTravelsWithTheScanner) {
    // The clip node has no picture to search by, so it is taken by its place as the tile's third
    // child.
    auto* window = dynamic_cast<engine::ClippingNode*>(tile(3)->children().at(2).get());
    ASSERT_TRUE(window);
    Sprite* front = in(3, "MVR_010421LSL3XrayF.png");
    Sprite* back = in(3, "MVR_010421LSL3XrayB.png");
    ASSERT_TRUE(front && back && window->stencil());
    EXPECT_EQ(find(window, "MVR_010421LSL3HandSkeleton.png")->position(), (Vec2{0, 0}));
    for (int frame = 0; frame < 12 * 60; ++frame) {
        // The stencil's position is relative to the window, so their sum is its place in the tile,
        // where the scanner is measured too. The gap must stay (141 − 78 − 96, 235 − 54 − 385) =
        // (−33, −204) in every frame.
        const Vec2 offset = window->position() + window->stencil()->position() - front->position();
        ASSERT_NEAR(offset.x, 141 - 78 - 96, 0.01) << frame;
        ASSERT_NEAR(offset.y, 235 - 54 - 385, 0.01) << frame;
        ASSERT_EQ(back->position(), front->position()) << frame;
        frames(1);
    }
    // Two whole cycles bring the scanner back to where it started.
    expectAt(front, {96, 385}, 2);
}

TEST_F(LevelPreviews, TheInjuryNeverReturnsToItsFirstPicture) {
    Sprite* injury = in(4, "MVR_010421LSL4InjuryAn1.png");
    Sprite* scissors = in(4, "MVR_010421LSL4ScissorAn1.png");
    Sprite* plate = in(4, "MVR_010421LSL4Plate.png");
    ASSERT_TRUE(injury && scissors && plate);
    EXPECT_EQ(plate->opacity(), 0);
    until(1.8);
    EXPECT_EQ(injury->imageName(), "MVR_010421LSL4InjuryAn7.png");
    EXPECT_EQ(scissors->imageName(), "MVR_010421LSL4ScissorAn7.png");
    until(2.6);
    EXPECT_EQ(plate->opacity(), 255);
    until(3.6);
    EXPECT_EQ(injury->imageName(), "MVR_010421LSL4InjuryAn8.png");
    EXPECT_EQ(plate->opacity(), 0);
    expectAt(plate, {195, 65});
    EXPECT_EQ(plate->rotation(), 23);
    until(5.3);
    EXPECT_EQ(injury->imageName(), "MVR_010421LSL4InjuryAn14.png");
    EXPECT_EQ(scissors->imageName(), "MVR_010421LSL4ScissorAn1.png");
    until(7.3);  // the second cycle, before its frames
    EXPECT_EQ(injury->imageName(), "MVR_010421LSL4InjuryAn14.png");
    // The injury holds picture 14 into the second cycle and then goes on with picture 2, so
    // picture 1 belongs to the first run alone.
    until(7.6);
    EXPECT_EQ(injury->imageName(), "MVR_010421LSL4InjuryAn2.png");
}

TEST_F(LevelPreviews, IcePackAndCreamClearTheNailAndItComesBack) {
    Sprite* rash = in(5, "MVR_010421LSL5Rasi.png");
    Sprite* redDirt = in(5, "MVR_010421LSL5RedDirt.png");
    Sprite* cream = in(5, "MVR_010421LSL5RasiOff.png");
    ASSERT_TRUE(rash && redDirt && cream);
    until(3.1);
    // The fade may not have quite ended at this moment, so nearly clear is enough. The rash is
    // untouched until the cream comes.
    EXPECT_LT(redDirt->opacity(), 10);
    EXPECT_EQ(rash->opacity(), 255);
    until(4.5);
    EXPECT_EQ(cream->imageName(), "MVR_010421LSL5RasiOn.png");
    until(6.6);
    EXPECT_LT(rash->opacity(), 10);
    until(7.5);
    EXPECT_EQ(cream->imageName(), "MVR_010421LSL5RasiOff.png");
    until(8.1);
    EXPECT_EQ(rash->opacity(), 255);
    EXPECT_EQ(redDirt->opacity(), 255);
    expectAt(cream, {237, 129});
}

TEST_F(LevelPreviews, TheDropperCleansBothSpotsAndTheTileResets) {
    Sprite* dirtA = in(6, "MVR_010421LSL6RedDirt.png", 0);
    Sprite* dirtB = in(6, "MVR_010421LSL6RedDirt.png", 1);
    Sprite* traySplinterB = in(6, "MVR_010421LSL6WoodTray.png", 1);
    Sprite* bulb = in(6, "MVR_010421LSL6DropperB1.png");
    ASSERT_TRUE(dirtA && dirtB && traySplinterB && bulb);
    EXPECT_EQ(bulb->position(), (Vec2{20, 75}));  // the dropper's centre
    until(3.0);
    EXPECT_TRUE(traySplinterB->isVisible());
    // The spots are cleaned one after the other: A is gone here while B is still whole, and B
    // follows by 7.4 s.
    until(5.9);
    EXPECT_EQ(dirtA->opacity(), 0);
    EXPECT_EQ(dirtB->opacity(), 255);
    until(7.4);
    EXPECT_EQ(dirtB->opacity(), 0);
    until(8.6);
    EXPECT_EQ(dirtA->opacity(), 255);
    EXPECT_EQ(dirtB->opacity(), 255);
    EXPECT_FALSE(traySplinterB->isVisible());
}

TEST_F(LevelPreviews, LoopsGoOnWhileThePageIsTurnedAway) {
    Sprite* cutA = in(1, "MVR_010421LSL1CutF.png", 0);
    Sprite* tweezers = in(1, "MVR_010421LSL1Twizzer1.png");
    ASSERT_TRUE(cutA && tweezers);
    until(1.1);
    tap({668, 200});
    until(2.0);
    // One page is 768 wide, so tile 1 now stands at 215 − 768 = −553, off the screen, while its
    // loop goes on.
    ASSERT_NEAR(tile(1)->position().x, 215 - 768, 0.01);
    until(8.0);  // the second cycle has taken cut A again
    EXPECT_FALSE(cutA->isVisible());
    EXPECT_EQ(tweezers->parent(), tile(1));
    until(9.5);
    expectAt(tweezers, {214, 62});
}

}  // namespace
