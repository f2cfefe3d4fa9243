/*
 * Keeps one map from name to factory and builds a new scene on each request. Level numbers are
 * turned into class names through the level list and then take the same path by name, with the two
 * optional hooks run around the making.
 */
#include "common/SceneTable.h"

#include <map>

#include "common/LevelList.h"
#include "engine/director.h"

using engine::Ptr;
using engine::Scene;

namespace {

// Built on the first call, so registering works even during static initialisation.
std::map<std::string, SceneFactory>& table() {
    static std::map<std::string, SceneFactory> scenes;
    return scenes;
}

bool (*gPrepareLevel)(int) = nullptr;
void (*gReadAhead)(int, Scene&) = nullptr;

}  // namespace

void registerScene(const std::string& name, SceneFactory factory) { table()[name] = factory; }

Ptr<Scene> createScene(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

void switchToScene(const std::string& name, float fade) {
    // An unknown name gives null here, and the running scene stays.
    if (Ptr<Scene> next = createScene(name)) engine::Director::instance().replaceScene(next.get(), fade);
}

void switchToLevel(int level, float fade) {
    if (Ptr<Scene> next = createLevelScene(level)) engine::Director::instance().replaceScene(next.get(), fade);
}

void setLevelPreparation(bool (*prepare)(int level)) { gPrepareLevel = prepare; }

void setLevelReadAhead(void (*readAhead)(int level, engine::Scene& scene)) { gReadAhead = readAhead; }

Ptr<Scene> createLevelScene(int level) {
    if (const LevelEntry* entry = findLevel(level)) {
        if (gPrepareLevel && !gPrepareLevel(level)) return createScene("LoadingScreen");
        Ptr<Scene> scene = createScene(entry->className);
        // Skipped when the loading screen stands in, since that returns earlier.
        if (scene && gReadAhead) gReadAhead(level, *scene);
        return scene;
    }
    // With levels 1 to 5, 6 gives the level select screen and 7 gives null.
    return level == lastLevel() + 1 ? createScene("LevelScreen") : nullptr;
}

bool hasLevel(int level) {
    const LevelEntry* entry = findLevel(level);
    return entry && table().count(entry->className) != 0;
}
