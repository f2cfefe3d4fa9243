/*
 * Fills the scene table with the screens, then the treatment levels, handing over the address of
 * each one's `scene` function rather than calling it here.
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
#include "screens/LevelPreviews.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "screens/SubLevelScreen.h"

// Has to run before launch asks `createScene` for "LoadingScreen": a name not yet in the table
// gives null.
void registerScenes() {
    // The text is the lookup key, so changing one means changing every caller that passes it.
    registerScene("Ad_Popup", &Ad_Popup::scene);
    registerScene("LevelScreen", &LevelScreen::scene);
    registerScene("LoadingScreen", &LoadingScreen::scene);
    registerScene("MainScreen", &MainScreen::scene);
    registerScene("SubLevelScreen", &SubLevelScreen::scene);
    // The levels in the order they are played, each with its tile: the
    // picture, the body part it shows and the preview playing over it.
    const LevelEntry levels[] = {
        {1, "HandBack", &HandBack::scene, {"MVR_010421LSL1Hand.png", "hand-back", &glassSplintersPreview}},
        {2, "Elbow", &Elbow::scene, {"MVR_010421LSL2Hand.png", "arm", &hammerAndBoltPreview}},
        {3, "Finger", &Finger::scene, {"MVR_010421LSL3Hand.png", "hand", &xrayScannerPreview}},
        {4, "Morvane", &Morvane::scene, {"MVR_010421LSL4Hand.png", "hand", &scissorsAndPlatePreview}},
        {5, "NailSurgery", &NailSurgery::scene, {"MVR_010421LSL5Hand.png", "nail", &icePackAndCreamPreview}},
        {6, "FrontHand", &FrontHand::scene, {"MVR_010421LSL6Hand.png", "palm", &splintersAndDropperPreview}},
    };
    // Each row carries its own number, independent of its position: the third pass registers level
    // 3, "Finger", so moving a row changes the registration order but not its number.
    for (const LevelEntry& level : levels) registerLevel(level);
}
