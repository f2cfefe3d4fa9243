// The treatment levels the game holds, numbered from 1 in the order they are
// played: each with its scene's class name (its name in the scene table), its
// factory, and what the menus show of it. Start-up fills the list
// (app/Scenes.cpp) as it fills the scene table, so what lies below can count
// and find the levels without knowing them: the options, the level select
// screen and its tiles, the autoplay and the tests read it. A level is its
// folder and one entry here.
#pragma once
#include <string>
#include <vector>

#include "common/SceneTable.h"

namespace engine {
class Sprite;
}

// Builds a level's looping preview as children of its tile and starts it.
using TilePreview = void (*)(engine::Sprite* tile);

// A level's tile on the level select screen.
struct LevelTile {
    std::string picture;   // the tile's picture, a child at the frame's centre
    std::string bodyPart;  // what the picture shows: its drawing's part= in the asset list
    TilePreview preview = nullptr;
};

struct LevelEntry {
    int number;
    std::string className;
    SceneFactory factory;
    LevelTile tile;
};

// Adds (or replaces) level `level.number`, and puts its scene into the scene table.
void registerLevel(const LevelEntry& level);
// The levels, by number.
const std::vector<LevelEntry>& gameLevels();
// Level `number`, or null when the game does not hold it.
const LevelEntry* findLevel(int number);
// The number of the last level (0 with none): LEVEL_NO one past it is the level select screen.
int lastLevel();
