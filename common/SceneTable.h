// Every scene the game can switch to, created by name. Start-up fills the
// table with every screen and level (app/Scenes.cpp), so that what lies
// below it can switch scenes without knowing them; a name that is not there
// gives null.
#pragma once
#include <string>

#include "engine/scene.h"

using SceneFactory = engine::Ptr<engine::Scene> (*)();

// Adds or replaces the scene made by `factory` under `name`.
void registerScene(const std::string& name, SceneFactory factory);
engine::Ptr<engine::Scene> createScene(const std::string& name);
// Replaces the running scene with the named one (a fade of `fade` seconds); nothing when it is not there.
void switchToScene(const std::string& name, float fade = 0);
// The same with the scene of `createLevelScene`.
void switchToLevel(int level, float fade = 0);
// The treatment level numbered `level` (common/LevelList.h), or the level
// select screen for the number after the last level's.
engine::Ptr<engine::Scene> createLevelScene(int level);
// Called with a treatment level's number just before its scene is made, to
// read ahead what the level will need (start-up sets it; none by default).
// While it answers false (the page still fetching the level's pictures) the
// loading screen between levels is made instead, to wait on.
void setLevelPreparation(bool (*prepare)(int level));
// Called with a treatment level's number and its scene once it is made, to
// give the scene what it keeps for its life (start-up sets it; none by default).
void setLevelReadAhead(void (*readAhead)(int level, engine::Scene& scene));
// Whether the table holds treatment level `level`, without making it.
bool hasLevel(int level);
