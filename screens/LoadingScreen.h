// The first screen of every run, and the short screen between two levels.
#pragma once
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/progress_timer.h"

class LoadingScreen : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    LoadingScreen();
    const char* className() const override { return "LoadingScreen"; }

    // Runs the level numbered LEVEL_NO, or the level select screen after the last.
    void Replace(float elapsed);
    // The Play button once it answers a press, else null.
    engine::Sprite* readyPlayButton() const;

private:
    void reveal();
    bool onTouchBegan(engine::Vec2 at);

    engine::Sprite* background = nullptr;
    engine::Sprite* loadingText = nullptr;
    engine::Sprite* loadingDots = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* iconAdFrame = nullptr;
};
