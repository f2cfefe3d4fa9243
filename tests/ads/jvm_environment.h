// One Java VM per test process, created with -Xcheck:jni and with all of
// its console output captured, so a test can fail on any JNI warning.
#pragma once
#include <string>

#include <gtest/gtest.h>
#include <jni.h>

namespace ads_test {

class JvmEnvironment : public ::testing::Environment {
public:
    // `classPath` may be empty: a VM without the ad service classes.
    explicit JvmEnvironment(std::string classPath);
    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    static JNIEnv* env();
    // Everything the VM printed since the last take.
    static std::string takeOutput();

private:
    std::string classPath_;
};

// Fails the running test if the VM printed a warning or a Java exception is
// left pending; checked after every test.
class JvmTest : public ::testing::Test {
protected:
    void TearDown() override;
};

}  // namespace ads_test
