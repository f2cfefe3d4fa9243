// The JNI backend on a real Java VM: lookups that fail, Java methods that
// throw, strings, threads without a Java environment, and the VM hand-over.
#include <array>
#include <thread>

#include <gtest/gtest.h>

#include "ads/jni/java_vm.h"
#include "ads/jni/jni_bridge.h"
#include "tests/ads/java_ad_service.h"
#include "tests/ads/jvm_environment.h"

namespace {

using ads_test::JvmEnvironment;

constexpr const char* kAdService = "com/sdk/quillop/QuillopVantor";

class JniBridgeTest : public ads_test::JvmTest {
protected:
    void SetUp() override {
        ads::setJavaVM(JvmEnvironment::vm());
        ads_test::resetJavaAdService();
    }
    void TearDown() override {
        // The reset comes before the base class check, so a warning or exception caused by the
        // reset itself is caught too.
        ads_test::resetJavaAdService();
        JvmTest::TearDown();
    }
    ads::JniBridge bridge;
};

// The checks after each test would not catch a leaked exception or a JNI
// misuse if the VM's warnings did not reach the capture.
TEST_F(JniBridgeTest, CaptureSeesTheVmWarningAboutAnUncheckedCall) {
    JNIEnv* env = JvmEnvironment::env();
    jclass owner = env->FindClass(kAdService);
    ASSERT_NE(owner, nullptr);
    jmethodID method = env->GetStaticMethodID(owner, "moreApps", "()V");
    ASSERT_NE(method, nullptr);
    env->CallStaticVoidMethod(owner, method);
    jclass again = env->FindClass(kAdService);  // on purpose without checking for an exception first
    env->ExceptionClear();
    env->DeleteLocalRef(again);
    env->DeleteLocalRef(owner);
    // Taking the output also empties the capture. Without that, the check in JvmTest::TearDown
    // would find this deliberate warning and fail the test.
    EXPECT_NE(JvmEnvironment::takeOutput().find("WARNING"), std::string::npos);
}

// One lookup that must fail. The name field only labels the test; the other three go to the
// bridge.
struct Lookup {
    const char* name;
    const char* className;
    const char* method;
    const char* signature;
};

void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.className << '.' << lookup.method << lookup.signature;
}

class MissingLookup : public JniBridgeTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(MissingLookup, VoidCallIsNotMadeAndLeavesNoException) {
    const Lookup lookup = GetParam();
    // The same single argument is passed for every signature, even those that take none, because
    // the lookup fails before an argument could matter.
    const std::array<int, 1> args = {1};
    EXPECT_FALSE(bridge.callStaticVoid(lookup.className, lookup.method, lookup.signature, args));
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_EQ(ads_test::takeJavaCalls(), "");
}

TEST_P(MissingLookup, StringCallHasNoReplyAndLeavesNoException) {
    const Lookup lookup = GetParam();
    // No value at all means the method was not called; a method that was called but gave no text
    // reads as an empty string.
    EXPECT_EQ(bridge.callStaticString(lookup.className, lookup.method, lookup.signature), std::nullopt);
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_EQ(ads_test::takeJavaCalls(), "");
}

// Each row has one thing wrong. JNI matches the whole signature, so bannerHeight with an int
// return type is not found although a method of that name exists. The first field becomes the end
// of the test's name and must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    JniBridge, MissingLookup,
    ::testing::Values(Lookup{"MissingClass", "com/sdk/quillop/NoSuchService", "isIconLoaded", "()Ljava/lang/String;"},
                      Lookup{"MissingMethod", kAdService, "noSuchMethod", "()V"},
                      // right names, wrong signatures
                      Lookup{"WrongReturnType", kAdService, "bannerHeight", "()I"},
                      Lookup{"WrongArgumentType", kAdService, "showRectangleBanner", "(J)V"}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

TEST_F(JniBridgeTest, VoidCallPassesIntArgumentsInOrder) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would give a wider type.
    const std::array<int, 4> args = {-3, 0, 2147483647, -2147483647 - 1};
    EXPECT_TRUE(bridge.callStaticVoid(kAdService, "showIconAd", "(IIII)V", args));
    EXPECT_EQ(ads_test::takeJavaCalls(), "showIconAd(-3,0,2147483647,-2147483648)");
}

TEST_F(JniBridgeTest, StringReplyArrivesAsUtf8) {
    // JNI hands out modified UTF-8, which matches ordinary UTF-8 for these characters. It differs
    // for the zero character and for those beyond the 16-bit range, such as emoji.
    ads_test::setJavaReply("setIconReply", "Grüße, 医生");
    EXPECT_EQ(bridge.callStaticString(kAdService, "isIconLoaded", "()Ljava/lang/String;"), "Grüße, 医生");
}

TEST_F(JniBridgeTest, NullStringReadsAsEmptyText) {
    ads_test::setJavaReply("setBannerReply", nullptr);
    EXPECT_EQ(bridge.callStaticString(kAdService, "bannerHeight", "()Ljava/lang/String;"), "");
}

TEST_F(JniBridgeTest, JavaExceptionIsClearedAfterTheCall) {
    ads_test::setJavaThrowing(true);
    // With a reply of YES prepared, the empty result below can only come from the exception.
    ads_test::setJavaReply("setAlertReply", "YES");
    const std::array<int, 1> args = {1};
    // The methods were found and called, so the calls count as made.
    EXPECT_TRUE(bridge.callStaticVoid(kAdService, "showRectangleBanner", "(I)V", args));
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_EQ(bridge.callStaticString(kAdService, "isAlertLoaded", "()Ljava/lang/String;"), "");
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_EQ(ads_test::takeJavaCalls(), "showRectangleBanner(1);isAlertLoaded()");
}

// Without its local references released, a few dozen calls overflow the
// frame's capacity and -Xcheck:jni warns.
TEST_F(JniBridgeTest, RepeatedCallsLeaveNoLocalReferences) {
    ads_test::setJavaReply("setBannerReply", "50");
    // The rounds mix calls that succeed with a missing method and a missing class, so the early
    // exits are covered as well. The verdict falls in JvmTest::TearDown, which looks for the VM's
    // warning.
    for (int i = 0; i < 100; ++i) {
        bridge.callStaticVoid(kAdService, "moreApps", "()V", {});
        bridge.callStaticString(kAdService, "bannerHeight", "()Ljava/lang/String;");
        bridge.callStaticVoid(kAdService, "noSuchMethod", "()V", {});
        bridge.callStaticString("com/sdk/quillop/NoSuchService", "bannerHeight", "()Ljava/lang/String;");
    }
    ads_test::takeJavaCalls();
}

TEST_F(JniBridgeTest, ThreadWithoutJavaEnvironmentCallsNothing) {
    // Both results start with values the test rejects, so it cannot pass if the thread leaves them
    // unchanged. A new native thread is not attached to the VM, and the join ends it before the
    // results are read.
    bool voidCalled = true;
    std::optional<std::string> reply = "unset";
    std::thread([&] {
        voidCalled = bridge.callStaticVoid(kAdService, "moreApps", "()V", {});
        reply = bridge.callStaticString(kAdService, "isIconLoaded", "()Ljava/lang/String;");
    }).join();
    EXPECT_FALSE(voidCalled);
    EXPECT_EQ(reply, std::nullopt);
    EXPECT_EQ(ads_test::takeJavaCalls(), "");
}

TEST_F(JniBridgeTest, NoVmCallsNothing) {
    ads::setJavaVM(nullptr);
    EXPECT_FALSE(bridge.callStaticVoid(kAdService, "moreApps", "()V", {}));
    EXPECT_EQ(bridge.callStaticString(kAdService, "isIconLoaded", "()Ljava/lang/String;"), std::nullopt);
    // The record can still be read because the helpers use JvmEnvironment's own pointer, not the
    // one set to null above.
    EXPECT_EQ(ads_test::takeJavaCalls(), "");
}

TEST_F(JniBridgeTest, LoadingTheLibraryKeepsTheVm) {
    ads::setJavaVM(nullptr);
    // Called by hand in the way the VM does on loading a native library. The VM pointer must then
    // be in place, which the bridge call below confirms.
    EXPECT_EQ(JNI_OnLoad(JvmEnvironment::vm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(ads::javaVM(), JvmEnvironment::vm());
    EXPECT_TRUE(bridge.callStaticVoid(kAdService, "moreApps", "()V", {}));
    EXPECT_EQ(ads_test::takeJavaCalls(), "moreApps()");
}

}  // namespace
