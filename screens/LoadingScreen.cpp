/*
 * Runs a loading screen that ends in one of two ways, picked by LEVEL_NO while the screen is being
 * built. At 0 the bar fills completely, reveal() clears the text and bar away and rolls in two
 * buttons, and the player goes on by pressing Play. With a level number no button comes in: an
 * interstitial is requested and Replace() moves on by itself after five seconds. A button's
 * opacity doubles as its state, which the touch handler and readyPlayButton() both read.
 */
#include "screens/LoadingScreen.h"

#include <limits>

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "common/ScreenCover.h"
#include "engine/audio/audio.h"
#include "engine/events/listen.h"
#include "screens/IconAd.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

constexpr uint32_t kEndless = std::numeric_limits<uint32_t>::max();
// Opacities used as button states, too close together to be seen. They are compared with ==, so a
// button at any other opacity, such as one still rolling in, ignores touches.
constexpr uint8_t kReady = 254, kPressed = 253;

}  // namespace

Ptr<Scene> LoadingScreen::scene() {
    return sceneWithLayer<LoadingScreen>("LoadingScreen");
}

LoadingScreen::LoadingScreen() {
    listenForKeyReleases(this, [](int) {});  // the back key does nothing here
    listenForTouches(this, [this](Vec2 at) { return onTouchBegan(at); });

    applyDeviceLayout(this);

    background = Gen->GetSprite(this, 1, "MVR_010421LoadingBG.png", {384, 512});
    mirrorToEdges(background);

    Sprite* title = Gen->GetSprite(this, 1, "MVR_010421MSTitle.png", {372, 850});
    title->runAction(repeat(sequence(rotateTo(0.5, Vec3{-10, 0, 0}), rotateTo(0.5, Vec3{0, 0, 0}),
                                     rotateTo(0.5, Vec3{10, 0, 0}), rotateTo(0.5, Vec3{0, 0, 0})),
                            kEndless));

    loadingText = Gen->GetSprite(this, 1, LEVEL_NO == 0 ? "MVR_010421LoadingText2.png" : "MVR_010421LoadingText1.png",
                                 {384, 375});

    loadingDots = Gen->GetSprite(loadingText, 1, "MVR_010421LoadingText3.png", Gen->GetCenter(loadingText));
    Sprite* dots = loadingDots;
    // The texture goes back to picture 3 while the dots are hidden, so the swap itself is not
    // seen.
    loadingDots->runAction(repeat(
        sequence(animate({"MVR_010421LoadingText4.png", "MVR_010421LoadingText5.png"}, 0.5), delayTime(0.5), hide(),
                 callback([dots] { dots->setTexture("MVR_010421LoadingText3.png"); }), delayTime(0.5), show(),
                 delayTime(0.3)),
        kEndless));

    progressBar = Gen->GetHorizontalProgress(this, 1, "MVR_010421LoadingProgressB.png",
                                             "MVR_010421LoadingProgressF.png", {384, 275});
    ProgressTimer* bar = progressBar;
    // One percent every 0.06 seconds after a short wait: 0.25 + 100 * 0.06 = 6.25 seconds. The
    // delay before reveal() is the same 6.25, so the two must be changed together.
    progressBar->runAction(sequence(
        delayTime(0.25),
        repeat(sequence(callback([bar] { bar->setPercentage(bar->percentage() + 1); }), delayTime(0.06)), 100)));

    // Waits below the screen. reveal() lifts it by 500 + hiddenDepth(), so the depth cancels out
    // and it lands at y = 275 on every screen.
    playButton = Gen->GetSprite(this, 1, "MVR_010421LoadingPlayBtn.png", {300, -225 - hiddenDepth()});

    moreButton = Gen->GetSprite(this, 1, "MVR_010421LoadingMoreBtn.png", {1050, 275});
    moreButton->runAction(repeatForever(sequence(
        spawn(jumpBy(1.0, {0, 0}, 5, 2), sequence(scaleTo(0.3, 0.9f, 1.0f), scaleTo(0.3, 1.0f, 0.9f), scaleTo(0.3, 1.0f))),
        delayTime(1.5))));

    if (LEVEL_NO != 0) {
        // Fires just ahead of Replace() at 5.0 seconds, when the bar has made about 80 of its 100
        // steps. LEVEL_NO is a global, so it is read again when the wait is over.
        background->runAction(sequence(delayTime(4.99), callback([] {
                                           if (LEVEL_NO != 0) Quillop::showInterstitialAds();
                                       })));
        scheduleOnce([this](float dt) { Replace(dt); }, 5.0f, "Replace");
    } else {
        // A second action on the bar, running beside the one that fills it.
        progressBar->runAction(sequence(delayTime(6.25), callback([this] { reveal(); })));
    }
}

void LoadingScreen::reveal() {
    Gen->ObjExitEffect(loadingText, {.side = ScreenSide::Left});
    Gen->ObjExitEffect(progressBar, {.side = ScreenSide::Right});

    Sprite* more = moreButton;
    moreButton->runAction(sequence(delayTime(0.5), spawn(rotateBy(0.75, 360), moveBy(0.75, {-500, 0})),
                                   callback([more] { more->setOpacity(kReady); })));
    Sprite* play = playButton;
    playButton->runAction(sequence(delayTime(0.5), spawn(rotateBy(0.75, 360), moveBy(0.75, {0, 500 + hiddenDepth()})),
                                   callback([play] { play->setOpacity(kReady); })));

    iconAdFrame = showIconAdWithFrame(this, 100);
}

bool LoadingScreen::onTouchBegan(Vec2 at) {
    if (playButton->boundingBox().containsPoint(at) && playButton->opacity() == kReady) {
        hideIconAdWithFrame(iconAdFrame);
        Audio::play("Other button.mp3", false, float(MUSIC));
        // Play is not made ready again, so a second tap during the press animation cannot start
        // another scene change.
        playButton->setOpacity(kPressed);
        playButton->runAction(sequence(pressDown(), pressUp(), callback([] {
                                           switchToScene("MainScreen", 1.0f);
                                       })));
    } else if (moreButton->boundingBox().containsPoint(at) && moreButton->opacity() == kReady) {
        moreButton->setOpacity(kPressed);
        Audio::play("Other button.mp3", false, float(MUSIC));
        Sprite* more = moreButton;
        moreButton->runAction(sequence(pressDown(), pressUp(), callback([more] { more->setOpacity(kReady); })));
        Quillop::showMoreApps();
    }
    return true;
}

Sprite* LoadingScreen::readyPlayButton() const { return playButton->opacity() == kReady ? playButton : nullptr; }

void LoadingScreen::Replace(float) {
    switchToLevel(LEVEL_NO);
}
