// The treatment levels the game holds, numbered from 1 in the order they are
// played, each with its scene's class name (its name in the scene table) and
// its factory. Start-up fills the list (app/Scenes.cpp) as it fills the scene
// table, so what lies below can count and find the levels without knowing
// them: the options, the level select screen, the autoplay and the tests read it.
#pragma once
#include <string>
#include <vector>

#include "common/SceneTable.h"

struct LevelEntry {
    int number;
    std::string className;
    SceneFactory factory;
};

// Adds (or replaces) level `level.number`, and puts its scene into the scene table.
void registerLevel(const LevelEntry& level);
// The levels, by number.
const std::vector<LevelEntry>& gameLevels();
// Level `number`, or null when the game does not hold it.
const LevelEntry* findLevel(int number);
// The number of the last level (0 with none): LEVEL_NO one past it is the level select screen.
int lastLevel();
