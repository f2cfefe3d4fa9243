// The level select screen: a tile with its looping preview for each level of
// the level list, on as many pages of three as the list needs. A tile sets
// LEVEL_NO and opens its level; home and the back key lead back to the
// character select screen.
#pragma once
#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"

class LevelScreen : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    LevelScreen();
    const char* className() const override { return "LevelScreen"; }
    void onEnter() override;

    // The chosen tile's burst and cheer at `at`.
    void PlayParAny(engine::Vec2 at);
    // Opens the level numbered LEVEL_NO.
    void Replace(float elapsed);
    // The way into a level, a chosen tile's and the command's: LEVEL_NO is
    // set and the level replaces the running scene; false when the game cannot make it.
    static bool openLevel(int level);
    // Level `n`'s tile (null when the game has no level `n`), and the arrow
    // that turns to the next page or back, for whoever presses them.
    engine::Sprite* tile(int n) const;
    engine::Sprite* pageArrow(bool next) const { return next ? nextPageButton : prevPageButton; }
    static constexpr int kTilesOnAPage = 3;

private:
    bool onTouchBegan(engine::Vec2 at);
    void turnPage(int by);
    void chooseTile(int n);
    void hideIconAd();

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* nextPageButton = nullptr;
    engine::Sprite* prevPageButton = nullptr;
    // In the level list's order, as it was when the screen was made: each tile's level number, frame and picture.
    std::vector<int> tileLevels;
    std::vector<engine::Sprite*> tiles;
    std::vector<engine::Sprite*> tilePictures;
    int page = 0, pages = 1;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* iconAdFrame = nullptr;
    // Entering, turning a page, or a level chosen: tiles and arrows wait.
    bool busy = true;
};
