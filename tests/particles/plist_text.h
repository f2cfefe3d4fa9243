// Builds particle property lists for the tests, one <key> and value element per entry.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/particles/emitter_config.h"

namespace particles_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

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
