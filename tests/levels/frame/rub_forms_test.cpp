// The rub units on their own: a few bare nodes and a meter, no level.
#include <gtest/gtest.h>

#include "levels/frame/RubForms.h"

using namespace engine;

namespace {

struct Rub {
    Ptr<Sprite> mark = Sprite::create();
    Ptr<Sprite> stain = Sprite::create();
    Ptr<Sprite> bar = Sprite::create();
    Ptr<ProgressTimer> meter = ProgressTimer::create(bar.get());
};

// The cream of a seam starts at a quarter of its size; 0.0075 a stroke
// brings it to its full size at the 101st stroke, and not before.
TEST(CreamRub, GrowsWithEachStrokeUntilItHasItsFullSizeExactly) {
    Rub rub;
    rub.mark->setScale(0.25f);
    CreamRub cream(rub.mark.get(), rub.meter.get(), 0.0075f, 0.5f);
    int strokes = 0;
    while (!cream.stroke()) {
        ++strokes;
        ASSERT_LT(rub.mark->scale(), 1.0f);
        ASSERT_LT(strokes, 1000);
    }
    EXPECT_EQ(strokes + 1, 101);
    EXPECT_EQ(rub.mark->scale(), 1.0f);
    EXPECT_NEAR(rub.meter->percentage(), 50.5f, 1e-3);
}

// A mark fades by 2 a stroke: from full it is wiped away at the 125th
// stroke (5 left), the swab's stain soaking 2 a stroke.
TEST(SwabWipe, FadesTheMarkAndSoaksTheStainUntilTheMarkIsGone) {
    Rub rub;
    rub.mark->setOpacity(255);
    rub.stain->setOpacity(0);
    SwabWipe wipe(rub.mark.get(), rub.stain.get(), rub.meter.get());
    for (int stroke = 1; stroke < 125; ++stroke) ASSERT_FALSE(wipe.stroke()) << "stroke " << stroke;
    EXPECT_TRUE(wipe.stroke());
    EXPECT_EQ(rub.mark->opacity(), 5);
    EXPECT_EQ(rub.stain->opacity(), 250);
    EXPECT_NEAR(rub.meter->percentage(), 100.0f, 1e-3);
}

TEST(SwabWipe, TheStainStopsFullAndTheMarkAtNothing) {
    Rub rub;
    rub.mark->setOpacity(1);
    rub.stain->setOpacity(254);
    EXPECT_TRUE(SwabWipe(rub.mark.get(), rub.stain.get(), rub.meter.get()).stroke());
    EXPECT_EQ(rub.mark->opacity(), 0);
    EXPECT_EQ(rub.stain->opacity(), 255);
}

}  // namespace
