/*
 * Reads the director's scenes and screen for the players, changing nothing.
 */
#include "app/cli/GameView.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/scene.h"
#include "levels/frame/TreatmentScene.h"

using namespace engine;

TreatmentScene* levelIn(Scene* scene) {
    if (!scene) return nullptr;
    // Looks at direct children alone; the first level found wins.
    for (const auto& child : scene->children())
        if (auto* level = dynamic_cast<TreatmentScene*>(child.get())) return level;
    return nullptr;
}

TreatmentScene* runningLevel() { return levelIn(Director::instance().runningScene()); }

Scene* sceneBeneath() {
    const auto& stack = Director::instance().sceneStack();
    // The top scene is last in the stack, so the one beneath is second to last.
    return stack.size() < 2 ? nullptr : stack[stack.size() - 2].get();
}

Rect screenArea(float insetX, float insetY) {
    const Rect s = Director::instance().screenInWorld();
    return {s.minX() + insetX, s.minY() + insetY, s.size.width - 2 * insetX, s.size.height - 2 * insetY};
}

// The insets must leave the area a width and height of at least 0, as std::clamp needs low not
// above high.
Vec2 clampInto(const Rect& area, Vec2 p) {
    return {std::clamp(p.x, area.minX(), area.maxX()), std::clamp(p.y, area.minY(), area.maxY())};
}
