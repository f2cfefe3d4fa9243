#include "screens/Ad_Popup.h"

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "common/ScreenCover.h"
#include "engine/audio/audio.h"
#include "engine/events/listen.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// Opacity doubles as a flag: 254 looks the same as 255 to the eye but tells a pressed button from
// a ready one.
constexpr uint8_t kReady = 255, kPressed = 254;

}  // namespace

Ptr<Scene> Ad_Popup::scene() {
    Ptr<Scene> scene = sceneWithLayer<Ad_Popup>("Ad_Popup");
    // The paused level stays in sight beneath the shade, as it was left.
    scene->setShowsSceneBeneath(true);
    return scene;
}

Ad_Popup::Ad_Popup() {
    listenForKeyReleases(this, [this](int code) {
        if (code == kKeyBack) onBackKey();
    });
    listenForTouches(this, [this](Vec2 at) { return onTouchBegan(at); });

    // The level beneath is paused by the engine; its sounds are ours to pause.
    Audio::pauseAll();

    applySqueezeOnly(this);
    Quillop::hideBannerAds();
    Quillop::showRectangleBanner(Quillop::POPUP);

    // A shade over the whole screen, whatever its shape, dims the level.
    Sprite* shade = Gen->GetSprite(this, 1, "AdPopupShade.png", {384, 512});
    shade->setScale(150, 260);
    panel = Gen->GetSprite(this, 1, "AdPopupBg.png", {384, 512});
    stretchToCover(panel);
    yesButton = Gen->GetSprite(this, 1, "AdPopupYes.png", {100, 10});
    noButton = Gen->GetSprite(this, 1, "AdPopupNo.png", {668, 10});
    moreButton = Gen->GetSprite(this, 1, "AdPopupMoreGames.png", {384, 10});
    text = Gen->GetSprite(this, 1, "AdPopupText.png", {384, 240});

    moreButton->runAction(speed(repeatForever(sequence(pressDown(), pressUp())), 0.4));
}

void Ad_Popup::restoreTopBanner() {
    Quillop::hideRectangleBanner();
    Quillop::showBannerAdsTop();
}

bool Ad_Popup::onTouchBegan(Vec2 at) {
    auto inside = [at](Sprite* node) { return node->boundingBox().containsPoint(at); };
    // Only its pulse runs on the more-games button while it is ready.
    if (inside(moreButton) && moreButton->numberOfRunningActions() == 1) {
        Audio::play("Other button.mp3", false, float(MUSIC));
        // The press and the fade bring the count of running actions to three, so further touches
        // on this button are ignored until both have ended, 0.7 s later.
        moreButton->runAction(sequence(pressDown(), pressUp()));
        moreButton->setOpacity(kPressed);
        moreButton->runAction(fadeTo(0.5, kReady));
        Quillop::showMoreApps();
    } else if (inside(yesButton) && stillOpen()) {
        leaveLevel();
    } else if (inside(noButton) && stillOpen()) {
        stayInLevel();
    }
    // Returned for touches that miss the buttons as well.
    return true;
}

Sprite* Ad_Popup::readyAnswer(bool yes) const {
    if (!stillOpen()) return nullptr;
    return yes ? yesButton : noButton;
}

bool Ad_Popup::stillOpen() const { return yesButton->opacity() == kReady && noButton->opacity() == kReady; }

void Ad_Popup::leaveLevel() {
    restoreTopBanner();
    // One pressed button is enough to close both answers, since stillOpen needs yes and no at 255.
    yesButton->setOpacity(kPressed);
    yesButton->runAction(sequence(pressDown(), pressUp()));
    // The paused level's sounds go too; only the music starts again, from its beginning.
    Audio::stopAll();
    // Both sounds must start after stopAll, or it would cut them off.
    Audio::play("Other button.mp3", false, float(MUSIC));
    Audio::play(kBackgroundMusic, true, float(MUSIC));
    // The whole stack goes, so no paused level is left behind however often the player leaves.
    if (Ptr<Scene> next = createScene("LevelScreen")) Director::instance().replaceStack(next.get(), 0);
}

void Ad_Popup::stayInLevel() {
    restoreTopBanner();
    noButton->setOpacity(kPressed);
    noButton->runAction(sequence(pressDown(), pressUp()));
    Audio::resumeAll();
    Audio::play("Other button.mp3", false, float(MUSIC));
    Director::instance().popScene();
}

// Ends like No, but without the click and the press animation.
void Ad_Popup::onBackKey() {
    if (!stillOpen()) return;
    restoreTopBanner();
    noButton->setOpacity(kPressed);
    yesButton->setOpacity(kPressed);
    moreButton->setOpacity(kPressed);
    Audio::resumeAll();
    Director::instance().popScene();
}
