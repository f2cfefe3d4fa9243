// The leave-level popup. A treatment level pushes its scene over itself
// (createScene("Ad_Popup") then Director::pushScene), which pauses the
// level; the popup pauses every sound itself. No and the back key pop it and
// the level carries on where it was; yes leaves for the level select screen
// and discards the whole scene stack, the paused level with it.
#pragma once
#include "engine/scene.h"
#include "engine/sprite.h"

class Ad_Popup : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    Ad_Popup();
    const char* className() const override { return "Ad_Popup"; }
    // Yes (leave the level) or No (stay), while both still answer a press; else null.
    engine::Sprite* readyAnswer(bool yes) const;

private:
    bool onTouchBegan(engine::Vec2 at);
    void onBackKey();
    void leaveLevel();
    void stayInLevel();
    // Yes and no are both still ready. Once either is chosen the popup is on
    // its way out (its scene goes in the next frame): a second choice or a
    // late back press must not pop the scene beneath the level, nor reach
    // the title screen's quit.
    bool stillOpen() const;
    // Hands the top of the screen back from the rectangle banner to the top banner.
    static void restoreTopBanner();

    engine::Sprite* panel = nullptr;
    engine::Sprite* yesButton = nullptr;
    engine::Sprite* noButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* text = nullptr;
};
