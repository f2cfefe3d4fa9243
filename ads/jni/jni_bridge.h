// The Java bridge on the real Java VM (see ads/jni/java_vm.h for where the
// VM comes from). Every lookup and call is followed by a check that clears
// any Java exception it raised, and every local reference is released, so a
// missing class or method leaves the calling thread clean.
#pragma once
#include "ads/java_bridge.h"

namespace ads {

class JniBridge final : public JavaBridge {
public:
    bool callStaticVoid(const char* className, const char* method, const char* signature,
                        std::span<const int> args) override;
    std::optional<std::string> callStaticString(const char* className, const char* method,
                                                const char* signature) override;
};

}  // namespace ads
