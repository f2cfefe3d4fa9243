// The application object: the engine hands it control at launch and around
// going to the background.
#pragma once
#include "engine/application.h"
#include "engine/scene.h"

class GameApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Makes room for the top banner on a vertically squeezed layer.
    static void GetBannerHeight(engine::Layer* layer);
};

// The layout step every scene runs when it is created, after registering its
// listeners and before building its nodes.
void applyDeviceLayout(engine::Layer* layer);
// The title screen's form: the vertical squeeze whatever the orientation.
void applyTitleDeviceLayout(engine::Layer* layer);
// The popup's form: squeeze only, no banner fit.
void applySqueezeOnly(engine::Layer* layer);

// The background music every run starts with.
inline constexpr const char* kBackgroundMusic = "MVR_010421BGMUSIC.mp3";
