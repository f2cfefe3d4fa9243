#include "ads/jni/jni_bridge.h"

#include <string>
#include <vector>

#include "ads/jni/java_vm.h"
#include "engine/log.h"

namespace ads {
namespace {

// Clears a pending Java exception; true if there was one. A lookup that
// fails raises NoClassDefFoundError or NoSuchMethodError, and a Java method
// may throw; none of that may reach the next JNI call.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A static method found for one call; owns the local reference to its class.
class StaticMethod {
public:
    StaticMethod(JNIEnv* env, const char* className, const char* method, const char* signature) : env_(env) {
        jclass found = env->FindClass(className);
        if (clearException(env) || !found) {
            engine::logOnce(std::string("ads: no Java class ") + className);
            return;
        }
        class_ = found;
        id_ = env->GetStaticMethodID(class_, method, signature);
        if (clearException(env) || !id_) {
            id_ = nullptr;
            engine::logOnce(std::string("ads: no Java method ") + className + "." + method + signature);
        }
    }
    ~StaticMethod() {
        if (class_) env_->DeleteLocalRef(class_);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    bool found() const { return id_ != nullptr; }
    jclass owner() const { return class_; }
    jmethodID id() const { return id_; }

private:
    JNIEnv* env_;
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
};

// The text of a Java string; null, or a string whose characters cannot be
// read, gives empty text. The JNI encoding is UTF-8 for everything but NUL
// and characters beyond the Basic Multilingual Plane, none of which the ad
// service sends.
std::string readString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string result;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (clearException(env) || !chars) {
        if (chars) env->ReleaseStringUTFChars(text, chars);
        return {};
    }
    result.assign(chars, std::size_t(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

JNIEnv* envOrLog() {
    JNIEnv* env = currentJavaEnv();
    if (!env) engine::logOnce("ads: no Java environment on this thread");
    return env;
}

}  // namespace

bool JniBridge::callStaticVoid(const char* className, const char* method, const char* signature,
                               std::span<const int> args) {
    JNIEnv* env = envOrLog();
    if (!env) return false;
    StaticMethod target(env, className, method, signature);
    if (!target.found()) return false;
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) values[i].i = jint(args[i]);
    env->CallStaticVoidMethodA(target.owner(), target.id(), values.data());
    clearException(env);
    return true;
}

std::optional<std::string> JniBridge::callStaticString(const char* className, const char* method,
                                                       const char* signature) {
    JNIEnv* env = envOrLog();
    if (!env) return std::nullopt;
    StaticMethod target(env, className, method, signature);
    if (!target.found()) return std::nullopt;
    jobject reply = env->CallStaticObjectMethod(target.owner(), target.id());
    if (clearException(env)) {
        if (reply) env->DeleteLocalRef(reply);
        return std::string();
    }
    std::string text = readString(env, static_cast<jstring>(reply));
    if (reply) env->DeleteLocalRef(reply);
    return text;
}

}  // namespace ads
