// Quillop on a Java VM that has no ad service class at all, as on a host
// app built without it: every operation comes to nothing, quietly.
#include <vector>

#include <gtest/gtest.h>

#include "ads/Quillop.h"
#include "ads/jni/java_vm.h"
#include "ads/jni/jni_bridge.h"
#include "engine/trace.h"
#include "tests/ads/jvm_environment.h"
#include "tests/ads/every_operation.h"

namespace {

using ads_test::JvmEnvironment;

class QuillopWithoutServiceTest : public ads_test::JvmTest {
protected:
    void SetUp() override {
        ads::setJavaVM(JvmEnvironment::vm());
        Quillop::setBridge(&bridge);
        engine::Trace::setSink([this](const nlohmann::ordered_json& e) { events.push_back(e); });
    }
    void TearDown() override {
        Quillop::setBridge(nullptr);
        engine::Trace::setSink(nullptr);
        JvmTest::TearDown();
    }
    ads::JniBridge bridge;
    std::vector<nlohmann::ordered_json> events;
};

TEST_F(QuillopWithoutServiceTest, QueriesAnswerNothingLoaded) {
    EXPECT_FALSE(Quillop::isIconADLoaded());
    EXPECT_FALSE(Quillop::isOverlayADLoaded());
    EXPECT_EQ(Quillop::getBannerHeight(), 0);
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_TRUE(events.empty());
}

TEST_F(QuillopWithoutServiceTest, ShowAndHideCallsAreNotMade) {
    ads_test::callEveryOperation();
    EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
    EXPECT_TRUE(events.empty());
}

}  // namespace
