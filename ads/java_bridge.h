// What the ad bridge needs from the Java side: call a public static method
// found by class, name and signature. Each call looks the method up afresh.
// Backends: ads/jni/ (the real Java VM on the device) and ads/simulated/
// (a stand-in ad service for desktop runs and tests).
#pragma once
#include <optional>
#include <span>
#include <string>

namespace ads {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Calls a static void method with int arguments, in order. False when the
    // class or the method cannot be found, in which case nothing was called.
    virtual bool callStaticVoid(const char* className, const char* method, const char* signature,
                                std::span<const int> args) = 0;

    // Calls a static method without arguments that returns a String and hands
    // back its text as UTF-8; a null String reads as empty text. No value when
    // the class or the method cannot be found.
    virtual std::optional<std::string> callStaticString(const char* className, const char* method,
                                                        const char* signature) = 0;
};

}  // namespace ads
