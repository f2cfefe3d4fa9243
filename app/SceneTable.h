// Every scene the game can switch to, created by name. Screens and levels
// are added here as they are built; a name that is not there yet gives null.
#pragma once
#include <string>

#include "engine/scene.h"

engine::Ptr<engine::Scene> createScene(const std::string& name);
// Replaces the running scene with the named one (a fade of `fade` seconds); nothing when it is not there.
void switchToScene(const std::string& name, float fade = 0);
// The same with the scene of `createLevelScene`.
void switchToLevel(int level, float fade = 0);
// The treatment level numbered `level` (1 to 6), or the level select screen for 7.
engine::Ptr<engine::Scene> createLevelScene(int level);
