// Quillop over the real JNI bridge, against the stand-in Java ad service:
// what Java receives, how its replies are read, and Java calling the
// rewarded-video entry points.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "ads/Quillop.h"
#include "ads/jni/java_vm.h"
#include "ads/jni/jni_bridge.h"
#include "ads/quillop_entry_points.h"
#include "engine/trace.h"
#include "tests/ads/java_ad_service.h"
#include "tests/ads/jvm_environment.h"
#include "tests/ads/every_operation.h"

namespace {

using ads_test::JvmEnvironment;

class QuillopJniTest : public ads_test::JvmTest {
protected:
    void SetUp() override {
        ads::setJavaVM(JvmEnvironment::vm());
        Quillop::setBridge(&bridge);
        // A portrait phone with the exact-fit design resolution.
        Quillop::setScreenMetrics([] { return ads::ScreenMetrics{1080, 1920, 768, 1024, 1080.0f / 768, 1920.0f / 1024}; });
        ads_test::resetJavaAdService();
    }
    void TearDown() override {
        // Quillop was given the address of this fixture's bridge, and a trace sink may refer to
        // locals of the finished test. All are detached before the fixture goes away, and the base
        // class check runs last so that it covers this cleanup too.
        Quillop::setBridge(nullptr);
        Quillop::setScreenMetrics(nullptr);
        engine::Trace::setSink(nullptr);
        ads_test::resetJavaAdService();
        JvmTest::TearDown();
    }
    ads::JniBridge bridge;
};

// One reply text and whether it must count as loaded; the name ends up in the test's name.
struct QueryCase {
    const char* name;
    const char* reply;  // null: Java returns a null String
    bool loaded;
};

// The brackets make blanks visible, as in [YES ]. A null pointer is replaced by a word because it
// must not be streamed as a C string.
void PrintTo(const QueryCase& c, std::ostream* out) { *out << '[' << (c.reply ? c.reply : "null") << ']'; }

class YesReply : public QuillopJniTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(YesReply, IconAndOverlayAreLoadedOnlyOnExactlyYes) {
    // Both queries get the same reply, since the same rule must hold for each. The recorded calls
    // then show that each one asked Java exactly once, through its own method.
    ads_test::setJavaReply("setIconReply", GetParam().reply);
    ads_test::setJavaReply("setAlertReply", GetParam().reply);
    EXPECT_EQ(Quillop::isIconADLoaded(), GetParam().loaded);
    EXPECT_EQ(Quillop::isOverlayADLoaded(), GetParam().loaded);
    EXPECT_EQ(ads_test::takeJavaCalls(), "isIconLoaded();isAlertLoaded()");
}

// Works for any case type with a name field, so both suites below can share it.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Quillop, YesReply,
                         ::testing::Values(QueryCase{"Yes", "YES", true}, QueryCase{"Empty", "", false},
                                           QueryCase{"No", "NO", false}, QueryCase{"LowerCase", "yes", false},
                                           QueryCase{"TrailingBlank", "YES ", false},
                                           QueryCase{"Longer", "YESS", false}, QueryCase{"Null", nullptr, false}),
                         caseName<QueryCase>);

// A banner reply and the height it must give, with null again standing for a null Java String.
struct HeightCase {
    const char* name;
    const char* reply;
    int height;
};

void PrintTo(const HeightCase& c, std::ostream* out) { *out << '[' << (c.reply ? c.reply : "null") << ']'; }

class BannerHeightReply : public QuillopJniTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BannerHeightReply, IsReadAsADecimalNumberAtTheStart) {
    ads_test::setJavaReply("setBannerReply", GetParam().reply);
    EXPECT_EQ(Quillop::getBannerHeight(), GetParam().height);
    EXPECT_EQ(ads_test::takeJavaCalls(), "bannerHeight()");
}

// Reading skips leading blanks and stops at the first character that is no digit, so a reply of
// 50px gives 50. Numbers too large or too small for an int end at its limits. The full-width
// digits are multi-byte characters in UTF-8 and not ASCII digits, so nothing is read and the
// result is 0.
INSTANTIATE_TEST_SUITE_P(Quillop, BannerHeightReply,
                         ::testing::Values(HeightCase{"Digits", "50", 50}, HeightCase{"BlankAndUnit", " 50px", 50},
                                           HeightCase{"Empty", "", 0}, HeightCase{"LetterFirst", "x50", 0},
                                           HeightCase{"Negative", "-7", -7},
                                           HeightCase{"TooLarge", "99999999999", INT_MAX},
                                           HeightCase{"TooSmall", "-99999999999", INT_MIN},
                                           HeightCase{"FullWidthDigits", "１５０", 0},
                                           HeightCase{"Null", nullptr, 0}),
                         caseName<HeightCase>);

TEST_F(QuillopJniTest, IconAdGetsItsPixelRectangle) {
    Quillop::showIconAd(100, 100, 90, 80);
    // The scales are 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875. Left is (100 - 45) * 1.40625 =
    // 77.3, top is 1920 - (100 + 40) * 1.875 = 1657.5, and the size is 126.6 by 150. Fractions are
    // cut off, not rounded.
    EXPECT_EQ(ads_test::takeJavaCalls(), "showIconAd(77,1657,126,150)");
}

TEST_F(QuillopJniTest, HidingTheIconAdSendsAZeroSizedRectangle) {
    Quillop::hideIconAd();
    // The rectangle of a zero-sized icon at the design origin: the bottom
    // left corner of the screen.
    EXPECT_EQ(ads_test::takeJavaCalls(), "showIconAd(0,1920,0,0)");
}

TEST_F(QuillopJniTest, EachOperationCallsItsJavaMethod) {
    ads_test::callEveryPlainOperation();
    // The text follows the call order in callEveryPlainOperation, so a new or moved operation
    // there must be matched here. Several Java names differ from the C++ ones, and POPUP arrives
    // as 1.
    EXPECT_EQ(ads_test::takeJavaCalls(),
              "ShowAlertAD();moreApps();RewardVideoAD();bannerAdTop();bannerAdBottom();hideBanner();"
              "interstitialAd();showRectangleBanner(1);rectangleBannerHide()");
}

TEST_F(QuillopJniTest, TraceRecordsTheValuesSentToJava) {
    std::vector<nlohmann::ordered_json> events;
    // The sink keeps a reference to the local vector and is taken out in TearDown.
    engine::Trace::setSink([&](const nlohmann::ordered_json& e) { events.push_back(e); });
    Quillop::showIconAd(100, 100, 90, 80);
    Quillop::showRectangleBanner(Quillop::POPUP);
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(events.size(), 2u);
    // These are the converted pixels, not the design units 100, 100, 90 and 80 passed in.
    EXPECT_EQ(events[0]["args"], nlohmann::ordered_json::parse("[77,1657,126,150]"));
    EXPECT_EQ(events[1]["java"], "showRectangleBanner");
    EXPECT_EQ(events[1]["args"], nlohmann::ordered_json::parse("[1]"));
    ads_test::takeJavaCalls();
}

TEST_F(QuillopJniTest, ThrowingAdServiceReadsAsNothingLoaded) {
    // Replies that would normally read as loaded and as 50 are prepared first, so the false and
    // the 0 below must come from the exception.
    ads_test::setJavaReply("setIconReply", "YES");
    ads_test::setJavaReply("setBannerReply", "50");
    ads_test::setJavaThrowing(true);
    EXPECT_FALSE(Quillop::isIconADLoaded());
    EXPECT_EQ(Quillop::getBannerHeight(), 0);
    Quillop::showBannerAdsTop();
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    ads_test::setJavaThrowing(false);
    EXPECT_EQ(ads_test::takeJavaCalls(), "isIconLoaded();bannerHeight();bannerAdTop()");
}

// Counts the events the rewarded-video entry points hand on.
struct CountingListener final : QuillopRewardListener {
    // One counter for each event, so an event delivered to the wrong method shows up as a wrong
    // pair of counts.
    int loaded = 0, failed = 0, earned = 0;
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
};

class RewardEntryPointsTest : public QuillopJniTest {
protected:
    // Runs once before the first test of this suite. The binding belongs to the Java class, so it
    // need not be repeated for each test.
    static void SetUpTestSuite() {
        // The entry points live in this executable, where the VM does not
        // look for native methods, so they are bound explicitly.
        JNIEnv* env = JvmEnvironment::env();
        jclass rewarded = env->FindClass("com/sdk/quillop/QuillopRewardedAdmob");
        ASSERT_NE(rewarded, nullptr);
        const JNINativeMethod natives[] = {
            {const_cast<char*>("QuillopOnRewardADLoaded"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardADLoaded)},
            {const_cast<char*>("QuillopOnRewardAdFailedToLoad"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardAdFailedToLoad)},
            {const_cast<char*>("QuillopOnUserEarnedReward"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnUserEarnedReward)},
        };
        // The count must match the array above. Registration fails if a name or signature has no
        // native method in the Java class.
        EXPECT_EQ(env->RegisterNatives(rewarded, natives, 3), JNI_OK);
        env->DeleteLocalRef(rewarded);
    }

    void TearDown() override {
        // The tests register the address of a local listener, so the registration must be gone
        // before a later test can deliver an event.
        Quillop::removeQuillopRewardListener();
        QuillopJniTest::TearDown();
    }

    // Java calls the native method from one of its own methods.
    static void deliver(const char* javaMethod) {
        JNIEnv* env = JvmEnvironment::env();
        jclass rewarded = env->FindClass("com/sdk/quillop/QuillopRewardedAdmob");
        // A failed assertion here leaves only this helper; the calling test carries on and fails
        // in the end.
        ASSERT_NE(rewarded, nullptr);
        jmethodID method = env->GetStaticMethodID(rewarded, javaMethod, "()V");
        ASSERT_NE(method, nullptr);
        env->CallStaticVoidMethod(rewarded, method);
        EXPECT_FALSE(env->ExceptionCheck()) << javaMethod;
        // Clears what the check above reported, so that the remaining JNI calls can go ahead.
        env->ExceptionClear();
        env->DeleteLocalRef(rewarded);
    }
};

TEST_F(RewardEntryPointsTest, JavaReachesTheRegisteredListener) {
    CountingListener listener;
    Quillop::setQuillopRewardListener(&listener);
    deliver("deliverRewardAdLoaded");
    deliver("deliverUserEarnedReward");
    // Delivered twice while the others come once, so the test also shows that repeated events are
    // counted one by one.
    deliver("deliverUserEarnedReward");
    deliver("deliverRewardAdFailedToLoad");
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.earned, 2);
}

TEST_F(RewardEntryPointsTest, WithoutListenerJavaCallsComeToNothing) {
    CountingListener listener;
    // Registered first and then removed, so the zero counts show that removal works and not merely
    // that nothing was ever set.
    Quillop::setQuillopRewardListener(&listener);
    Quillop::removeQuillopRewardListener();
    deliver("deliverRewardAdLoaded");
    deliver("deliverRewardAdFailedToLoad");
    deliver("deliverUserEarnedReward");
    EXPECT_EQ(quillopRewardListener, nullptr);
    // The sum is enough because the counters only go up: it is zero only if all three are.
    EXPECT_EQ(listener.loaded + listener.failed + listener.earned, 0);
}

}  // namespace
