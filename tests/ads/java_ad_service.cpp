#include "tests/ads/java_ad_service.h"

#include <gtest/gtest.h>

#include "tests/ads/jvm_environment.h"

namespace ads_test {
namespace {

constexpr const char* kAdService = "com/sdk/quillop/QuillopVantor";

// Finds a static method of the stand-in; the caller deletes the class ref.
jmethodID findMethod(JNIEnv* env, jclass& owner, const char* name, const char* signature) {
    // Written before the method lookup, so the caller may hold a class reference even when the
    // returned method is null.
    owner = env->FindClass(kAdService);
    if (!owner) return nullptr;
    return env->GetStaticMethodID(owner, name, signature);
}

void failOnException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    // Cleared here because most JNI functions must not be called while an exception is pending.
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

}  // namespace

std::string takeJavaCalls() {
    JNIEnv* env = JvmEnvironment::env();
    jclass owner = nullptr;
    jmethodID method = findMethod(env, owner, "takeCalls", "()Ljava/lang/String;");
    failOnException(env, "takeCalls lookup");
    std::string calls;
    if (method) {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(owner, method));
        failOnException(env, "takeCalls");
        if (text) {
            const char* chars = env->GetStringUTFChars(text, nullptr);
            // Copied into the string before the release, after which the characters may no longer
            // be read.
            calls = chars;
            env->ReleaseStringUTFChars(text, chars);
            env->DeleteLocalRef(text);
        }
    }
    if (owner) env->DeleteLocalRef(owner);
    return calls;
}

void setJavaReply(const char* setter, const char* reply) {
    JNIEnv* env = JvmEnvironment::env();
    jclass owner = nullptr;
    jmethodID method = findMethod(env, owner, setter, "(Ljava/lang/String;)V");
    failOnException(env, setter);
    if (method) {
        // A null reply is passed on as a Java null, which is different from an empty string.
        jstring text = reply ? env->NewStringUTF(reply) : nullptr;
        failOnException(env, "NewStringUTF");
        env->CallStaticVoidMethod(owner, method, text);
        failOnException(env, setter);
        if (text) env->DeleteLocalRef(text);
    }
    if (owner) env->DeleteLocalRef(owner);
}

void setJavaThrowing(bool on) {
    JNIEnv* env = JvmEnvironment::env();
    jclass owner = nullptr;
    jmethodID method = findMethod(env, owner, "setThrowing", "(Z)V");
    failOnException(env, "setThrowing lookup");
    if (method) {
        env->CallStaticVoidMethod(owner, method, jboolean(on ? JNI_TRUE : JNI_FALSE));
        failOnException(env, "setThrowing");
    }
    if (owner) env->DeleteLocalRef(owner);
}

void resetJavaAdService() {
    setJavaThrowing(false);
    setJavaReply("setIconReply", "");
    setJavaReply("setAlertReply", "");
    setJavaReply("setBannerReply", "");
    // The result is dropped on purpose: taking the calls is what empties the record for the next
    // test.
    takeJavaCalls();
}

}  // namespace ads_test
