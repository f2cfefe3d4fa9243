// Builds particle property lists for the tests, one <key> and value element per entry.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/particles/emitter_config.h"

namespace particles_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Base64 as the designer tool writes an embedded image, 64 characters a line.
inline std::string base64(const std::vector<uint8_t>& bytes) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t a = bytes[i];
        const uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const uint32_t triple = (a << 16) | (b << 8) | c;
        out += kAlphabet[(triple >> 18) & 63];
        out += kAlphabet[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
        if (out.size() % 65 == 64) out += '\n';
    }
    return out;
}

inline std::string real(double value) { return "<real>" + std::to_string(value) + "</real>"; }

inline std::string plistText(const Entries& entries) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) text += "  <key>" + key + "</key>\n  " + value + "\n";
    return text + "</dict>\n</plist>\n";
}

// A config from entries, for the simulation tests; fails the test if invalid.
inline std::shared_ptr<const engine::particles::EmitterConfig> configOf(const Entries& entries) {
    auto config = engine::particles::parseEmitterConfig(plistText(entries), "test.plist");
    return std::make_shared<const engine::particles::EmitterConfig>(std::move(config));
}

}  // namespace particles_test
