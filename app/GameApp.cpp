#include "app/GameApp.h"

#include "ads/Quillop.h"
#include "app/Scenes.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/director.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

bool GameApp::applicationDidFinishLaunching() {
    auto& director = Director::instance();
    View::setContextAttributes({8, 8, 8, 8, 24, 8, 0});
    if (!director.view()) director.setView(View::create("Morvane_4.0"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    WinSize = director.visibleSize();
    ResolutionSize = WinSize;
    Device_Resosultion_Height = ResolutionSize.height;
    if (WinSize.width > WinSize.height)
        director.view()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    else if (WinSize.width < WinSize.height)
        director.view()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);

    const TargetPlatform platform = director.targetPlatform();
    if (platform == TargetPlatform::Android || platform == TargetPlatform::IOS) iPhone5 = true;

    registerScenes();
    createToolkit();

    Audio::play(kBackgroundMusic, true, float(MUSIC));
    Quillop::showBannerAdsTop();
    director.runWithScene(createScene("LoadingScreen").get());
    return true;
}

void GameApp::applicationDidEnterBackground() { Director::instance().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { Director::instance().startAnimation(); }
