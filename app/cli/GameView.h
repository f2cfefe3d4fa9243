// What the autoplay and the monkey read of the game on the screen: the level
// running, the screen in world units, and the points of the hint on show.
#pragma once
#include <vector>

#include "engine/math.h"
#include "levels/frame/StageTable.h"

class TreatmentScene;
namespace engine {
class Scene;
}

// The treatment level of a scene, or null.
TreatmentScene* levelIn(engine::Scene* scene);
// The level on top of the scene stack, or null.
TreatmentScene* runningLevel();
// The scene under the one on top: the level beneath the leave popup.
engine::Scene* sceneBeneath();

// The screen in world units, less `insetX` and `insetY` at each edge.
engine::Rect screenArea(float insetX = 0, float insetY = 0);
engine::Vec2 clampInto(const engine::Rect& area, engine::Vec2 p);

