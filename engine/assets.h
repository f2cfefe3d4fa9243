// Assets are found by name under one asset root. A name that is not there is
// reported once, and the caller gets an empty result it can still use.
#pragma once
#include <string>

namespace engine {

class Assets {
public:
    static void setRoot(std::string root);
    static const std::string& root();
    // Full path of an existing asset, or empty (logged once) when missing.
    static std::string path(const std::string& name);
    // Like path(), but without the log line: for optional files.
    static std::string find(const std::string& name);
    // Sounds resolve to any supported file with the same stem (.mp3, .ogg, .wav).
    static std::string soundPath(const std::string& name);
    // Like soundPath(), but without the log line.
    static std::string findSound(const std::string& name);
};

}  // namespace engine
