#include "app/Scenes.h"

#include "common/SceneTable.h"
#include "levels/Elbow.h"
#include "levels/Finger.h"
#include "levels/FrontHand.h"
#include "levels/HandBack.h"
#include "levels/Morvane.h"
#include "levels/NailSurgery.h"
#include "screens/Ad_Popup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "screens/SubLevelScreen.h"

void registerScenes() {
    registerScene("Ad_Popup", &Ad_Popup::scene);
    registerScene("Elbow", &Elbow::scene);
    registerScene("Finger", &Finger::scene);
    registerScene("FrontHand", &FrontHand::scene);
    registerScene("HandBack", &HandBack::scene);
    registerScene("LevelScreen", &LevelScreen::scene);
    registerScene("LoadingScreen", &LoadingScreen::scene);
    registerScene("MainScreen", &MainScreen::scene);
    registerScene("Morvane", &Morvane::scene);
    registerScene("NailSurgery", &NailSurgery::scene);
    registerScene("SubLevelScreen", &SubLevelScreen::scene);
}
