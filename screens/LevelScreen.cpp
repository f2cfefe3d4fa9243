/*
 * Shows the game's levels as tiles, three to a page, and turns a tap into a page turn, a level or
 * a way out to another screen. Tiles are built once from the level list and laid out side by side,
 * so turning a page slides all of them by one page width. The busy flag locks tiles and arrows
 * during the entrance, a page turn and the opening of a level, while a button's opacity tells
 * whether it answers. A chosen level opens after a short delay, through the scheduled Replace.
 */
#include "screens/LevelScreen.h"

#include <algorithm>
#include <string>

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "common/ScreenCover.h"
#include "engine/audio/audio.h"
#include "engine/events/listen.h"
#include "screens/DispatchOnEntry.h"
#include "screens/IconAd.h"
#include "screens/MenuEffects.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// Opacity doubles as button state: only exactly 255 answers a tap. 254 looks the same to the eye
// but locks the button.
constexpr uint8_t kReady = 255, kDimmed = 100, kMorePressed = 250, kPressed = 254;
constexpr float kPageWidth = 768;

// The places of a page's three tiles; each page stands one page width to the right of the one before.
const Vec2 kTileAt[LevelScreen::kTilesOnAPage] = {{215, 640}, {570, 640}, {384, 215}};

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
    // Set until the arrows have come in, 0.5 s of delay and 0.5 s of growth, which is the 1 s the
    // background's action waits. The home and more-games buttons do not look at it.
    busy = true;

    applyDeviceLayout(this);

    background = Gen->GetSprite(this, 1, "MVR_010421LSBG.png", {384, 512});
    mirrorToEdges(background);
    title = Gen->GetSprite(this, 1, "MVR_010421LSTitle.png", {393, 919});

    // The arrows start at scale 0 and grow to full size in the action below.
    nextPageButton = Gen->GetSprite(this, 0, "MVR_010421LSNext.png", {668, 200});
    prevPageButton = Gen->GetSprite(this, 0, "MVR_010421LSPrev.png", {100, 200});
    prevPageButton->setOpacity(kDimmed);
    for (Sprite* arrow : {nextPageButton, prevPageButton})
        arrow->runAction(sequence(delayTime(0.5), spawn(scaleTo(0.5, 1.0f), rotateBy(0.5, 360))));

    background->runAction(sequence(delayTime(1.0), callback([this] { busy = false; })));

    const std::vector<LevelEntry>& levels = gameLevels();
    for (const LevelEntry& level : levels) {
        // Parked first and placed in the next loop. The tile vectors and the level list share one
        // index, which the loops below and the touch handler rely on.
        Sprite* frame = Gen->GetSprite(this, 1, "MVR_010421LSFrameShd.png", kParked);
        tileLevels.push_back(level.number);
        tiles.push_back(frame);
        tilePictures.push_back(Gen->GetSprite(frame, 1, level.tile.picture, Gen->GetCenter(frame)));
    }
    // Tile 4, for example, is slot 1 of page 1 and stands at (570 + 768, 640) = (1338, 640).
    for (size_t k = 0; k < tiles.size(); ++k)
        tiles[k]->setPosition(kTileAt[k % kTilesOnAPage] + Vec2{kPageWidth * float(k / kTilesOnAPage), 0});
    // Rounds up, so 7 tiles give (7 + 2) / 3 = 3 pages; an empty list still counts as one page.
    pages = std::max<int>(1, int((tiles.size() + kTilesOnAPage - 1) / kTilesOnAPage));
    if (pages == 1) nextPageButton->setOpacity(kDimmed);

    for (size_t k = 0; k < tiles.size(); ++k)
        if (levels[k].tile.preview) levels[k].tile.preview(tiles[k]);

    homeButton = Gen->GetSprite(this, 1, "UI_Home.png", homeButtonPosition(), 100);
    moreButton = Gen->GetSprite(this, 1, "UI_MoreGames.png", moreButtonPosition(), 100);
    moreButton->runAction(moreButtonWobble());

    iconAdFrame = showIconAdWithFrame(this, 100);
}

void LevelScreen::PlayParAny(Vec2 at) { playScreenBurst(this, at); }

// Returns false, with this screen still running, when no scene could be made for the level.
bool LevelScreen::openLevel(int level) {
    LEVEL_NO = level;
    Ptr<Scene> scene = createLevelScene(level);
    if (scene) Director::instance().replaceScene(scene.get(), 0);
    return bool(scene);
}

void LevelScreen::Replace(float) {
    if (openLevel(LEVEL_NO)) return;
    // A level not in the game yet: the screen answers again instead of waiting for good.
    if (Sprite* chosen = tile(LEVEL_NO)) chosen->setOpacity(kReady);
    busy = false;
}

void LevelScreen::hideIconAd() {
    hideIconAdWithFrame(iconAdFrame);
}

bool LevelScreen::onTouchBegan(Vec2 at) {
    auto inside = [at](Sprite* node) { return node->boundingBox().containsPoint(at); };
    // After a press the opacity climbs from 250 back to 255, and taps are ignored until it
    // arrives.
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
        turnPage(1);
        return true;
    }
    if (prevPageButton->opacity() == kReady && inside(prevPageButton) && !busy) {
        turnPage(-1);
        return true;
    }
    // Tiles of every page are tested, but those of other pages stand at least one page width
    // aside. The first hit ends the search.
    for (size_t k = 0; k < tiles.size(); ++k) {
        if (inside(tiles[k]) && !busy) {
            chooseTile(tileLevels[k]);
            break;
        }
    }
    return true;
}

Sprite* LevelScreen::tile(int n) const {
    for (size_t k = 0; k < tiles.size(); ++k)
        if (tileLevels[k] == n) return tiles[k];
    return nullptr;
}

// By one page forward (1) or back (-1): the arrow of the end reached dims.
void LevelScreen::turnPage(int by) {
    // Does not check the range itself: the dimmed arrow at either end is what keeps page within 0
    // to pages − 1. The lock lasts the same 0.5 s as the slide, because a second moveBy during the
    // first would run on top of it.
    busy = true;
    page += by;
    nextPageButton->setOpacity(page == pages - 1 ? kDimmed : kReady);
    prevPageButton->setOpacity(page == 0 ? kDimmed : kReady);
    Audio::play("Other button.mp3", false, float(MUSIC));
    for (Sprite* t : tiles) t->runAction(moveBy(0.5, {-kPageWidth * float(by), 0}));
    background->runAction(sequence(delayTime(0.5), callback([this] { busy = false; })));
}

// Expects the number of an existing tile, as the touch handler passes it. The lock set here is
// released only by Replace, when the level could not be opened.
void LevelScreen::chooseTile(int n) {
    hideIconAd();
    busy = true;
    Sprite* chosen = tile(n);
    chosen->setOpacity(kPressed);
    chosen->runAction(sequence(scaleTo(0.2, 0.6f), pressUp()));
    LEVEL_NO = n;
    PlayParAny(chosen->position());
    scheduleOnce([this](float dt) { Replace(dt); }, 0.2f, "Replace");
    // Timed just ahead of the scene change at 0.2 s, since the action belongs to this screen's
    // background.
    background->runAction(sequence(delayTime(0.19), callback([] { Quillop::showInterstitialAds(); })));
}
