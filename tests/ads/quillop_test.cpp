// Quillop over the simulated ad service and with no bridge, seen through
// the run trace, plus the rewarded-video entry points called directly.
#include "ads/Quillop.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ads/quillop_entry_points.h"
#include "ads/simulated/simulated_ad_host.h"
#include "engine/trace.h"
#include "tests/ads/every_operation.h"

namespace {

using Json = nlohmann::ordered_json;

// A Java side that has none of the methods.
struct EmptyJavaSide final : ads::JavaBridge {
    // False tells the caller that no such Java method was found. The missing-methods test relies
    // on this: a call refused here must leave no event in the trace.
    bool callStaticVoid(const char*, const char*, const char*, std::span<const int>) override { return false; }
    std::optional<std::string> callStaticString(const char*, const char*, const char*) override {
        // An empty optional means the method was not found, which differs from a method that
        // answered "NO" or "0".
        return std::nullopt;
    }
};

// Catches the trace in events and lets a test choose the Java side. SetUp installs no bridge, so a
// test that skips useSimulated() runs Quillop with none. Clock, sink, metrics and bridge are
// process-wide settings, not members of an object under test.
class QuillopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clock and sink capture this fixture. They read now and append to events at the moment of
        // the call, so a test can move time on by assigning now.
        engine::Trace::setClock([this] { return now; });
        engine::Trace::setSink([this](const Json& e) { events.push_back(e); });
        // A 1080x1920 screen over a 768x1024 design gives factors of 1.40625 across and 1.875
        // down. The uneven pair would show up a mix-up of the two axes.
        Quillop::setScreenMetrics([] { return ads::ScreenMetrics{1080, 1920, 768, 1024, 1080.0f / 768, 1920.0f / 1024}; });
    }
    // The installed lambdas and the bridge point into this fixture, which is destroyed after the
    // test. Clearing them here keeps the next test from calling into a dead object.
    void TearDown() override {
        Quillop::setBridge(nullptr);
        Quillop::setScreenMetrics(nullptr);
        engine::Trace::setSink(nullptr);
        engine::Trace::setClock(nullptr);
    }
    // Parses the list, builds the host in place and hands Quillop its address. The host lives in
    // the fixture because the bridge is a plain pointer and has to stay valid after this helper
    // returns.
    void useSimulated(const char* list) {
        ads::SimulatedAdList ads;
        ASSERT_EQ(ads::parseSimulatedAdList(list, ads), std::nullopt);
        host.emplace(ads, [this] { return now; });
        Quillop::setBridge(&*host);
    }

    // Shared by the trace clock and the simulated host, so event stamps and banner arrival follow
    // the same seconds.
    double now = 0;
    std::vector<Json> events;
    // Optional because a host can be built only once a list has been parsed, and some tests need
    // none.
    std::optional<ads::SimulatedAdHost> host;
};

// Pairs an operation with the exact text of its event. Comparing text works because ordered_json
// keeps keys in insertion order, so the order of the keys is checked too.
struct OperationCase {
    std::function<void()> call;
    const char* event;
};

TEST_F(QuillopTest, EveryOperationTracesTheJavaCallItMade) {
    useSimulated("icon,overlay,banner=50@0");
    // The icon's rectangle is worked out from its centre, measured from the bottom left. Width is
    // 90 * 1.40625 = 126.56 and height 80 * 1.875 = 150. Left is 140.625 - 63.28 = 77.34 and top
    // is 1920 - 187.5 - 75 = 1657.5. Fractions are dropped, giving 77, 1657, 126, 150. Hiding goes
    // through the same Java method with an empty rectangle at the bottom edge.
    const OperationCase cases[] = {
        {[] { Quillop::isIconADLoaded(); }, R"({"t":0.0,"ev":"ad","java":"isIconLoaded"})"},
        {[] { Quillop::isOverlayADLoaded(); }, R"({"t":0.0,"ev":"ad","java":"isAlertLoaded"})"},
        {[] { Quillop::ShowOverlayAD(); }, R"({"t":0.0,"ev":"ad","java":"ShowAlertAD"})"},
        {[] { Quillop::showMoreApps(); }, R"({"t":0.0,"ev":"ad","java":"moreApps"})"},
        {[] { Quillop::showRewardAds(); }, R"({"t":0.0,"ev":"ad","java":"RewardVideoAD"})"},
        {[] { Quillop::showBannerAdsTop(); }, R"({"t":0.0,"ev":"ad","java":"bannerAdTop"})"},
        {[] { Quillop::showBannerAdsBottom(); }, R"({"t":0.0,"ev":"ad","java":"bannerAdBottom"})"},
        {[] { Quillop::hideBannerAds(); }, R"({"t":0.0,"ev":"ad","java":"hideBanner"})"},
        {[] { Quillop::getBannerHeight(); }, R"({"t":0.0,"ev":"ad","java":"bannerHeight"})"},
        {[] { Quillop::showInterstitialAds(); }, R"({"t":0.0,"ev":"ad","java":"interstitialAd"})"},
        {[] { Quillop::showRectangleBanner(Quillop::POPUP); },
         R"({"t":0.0,"ev":"ad","java":"showRectangleBanner","args":[1]})"},
        {[] { Quillop::hideRectangleBanner(); }, R"({"t":0.0,"ev":"ad","java":"rectangleBannerHide"})"},
        {[] { Quillop::showIconAd(100, 100, 90, 80); },
         R"({"t":0.0,"ev":"ad","java":"showIconAd","args":[77,1657,126,150]})"},
        {[] { Quillop::hideIconAd(); }, R"({"t":0.0,"ev":"ad","java":"showIconAd","args":[0,1920,0,0]})"},
    };
    for (const OperationCase& c : cases) {
        events.clear();
        c.call();
        // Must stop the test on failure, since the next line indexes events[0].
        ASSERT_EQ(events.size(), 1u) << c.event;
        EXPECT_EQ(events[0].dump(), c.event);
    }
}

TEST_F(QuillopTest, AnswersFromTheSimulatedService) {
    useSimulated("icon,banner=90@3");
    EXPECT_TRUE(Quillop::isIconADLoaded());
    EXPECT_FALSE(Quillop::isOverlayADLoaded());
    EXPECT_EQ(Quillop::getBannerHeight(), 0);
    // Arrival time is inclusive: at 0 the height is still 0, at exactly 3 it is 90.
    now = 3;
    EXPECT_EQ(Quillop::getBannerHeight(), 90);
}

TEST_F(QuillopTest, IconRectangleFollowsTheScreenAtCallTime) {
    useSimulated("");
    ads::ScreenMetrics screen{1080, 1920, 768, 1024, 1080.0f / 768, 1920.0f / 1024};
    Quillop::setScreenMetrics([&] { return screen; });
    // The metrics lambda holds screen by reference, so this change comes after installation but
    // before the call. A value cached at installation would give the 1080x1920 rectangle instead.
    screen = {768, 1024, 768, 1024, 1, 1};
    Quillop::showIconAd(100, 100, 90, 80);
    ASSERT_EQ(events.size(), 1u);
    // With factors of 1 the left edge is 100 - 45 = 55 and the top is 1024 - 100 - 40 = 884.
    EXPECT_EQ(events[0]["args"], Json::parse("[55,884,90,80]"));
}

TEST_F(QuillopTest, WithoutScreenMetricsTheIconRectangleIsEmpty) {
    useSimulated("");
    Quillop::setScreenMetrics(nullptr);
    Quillop::showIconAd(100, 100, 90, 80);
    ASSERT_EQ(events.size(), 1u);
    // The Java call is still made without metrics; just its four numbers collapse to zero.
    EXPECT_EQ(events[0]["args"], Json::parse("[0,0,0,0]"));
}

TEST_F(QuillopTest, WithoutBridgeNothingIsCalledAndNothingIsLoaded) {
    ads_test::callEveryOperation();
    EXPECT_FALSE(Quillop::isIconADLoaded());
    EXPECT_FALSE(Quillop::isOverlayADLoaded());
    EXPECT_EQ(Quillop::getBannerHeight(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(QuillopTest, MissingJavaMethodsAreNotTracedAndAnswerNothingLoaded) {
    EmptyJavaSide empty;
    Quillop::setBridge(&empty);
    ads_test::callEveryOperation();
    EXPECT_FALSE(Quillop::isIconADLoaded());
    EXPECT_FALSE(Quillop::isOverlayADLoaded());
    EXPECT_EQ(Quillop::getBannerHeight(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(QuillopTest, TraceIsStampedWithTheGameClock) {
    useSimulated("");
    now = 4.5;
    Quillop::showMoreApps();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["t"], 4.5);
}

// Counts the three callbacks separately, so a callback wired to the wrong entry point shows in the
// totals.
struct CountingListener final : QuillopRewardListener {
    int loaded = 0, failed = 0, earned = 0;
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
};

// Calls the JNI functions as plain C++ functions. The null environment and class are enough here,
// as no Java VM is running.
void callAllEntryPoints() {
    Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardADLoaded(nullptr, nullptr);
    Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardAdFailedToLoad(nullptr, nullptr);
    Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnUserEarnedReward(nullptr, nullptr);
}

TEST(QuillopRewardListenerSlot, StartsEmptyAndEntryPointsDoNothing) {
    // The slot is global, so this holds only while no earlier test leaves a listener behind.
    EXPECT_EQ(quillopRewardListener, nullptr);
    callAllEntryPoints();
}

TEST(QuillopRewardListenerSlot, EntryPointsReachTheLatestListenerUntilRemoved) {
    // Both listeners are locals and the slot keeps a bare pointer, so removal has to come before
    // the end of the test.
    CountingListener first, second;
    Quillop::setQuillopRewardListener(&first);
    Quillop::setQuillopRewardListener(&second);
    EXPECT_EQ(quillopRewardListener, &second);
    callAllEntryPoints();
    Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnUserEarnedReward(nullptr, nullptr);
    Quillop::removeQuillopRewardListener();
    callAllEntryPoints();
    EXPECT_EQ(quillopRewardListener, nullptr);
    EXPECT_EQ(first.loaded + first.failed + first.earned, 0);
    EXPECT_EQ(second.loaded, 1);
    EXPECT_EQ(second.failed, 1);
    // One reward comes from callAllEntryPoints() and one from the direct call. The round after
    // removal adds nothing.
    EXPECT_EQ(second.earned, 2);
}

}  // namespace
