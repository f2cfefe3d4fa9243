// The title screen: the patient behind the table, the title dropping in,
// Play, more games and the sound switch. The overlay ad is shown here once
// a run; the back key quits the game.
#pragma once
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

class MainScreen : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    MainScreen();
    const char* className() const override { return "MainScreen"; }
    void onEnter() override;

    // One random reaction, then the happy idle; reschedules itself.
    void CharacterIdle();
    // The Play button once it answers a press, else null.
    engine::Sprite* readyPlayButton() const;

private:
    bool onTouchBegan(engine::Vec2 at);
    void pressPlay();
    void pressSound();
    void pressMore();
    void pressTitle();

    engine::Sprite* background = nullptr;
    engine::SkeletonAnimation* character = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* iconAdFrame = nullptr;
};
