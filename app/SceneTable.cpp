/*
 * Creates scenes from a table of factory functions and hands them to the director. Level numbers
 * are first turned into names, so both kinds of request end in createScene. An unknown name or
 * number gives null, and the switch functions then leave the running scene alone.
 */
#include "app/SceneTable.h"

#include <map>

#include "levels/Elbow.h"
#include "levels/HandBack.h"
#include "levels/Morvane.h"
#include "screens/Ad_Popup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "screens/SubLevelScreen.h"

using engine::Ptr;
using engine::Scene;

namespace {

using Factory = Ptr<Scene> (*)();

const std::map<std::string, Factory>& factories() {
    static const std::map<std::string, Factory> table = {
        {"Ad_Popup", &Ad_Popup::scene},
        {"Elbow", &Elbow::scene},
        {"HandBack", &HandBack::scene},
        {"LevelScreen", &LevelScreen::scene},
        {"LoadingScreen", &LoadingScreen::scene},
        {"MainScreen", &MainScreen::scene},
        {"Morvane", &Morvane::scene},
        {"SubLevelScreen", &SubLevelScreen::scene},
    };
    return table;
}

}  // namespace

Ptr<Scene> createScene(const std::string& name) {
    const auto& table = factories();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second();
}

void switchToScene(const std::string& name, float fade) {
    if (Ptr<Scene> next = createScene(name)) engine::Director::instance().replaceScene(next.get(), fade);
}

void switchToLevel(int level, float fade) {
    if (Ptr<Scene> next = createLevelScene(level)) engine::Director::instance().replaceScene(next.get(), fade);
}

Ptr<Scene> createLevelScene(int level) {
    // Index 0 is a filler so that level numbers index directly: 4 gives "Morvane". A name with no
    // row in factories(), such as "Finger" for 3, makes createScene return null.
    static const char* const kByNumber[] = {"",       "HandBack",    "Elbow",     "Finger",
                                            "Morvane", "NailSurgery", "FrontHand", "LevelScreen"};
    // Keeps the index inside the array; the upper bound has to change together with the list.
    if (level < 1 || level > 7) return nullptr;
    return createScene(kByNumber[level]);
}
