// Bar progress timers: which part of the image shows for each fill direction.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/progress_timer.h"
#include "test_support.h"

namespace {

using namespace engine;

// Checks which part of a 100 × 20 test image a progress bar shows and what it draws for it.
// BarFill runs a table of fill cases against visibleRect without drawing a frame, Bar covers size
// and percentage, and BarDrawing steps real frames and inspects the recorded quads. Each fixture
// writes bar.png into its own asset root before the test body creates a sprite from it.
struct FillCase {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    // The midpoint, in fractions of the image, is where the fill grows from. The rate picks the
    // axis that follows the percentage: 1 shrinks with it, 0 stays at full length.
    Vec2 midpoint, rate;
    float percent;
    Rect visible;  // in the 100 × 20 image's own space
};

// Makes GoogleTest print the case's name when it fails.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class BarFill : public enginetest::EngineTest, public ::testing::WithParamInterface<FillCase> {
protected:
    // The member assets is built before this body runs, so the asset root is already in place when
    // the image is written.
    BarFill() { assets.addPng("bar.png", 100, 20); }
    enginetest::AssetRoot assets;
};

TEST_P(BarFill, ShowsTheExpectedPartOfTheImage) {
    const FillCase& c = GetParam();
    // The sprite's temporary handle ends with this statement, so the bar has to keep whatever it
    // needs from it.
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    const Rect r = bar->visibleRect();
    EXPECT_NEAR(r.minX(), c.visible.minX(), 1e-4);
    EXPECT_NEAR(r.minY(), c.visible.minY(), 1e-4);
    EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-4);
    EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-4);
}

// The 0.5 lies on the axis that does not change and has no effect on the result there.
const Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottom{0.5f, 0}, kTop{0.5f, 1};
const Vec2 kAcross{1, 0}, kUp{0, 1};

// The visible part starts at midpoint × (full length - shown length). RightToLeft37 shows 37 of
// 100 and starts at 1 × 63 = 63; TopToBottom37 shows 20 × 0.37 = 7.4 and starts at 12.6. With
// midpoint 0 the start stays at 0.
INSTANTIATE_TEST_SUITE_P(
    FourDirections, BarFill,
    ::testing::Values(FillCase{"LeftToRight0", kLeft, kAcross, 0, {0, 0, 0, 20}},
                      FillCase{"LeftToRight37", kLeft, kAcross, 37, {0, 0, 37, 20}},
                      FillCase{"LeftToRight100", kLeft, kAcross, 100, {0, 0, 100, 20}},
                      FillCase{"RightToLeft0", kRight, kAcross, 0, {100, 0, 0, 20}},
                      FillCase{"RightToLeft37", kRight, kAcross, 37, {63, 0, 37, 20}},
                      FillCase{"RightToLeft100", kRight, kAcross, 100, {0, 0, 100, 20}},
                      FillCase{"BottomToTop0", kBottom, kUp, 0, {0, 0, 100, 0}},
                      FillCase{"BottomToTop37", kBottom, kUp, 37, {0, 0, 100, 7.4f}},
                      FillCase{"BottomToTop100", kBottom, kUp, 100, {0, 0, 100, 20}},
                      FillCase{"TopToBottom0", kTop, kUp, 0, {0, 20, 100, 0}},
                      FillCase{"TopToBottom37", kTop, kUp, 37, {0, 12.6f, 100, 7.4f}},
                      FillCase{"TopToBottom100", kTop, kUp, 100, {0, 0, 100, 20}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

class Bar : public enginetest::EngineTest {
protected:
    Bar() { assets.addPng("bar.png", 100, 20); }
    enginetest::AssetRoot assets;
};

TEST_F(Bar, TakesItsSizeFromTheImage) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    EXPECT_EQ(bar->contentSize(), (Size{100, 20}));
    EXPECT_EQ(bar->imageName(), "bar.png");
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(Bar, PercentageIsClampedToTheWholeRange) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    bar->setPercentage(-5);
    EXPECT_EQ(bar->percentage(), 0);
    bar->setPercentage(100.5f);
    EXPECT_EQ(bar->percentage(), 100);
    // A fraction within the range is kept, not rounded. 37.25 has an exact float form, so plain
    // equality is sound.
    bar->setPercentage(37.25f);
    EXPECT_EQ(bar->percentage(), 37.25f);
}

TEST_F(Bar, StepsOfOneAndFiveReachExactlyOneHundred) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    // Each step starts from the value read back, so any loss in storing it would add up. Whole
    // numbers up to 100 are exact in a float.
    for (int step : {1, 5}) {
        bar->setPercentage(0);
        while (bar->percentage() < 100) bar->setPercentage(bar->percentage() + float(step));
        EXPECT_EQ(bar->percentage(), 100.0f) << "steps of " << step;
    }
    // Overshooting steps stop at the top.
    bar->setPercentage(97);
    // 97 + 5 = 102, which is held at 100.
    bar->setPercentage(bar->percentage() + 5);
    EXPECT_EQ(bar->percentage(), 100.0f);
}

class BarDrawing : public enginetest::DrawingTest {
protected:
    BarDrawing() { assets.addPng("bar.png", 100, 20); }
    enginetest::AssetRoot assets;
};

TEST_F(BarDrawing, ZeroShowsNothingAndOneHundredTheWholeImage) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    // With the anchor in the corner and the bar at the origin, image coordinates map directly to
    // screen distances.
    bar->setAnchorPoint({0, 0});
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    scene->addChild(bar.get());
    runtime.step();
    // An empty bar issues no quad at all, not one of zero width.
    EXPECT_TRUE(drawn.quads.empty());
    bar->setPercentage(100);
    runtime.step();
    // ASSERT stops the test here, since quads[0] below would be out of range on an empty list.
    ASSERT_EQ(drawn.quads.size(), 1u);
    const auto& q = drawn.quads[0];
    EXPECT_EQ(q.texture, "bar.png");
    // Screen pixels, y down: the image's bottom-left corner sits at the bottom of the screen.
    EXPECT_FLOAT_EQ(q.corners[0].x, 0);
    // Corner 0 is bottom left and corner 2 top right. The screen is 1024 high and the image 20, so
    // the top edge lies at 1004.
    EXPECT_FLOAT_EQ(q.corners[0].y, 1024);
    EXPECT_FLOAT_EQ(q.corners[2].x, 100);
    EXPECT_FLOAT_EQ(q.corners[2].y, 1004);
    EXPECT_FLOAT_EQ(q.corners[0].u, 0);
    // Texture v also runs downwards, so the bottom edge of the image has v 1 and the top edge v 0.
    EXPECT_FLOAT_EQ(q.corners[0].v, 1);
    EXPECT_FLOAT_EQ(q.corners[2].u, 1);
    EXPECT_FLOAT_EQ(q.corners[2].v, 0);
    bar->setPercentage(37);
    runtime.step();
    ASSERT_EQ(drawn.quads.size(), 1u);
    // Position and u shrink together, to 37 and 0.37: the image is cropped, not squeezed into the
    // shorter bar.
    EXPECT_NEAR(drawn.quads[0].corners[2].x, 37, 1e-4);
    EXPECT_NEAR(drawn.quads[0].corners[2].u, 0.37, 1e-6);
}

}  // namespace
