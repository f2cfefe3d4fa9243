/*
 * Writes diagnostic lines to a replaceable sink, or to stderr while the sink is empty.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>
#include <string>

namespace engine {

namespace {

// Function-local, so it exists even when another static initialiser logs first.
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> to;
    return to;
}

}  // namespace

void setLogSink(std::function<void(std::string_view)> to) { sink() = std::move(to); }

void logLine(std::string_view line) {
    if (sink()) sink()(line);
    else std::fprintf(stderr, "morvane: %.*s\n", int(line.size()), line.data());
}

void logOnce(std::string_view line) {
    // Shared by all sinks, so changing the sink does not make logOnce() repeat a line.
    static std::set<std::string, std::less<>> seen;
    if (seen.find(line) != seen.end()) return;
    seen.emplace(line);
    logLine(line);
}

}  // namespace engine
