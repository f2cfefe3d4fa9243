#include "ads/icon_rect.h"

#include <gtest/gtest.h>

namespace {

// A portrait phone, design resolution stretched to fit exactly.
constexpr ads::ScreenMetrics kPhone{1080, 1920, 768, 1024, 1080.0f / 768, 1920.0f / 1024};

TEST(IconPixelRect, CentreInDesignUnitsBecomesTopLeftInPixels) {
    // 77.34, 1657.5, 126.56 and 150.0, truncated.
    EXPECT_EQ(ads::iconPixelRect(100, 100, 90, 80, kPhone), (ads::PixelRect{77, 1657, 126, 150}));
    EXPECT_EQ(ads::iconPixelRect(668, 100, 90, 80, kPhone), (ads::PixelRect{876, 1657, 126, 150}));
}

TEST(IconPixelRect, ZeroSizedIconAtTheOriginIsTheBottomLeftCorner) {
    EXPECT_EQ(ads::iconPixelRect(0, 0, 0, 0, kPhone), (ads::PixelRect{0, 1920, 0, 0}));
}

TEST(IconPixelRect, DesignCentredOnALargerScreenIsOffsetByTheMargins) {
    // Same scale both ways: the design area sits centred with 100-pixel margins.
    const ads::ScreenMetrics framed{968, 1224, 768, 1024, 1, 1};
    EXPECT_EQ(ads::iconPixelRect(100, 100, 90, 80, framed), (ads::PixelRect{155, 984, 90, 80}));
}

TEST(IconPixelRect, TruncatesTowardZero) {
    // left = (10 - 45) * 1.40625 = -49.2: toward zero is -49, not -50.
    EXPECT_EQ(ads::iconPixelRect(10, 1020, 90, 80, kPhone).left, -49);
    // top = 1920 - (1020 + 40) * 1.875 = -67.5
    EXPECT_EQ(ads::iconPixelRect(10, 1020, 90, 80, kPhone).top, -67);
}

TEST(IconPixelRect, UnknownScreenGivesZeros) {
    EXPECT_EQ(ads::iconPixelRect(100, 100, 90, 80, ads::ScreenMetrics{}), (ads::PixelRect{0, 0, 0, 0}));
}

}  // namespace
