// Test entry for the JNI tests: the Java VM is created once for the process
// with the class path this executable was built for.
#include <gtest/gtest.h>

#include "tests/ads/jvm_environment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ads_test::JvmEnvironment(JVM_CLASS_PATH));
    return RUN_ALL_TESTS();
}
