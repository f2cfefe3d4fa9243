/*
 * Starts the one Java VM the tests share and keeps what it prints. The hook collects the text in a
 * buffer guarded by a mutex, takeOutput empties that buffer, and JvmTest::TearDown searches it for
 * warnings after each test. SetUp must have succeeded before vm() or env() gives anything but
 * null.
 */
#include "tests/ads/jvm_environment.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace ads_test {
namespace {

JavaVM* g_vm = nullptr;
// Belongs to the thread that ran SetUp; JNI does not allow its use on another thread.
JNIEnv* g_env = nullptr;
std::mutex g_outputMutex;
std::string g_output;

// The VM prints through this hook instead of to its own streams.
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
    // Formatting uses up an argument list, so the measuring pass works on a copy and the real pass
    // on the original.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return length;
    // One extra byte for the closing zero: three characters need a buffer of four, and only three
    // are appended to the capture.
    std::vector<char> text(std::size_t(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    {
        std::lock_guard lock(g_outputMutex);
        g_output.append(text.data(), std::size_t(length));
    }
    std::fputs(text.data(), stream ? stream : stderr);
    return length;
}

}  // namespace

JvmEnvironment::JvmEnvironment(std::string classPath) : classPath_(std::move(classPath)) {}

void JvmEnvironment::SetUp() {
    std::string classPathOption = "-Djava.class.path=" + classPath_;
    std::vector<JavaVMOption> options(3);
    options[0].optionString = classPathOption.data();
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureOutput);

    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = jint(options.size());
    init.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped silently.
    init.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, &env, &init), JNI_OK);
    g_env = static_cast<JNIEnv*>(env);
}

void JvmEnvironment::TearDown() {
    if (g_vm) g_vm->DestroyJavaVM();
    g_vm = nullptr;
    g_env = nullptr;
}

JavaVM* JvmEnvironment::vm() { return g_vm; }

JNIEnv* JvmEnvironment::env() { return g_env; }

std::string JvmEnvironment::takeOutput() {
    std::lock_guard lock(g_outputMutex);
    return std::exchange(g_output, {});
}

void JvmTest::TearDown() {
    JNIEnv* env = JvmEnvironment::env();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
    // Cleared even after the failure is reported, so the exception does not carry over into the
    // next test.
    env->ExceptionClear();
    const std::string output = JvmEnvironment::takeOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the Java VM warned:\n" << output;
}

}  // namespace ads_test
