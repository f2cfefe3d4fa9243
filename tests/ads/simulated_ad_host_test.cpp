/*
 * Asks the simulated ad host directly, through the same static-call interface that a Java bridge
 * offers. A test turns a text list into a host, moves the shared clock if time matters, then
 * compares the reply. Replies are strings, as the Java methods would give them, and an empty
 * optional or false stands for a method that was not found.
 */
#include "ads/simulated/simulated_ad_host.h"

#include <array>

#include <gtest/gtest.h>

namespace {

constexpr const char* kAdService = "com/sdk/quillop/QuillopVantor";
// JNI signature of a method that takes nothing and returns a String.
constexpr const char* kString = "()Ljava/lang/String;";

class SimulatedAdHostTest : public ::testing::Test {
protected:
    // Uses EXPECT because the ASSERT macros need a function returning void. The host's clock
    // captures the fixture, not the host, so returning the host by value leaves the clock valid.
    ads::SimulatedAdHost host(const char* list) {
        ads::SimulatedAdList ads;
        EXPECT_EQ(ads::parseSimulatedAdList(list, ads), std::nullopt);
        return ads::SimulatedAdHost(ads, [this] { return now; });
    }
    double now = 0;
};

TEST_F(SimulatedAdHostTest, NothingListedNothingLoaded) {
    ads::SimulatedAdHost h = host("");
    EXPECT_EQ(h.callStaticString(kAdService, "isIconLoaded", kString), "NO");
    EXPECT_EQ(h.callStaticString(kAdService, "isAlertLoaded", kString), "NO");
    // However late it gets, no banner turns up unless the list names one.
    now = 1000;
    EXPECT_EQ(h.callStaticString(kAdService, "bannerHeight", kString), "0");
}

TEST_F(SimulatedAdHostTest, ListedAdsReportYes) {
    ads::SimulatedAdHost icon = host("icon");
    EXPECT_EQ(icon.callStaticString(kAdService, "isIconLoaded", kString), "YES");
    EXPECT_EQ(icon.callStaticString(kAdService, "isAlertLoaded", kString), "NO");
    // A second host with its own list shows that the two flags are reported independently.
    ads::SimulatedAdHost overlay = host("overlay");
    EXPECT_EQ(overlay.callStaticString(kAdService, "isIconLoaded", kString), "NO");
    EXPECT_EQ(overlay.callStaticString(kAdService, "isAlertLoaded", kString), "YES");
}

TEST_F(SimulatedAdHostTest, BannerHasItsHeightFromItsArrivalTimeOn) {
    ads::SimulatedAdHost h = host("banner=90@2");
    // The values sit just before the arrival, exactly on it and long after: the boundary counts as
    // arrived, and the height then stays.
    now = 1.99;
    EXPECT_EQ(h.callStaticString(kAdService, "bannerHeight", kString), "0");
    now = 2;
    EXPECT_EQ(h.callStaticString(kAdService, "bannerHeight", kString), "90");
    now = 60;
    EXPECT_EQ(h.callStaticString(kAdService, "bannerHeight", kString), "90");
}

TEST_F(SimulatedAdHostTest, AnswersTheVoidMethodsWithTheirSignatures) {
    ads::SimulatedAdHost h = host("");
    // Named arrays, because the call takes a span, which refers to the numbers without owning
    // them.
    const std::array<int, 1> one = {1};
    const std::array<int, 4> four = {77, 1657, 126, 150};
    for (const char* method : {"ShowAlertAD", "moreApps", "RewardVideoAD", "bannerAdTop", "bannerAdBottom",
                               "hideBanner", "interstitialAd", "rectangleBannerHide"}) {
        EXPECT_TRUE(h.callStaticVoid(kAdService, method, "()V", {})) << method;
    }
    // "(I)V" means one int and "(IIII)V" four, so the arrays match their signatures in length.
    EXPECT_TRUE(h.callStaticVoid(kAdService, "showRectangleBanner", "(I)V", one));
    EXPECT_TRUE(h.callStaticVoid(kAdService, "showIconAd", "(IIII)V", four));
}

TEST_F(SimulatedAdHostTest, UnknownClassMethodOrSignatureIsNotFound) {
    // Everything is loaded here, so a refusal can come only from the name or signature, not from
    // an absent ad.
    ads::SimulatedAdHost h = host("icon,overlay,banner=50@0");
    EXPECT_FALSE(h.callStaticVoid("com/sdk/quillop/Other", "moreApps", "()V", {}));
    EXPECT_FALSE(h.callStaticVoid(kAdService, "moreGames", "()V", {}));
    EXPECT_FALSE(h.callStaticVoid(kAdService, "showRectangleBanner", "()V", {}));
    // The name exists, but as a method returning a string. The last check does the reverse and
    // asks the void moreApps for a string.
    EXPECT_FALSE(h.callStaticVoid(kAdService, "isIconLoaded", "()V", {}));
    EXPECT_EQ(h.callStaticString("com/sdk/quillop/Other", "isIconLoaded", kString), std::nullopt);
    EXPECT_EQ(h.callStaticString(kAdService, "isIconLoaded", "()V"), std::nullopt);
    EXPECT_EQ(h.callStaticString(kAdService, "moreApps", kString), std::nullopt);
}

}  // namespace
