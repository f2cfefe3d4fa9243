#include "engine/log.h"

#include <cstdio>
#include <set>
#include <string>

namespace engine {

void logLine(std::string_view line) {
    std::fprintf(stderr, "morvane: %.*s\n", int(line.size()), line.data());
}

void logOnce(std::string_view line) {
    static std::set<std::string, std::less<>> seen;
    if (seen.find(line) != seen.end()) return;
    seen.emplace(line);
    logLine(line);
}

}  // namespace engine
