#include "screens/LevelScreen.h"

#include <string>

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/audio/audio.h"
#include "engine/events/listen.h"
#include "screens/DispatchOnEntry.h"
#include "screens/IconAd.h"
#include "screens/MenuEffects.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

constexpr uint8_t kReady = 255, kDimmed = 100, kMorePressed = 250, kPressed = 254;
constexpr float kPageWidth = 768;

// Page 1 holds levels 1 to 3, page 2 levels 4 to 6, one page width to the right.
const Vec2 kTileAt[LevelScreen::kTiles + 1] = {{0, 0}, {215, 640}, {570, 640}, {384, 215}, {983, 640}, {1338, 640}, {1152, 215}};

}  // namespace

void LevelScreen::onEnter() {
    Layer::onEnter();
    switchDispatchOnAfterEntry(this);
}

Ptr<Scene> LevelScreen::scene() {
    return sceneWithLayer<LevelScreen>("LevelScreen");
}

LevelScreen::LevelScreen() {
    listenForTouches(this, [this](Vec2 at) { return onTouchBegan(at); });
    listenForKeyReleases(this, [this](int code) {
        if (code != kKeyBack) return;
        hideIconAd();
        switchToScene("SubLevelScreen");
    });
    busy = true;

    applyDeviceLayout(this);

    background = Gen->GetSprite(this, 1, "MVR_010421LSBG.png", {384, 512});
    title = Gen->GetSprite(this, 1, "MVR_010421LSTitle.png", {393, 919});

    nextPageButton = Gen->GetSprite(this, 0, "MVR_010421LSNext.png", {668, 200});
    prevPageButton = Gen->GetSprite(this, 0, "MVR_010421LSPrev.png", {100, 200});
    prevPageButton->setOpacity(kDimmed);
    for (Sprite* arrow : {nextPageButton, prevPageButton})
        arrow->runAction(sequence(delayTime(0.5), spawn(scaleTo(0.5, 1.0f), rotateBy(0.5, 360))));

    background->runAction(sequence(delayTime(1.0), callback([this] { busy = false; })));

    for (int n = 1; n <= kTiles; ++n) {
        tiles[n] = Gen->GetSprite(this, 1, "MVR_010421LSFrameShd.png", kParked);
        tilePictures[n] = Gen->GetSprite(tiles[n], 1, "MVR_010421LSL" + std::to_string(n) + "Hand.png",
                                         Gen->GetCenter(tiles[n]));
    }
    for (int n = 1; n <= kTiles; ++n) tiles[n]->setPosition(kTileAt[n]);

    previews.build(tiles);

    homeButton = Gen->GetSprite(this, 1, "UI_Home.png", homeButtonPosition(), 100);
    moreButton = Gen->GetSprite(this, 1, "UI_MoreGames.png", moreButtonPosition(), 100);
    moreButton->runAction(moreButtonWobble());

    iconAdFrame = showIconAdWithFrame(this, 100);
}

void LevelScreen::PlayParAny(Vec2 at) { playScreenBurst(this, at); }

bool LevelScreen::openLevel(int level) {
    LEVEL_NO = level;
    Ptr<Scene> scene = createLevelScene(level);
    if (scene) Director::instance().replaceScene(scene.get(), 0);
    return bool(scene);
}

void LevelScreen::Replace(float) {
    if (openLevel(LEVEL_NO)) return;
    // A level not in the game yet: the screen answers again instead of waiting for good.
    tiles[LEVEL_NO]->setOpacity(kReady);
    busy = false;
}

void LevelScreen::hideIconAd() {
    hideIconAdWithFrame(iconAdFrame);
}

bool LevelScreen::onTouchBegan(Vec2 at) {
    auto inside = [at](Sprite* node) { return node->boundingBox().containsPoint(at); };
    if (inside(moreButton) && moreButton->opacity() == kReady) {
        moreButton->setOpacity(kMorePressed);
        Audio::play("Other button.mp3", false, float(MUSIC));
        moreButton->runAction(sequence(pressDown(), pressUp(), fadeTo(0.5, kReady)));
        Quillop::showMoreApps();
        return true;
    }
    if (inside(homeButton) && homeButton->opacity() == kReady) {
        // Nothing reaches any scene until the character select screen, entered, switches dispatching on again.
        Director::instance().eventDispatcher().setEnabled(false);
        hideIconAd();
        Audio::play("Other button.mp3", false, float(MUSIC));
        homeButton->setOpacity(kPressed);
        homeButton->runAction(sequence(pressDown(), pressUp()));
        switchToScene("SubLevelScreen");
        return true;
    }
    if (nextPageButton->opacity() == kReady && inside(nextPageButton) && !busy) {
        nextPageButton->setOpacity(kDimmed);
        prevPageButton->setOpacity(kReady);
        turnPage(-kPageWidth);
        return true;
    }
    if (prevPageButton->opacity() == kReady && inside(prevPageButton) && !busy) {
        prevPageButton->setOpacity(kDimmed);
        nextPageButton->setOpacity(kReady);
        turnPage(kPageWidth);
        return true;
    }
    for (int n = 1; n <= kTiles; ++n) {
        if (inside(tiles[n]) && !busy) {
            chooseTile(n);
            break;
        }
    }
    return true;
}

void LevelScreen::turnPage(float by) {
    busy = true;
    Audio::play("Other button.mp3", false, float(MUSIC));
    for (int n = 1; n <= kTiles; ++n) tiles[n]->runAction(moveBy(0.5, {by, 0}));
    background->runAction(sequence(delayTime(0.5), callback([this] { busy = false; })));
}

void LevelScreen::chooseTile(int n) {
    hideIconAd();
    busy = true;
    tiles[n]->setOpacity(kPressed);
    tiles[n]->runAction(sequence(scaleTo(0.2, 0.6f), pressUp()));
    LEVEL_NO = n;
    PlayParAny(tiles[n]->position());
    scheduleOnce([this](float dt) { Replace(dt); }, 0.2f, "Replace");
    background->runAction(sequence(delayTime(0.19), callback([] { Quillop::showInterstitialAds(); })));
}
