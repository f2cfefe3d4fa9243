#include "common/SceneTable.h"

#include <map>

#include "engine/director.h"

using engine::Ptr;
using engine::Scene;

namespace {

std::map<std::string, SceneFactory>& table() {
    static std::map<std::string, SceneFactory> scenes;
    return scenes;
}

}  // namespace

void registerScene(const std::string& name, SceneFactory factory) { table()[name] = factory; }

Ptr<Scene> createScene(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

void switchToScene(const std::string& name, float fade) {
    if (Ptr<Scene> next = createScene(name)) engine::Director::instance().replaceScene(next.get(), fade);
}

void switchToLevel(int level, float fade) {
    if (Ptr<Scene> next = createLevelScene(level)) engine::Director::instance().replaceScene(next.get(), fade);
}

namespace {

const char* const kByNumber[] = {"", "HandBack", "Elbow", "Finger", "Morvane", "NailSurgery", "FrontHand", "LevelScreen"};

}  // namespace

Ptr<Scene> createLevelScene(int level) {
    if (level < 1 || level > 7) return nullptr;
    return createScene(kByNumber[level]);
}

bool hasLevel(int level) { return level >= 1 && level <= 6 && table().count(kByNumber[level]) != 0; }
