/*
 * Pairs the name of each menu screen with the address of its scene function, then registers the
 * six levels as entries of number, name and scene function.
 */
#include "app/Scenes.h"

#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "levels/level2_elbow/Elbow.h"
#include "levels/level3_finger/Finger.h"
#include "levels/level6_front_hand/FrontHand.h"
#include "levels/level1_hand_back/HandBack.h"
#include "levels/level4_screws/Morvane.h"
#include "levels/level5_nail_surgery/NailSurgery.h"
#include "screens/Ad_Popup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "screens/SubLevelScreen.h"

void registerScenes() {
    registerScene("Ad_Popup", &Ad_Popup::scene);
    registerScene("LevelScreen", &LevelScreen::scene);
    registerScene("LoadingScreen", &LoadingScreen::scene);
    registerScene("MainScreen", &MainScreen::scene);
    registerScene("SubLevelScreen", &SubLevelScreen::scene);
    // The levels in the order they are played.
    const LevelEntry levels[] = {
        {1, "HandBack", &HandBack::scene}, {2, "Elbow", &Elbow::scene},           {3, "Finger", &Finger::scene},
        {4, "Morvane", &Morvane::scene},   {5, "NailSurgery", &NailSurgery::scene}, {6, "FrontHand", &FrontHand::scene},
    };
    // Level numbers must stay above 0: Autoplay::nextLevel() returns the number of the first entry
    // in gameLevels() not finished yet, and 0 there means that none is left.
    for (const LevelEntry& level : levels) registerLevel(level);
}
