// The character select screen: a boy on the left, a girl on the right, both
// fidgeting. Choosing one sets CharNo and leads to the level select screen;
// home and the back key lead back to the title screen.
#pragma once
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

class SubLevelScreen : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    SubLevelScreen();
    const char* className() const override { return "SubLevelScreen"; }
    void onEnter() override;

    // The boy's and the girl's idle cycles; each reschedules itself.
    void Character1Idle();
    void Character2Idle();
    // The chosen character's burst and cheer at `at`.
    void PlayParAny(engine::Vec2 at);
    // Moves on to the level select screen.
    void Replace(float elapsed);
    // Where a press chooses the patient `charNo` (1 boy, 2 girl), in this layer's units.
    static engine::Rect patientArea(int charNo);

private:
    bool onTouchBegan(engine::Vec2 at);
    void choose(engine::SkeletonAnimation* who, int charNo);
    void hideIconAd();

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::SkeletonAnimation* boy = nullptr;
    engine::SkeletonAnimation* girl = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* iconAdFrame = nullptr;
    bool chosen = false;
};
