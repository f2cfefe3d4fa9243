/*
 * Keeps the levels in one vector sorted by number, so the last entry has the highest, and hands
 * each level's factory on to the scene table.
 */
#include "common/LevelList.h"

#include <algorithm>

namespace {

std::vector<LevelEntry>& list() {
    static std::vector<LevelEntry> levels;
    return levels;
}

}  // namespace

void registerLevel(const LevelEntry& level) {
    std::vector<LevelEntry>& levels = list();
    // The first entry not below the new number: with 1 and 3 held, 2 goes in before 3.
    auto at = std::find_if(levels.begin(), levels.end(), [&](const LevelEntry& e) { return e.number >= level.number; });
    if (at != levels.end() && at->number == level.number) *at = level;
    else levels.insert(at, level);
    registerScene(level.className, level.factory);
}

const std::vector<LevelEntry>& gameLevels() { return list(); }

const LevelEntry* findLevel(int number) {
    for (const LevelEntry& e : list())
        if (e.number == number) return &e;
    return nullptr;
}

int lastLevel() { return list().empty() ? 0 : list().back().number; }
