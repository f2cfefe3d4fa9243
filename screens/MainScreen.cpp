/*
 * Builds the title screen, where each item slides or drops into place and accepts touches only
 * after it has landed. The constructor starts all entrances at once with staggered delays, and
 * each one ends by setting its sprite's opacity to kReady before an endless idle movement begins.
 * onTouchBegan() checks that opacity and hands the touch to one press method, which lowers it to
 * block repeated taps. The patient runs separately, on a cycle that CharacterIdle() keeps
 * rescheduling. MUSIC is shared with the other screens and serves as both the sound switch and the
 * volume.
 */
#include "screens/MainScreen.h"

#include <limits>

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "common/ScreenCover.h"
#include "engine/audio/audio.h"
#include "engine/events/listen.h"
#include "engine/random.h"
#include "screens/DispatchOnEntry.h"
#include "screens/IconAd.h"
#include "screens/MenuEffects.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// repeat() takes a count, and the largest one serves as endless. Nothing placed after such a
// repeat in a sequence would get its turn.
constexpr uint32_t kEndless = std::numeric_limits<uint32_t>::max();
constexpr uint8_t kReady = 254, kPressed = 253;
constexpr Vec2 kCharacterAt{565, 135};

// CharacterIdle() draws a number from 1 to 6 and subtracts 1 to index this list, so the range
// there must follow the list's length.
const char* const kReactions[] = {"Angry_2", "Look_down", "Pain_1", "Pain_5", "Random", "Wiard_2"};

ActionPtr becomeReady(Sprite* button) {
    return callback([button] { button->setOpacity(kReady); });
}

}  // namespace

void MainScreen::onEnter() {
    Layer::onEnter();
    switchDispatchOnAfterEntry(this);
}

Ptr<Scene> MainScreen::scene() {
    return sceneWithLayer<MainScreen>("MainScreen");
}

MainScreen::MainScreen() {
    listenForTouches(this, [this](Vec2 at) { return onTouchBegan(at); });
    listenForKeyReleases(this, [](int code) {
        if (code == kKeyBack) Director::instance().end();
    });

    applyTitleDeviceLayout(this);

    background = Gen->GetSprite(this, 1, "MVR_010421MSBG.png", {384, 512});
    mirrorToEdges(background);
    character = Gen->GetSpineAnimation(this, 1, "MVR_30321_main", kCharacterAt, "Idle_eb_happy");
    table = Gen->GetSprite(this, 1, "MVR_010421MSTable.png", {384, 40});
    extendToBottom(table);
    // The same patient again, only its hands, drawn over the table.
    Gen->GetSpineAnimation(this, 1, "MVR_30321_main", kCharacterAt, "Front_hend");
    // Needs `character` to exist already, as the first reaction is played on it at once.
    CharacterIdle();

    title = Gen->GetSprite(this, 1, "MVR_010421MSTitle.png", {372, 1650});
    // Drops from 1650 to 850, then becomes ready 1.5 seconds in, speaks, and tilts. All of this is
    // a single action, which is why a count of one running action means that the title is idle.
    title->runAction(sequence(
        delayTime(0.5), easeBounceOut(moveBy(1.0, {0, -800})), becomeReady(title),
        callback([] { Audio::play("MVR_010421TitleVoice1.mp3", false, float(MUSIC)); }),
        repeat(sequence(rotateTo(0.5, Vec3{5, -10, 0}), rotateTo(0.5, Vec3{0, 0, 0}), rotateTo(0.5, Vec3{-5, 10, 0}),
                        rotateTo(0.5, Vec3{0, 0, 0})),
               kEndless)));

    // Starts below the screen and rises to -275 + 500 = 225; hiddenDepth() is in both the start
    // and the move, so it cancels out. It is ready after 1.5 + 0.7 = 2.2 seconds, later than the
    // other items.
    playButton = Gen->GetSprite(this, 1, "MVR_010421MSPlayBtn.png", {150, -275 - hiddenDepth()});
    Gen->GetSprite(playButton, 1, "MVR_010421MSPlayBtnShd.png", {102.5f, 0}, -1);
    playButton->runAction(sequence(delayTime(1.5), easeBackOut(moveBy(0.7, {0, 500 + hiddenDepth()})),
                                   becomeReady(playButton),
                                   repeat(sequence(easeElasticOut(scaleTo(0.5, 0.9f), 0.3), scaleTo(0.5, 1.0f)),
                                          kEndless)));

    moreButton = Gen->GetSprite(this, 1, "MVR_010421MSMoreGame.png", {-150, 430});
    moreButton->runAction(sequence(delayTime(1.0), spawn(easeBackOut(moveBy(0.7, {300, 0})), rotateBy(0.7, 360)),
                                   becomeReady(moreButton),
                                   repeat(sequence(rotateBy(0.5, 10), rotateBy(0.5, -10)), kEndless)));

    soundButton = Gen->GetSprite(this, 1, MUSIC == 1 ? "MVR_010421MSSoundOn.png" : "MVR_010421MSSoundOff.png",
                                 {-150, 600});
    soundButton->runAction(sequence(delayTime(0.5), spawn(easeBackOut(moveBy(0.7, {300, 0})), rotateBy(0.7, 360)),
                                    becomeReady(soundButton),
                                    repeat(sequence(jumpBy(1.0, {0, 0}, 35, 2), delayTime(1.0)), kEndless)));

    // The overlay ad comes once a run, the first time it is ready here.
    if (!Is_Alert_Ad && Quillop::isOverlayADLoaded()) {
        // Set only when an ad was loaded. Otherwise the flag stays false and the next visit to
        // this screen tries again.
        Is_Alert_Ad = true;
        Quillop::ShowOverlayAD();
    }
    iconAdFrame = showIconAdWithFrame(this, 668);
}

Sprite* MainScreen::readyPlayButton() const { return playButton->opacity() == kReady ? playButton : nullptr; }

// The wait comes from the reaction just played, so the next one starts when that cycle is due to
// end, whatever its length. The same reaction may come up twice in a row.
void MainScreen::CharacterIdle() {
    const char* reaction = kReactions[Random::shared().intIn(1, 6) - 1];
    const float next = playReactionThenIdle(character, reaction);
    scheduleOnce([this](float) { CharacterIdle(); }, next, "CharacterIdle");
}

bool MainScreen::onTouchBegan(Vec2 at) {
    // The exact opacity test turns away both a button still on its way in and one already pressed.
    auto touched = [at](Sprite* button) {
        return button->boundingBox().containsPoint(at) && button->opacity() == kReady;
    };
    if (touched(playButton)) pressPlay();
    else if (touched(soundButton)) pressSound();
    else if (touched(moreButton)) pressMore();
    // The title answers only while nothing but its tilt runs on it.
    else if (touched(title) && title->numberOfRunningActions() == 1) pressTitle();
    // The touch is claimed even when it hits no button.
    return true;
}

void MainScreen::pressPlay() {
    hideIconAdWithFrame(iconAdFrame);
    Gen->PlayCompPar(playButton, Gen->GetCenter(playButton), false);
    playButton->setLocalZOrder(10);
    // Stays at kPressed until the scene changes, so Play works once per visit.
    playButton->setOpacity(kPressed);
    playButton->runAction(sequence(pressDown(), pressUp(), callback([] {
                                       switchToScene("SubLevelScreen");
                                   })));
}

void MainScreen::pressSound() {
    Audio::play("Other button.mp3", false, float(MUSIC));
    soundButton->setOpacity(kPressed);
    soundButton->runAction(sequence(pressDown(), pressUp(), becomeReady(soundButton)));
    // stopAll() silences the background music too, so switching on has to start it afresh. MUSIC
    // is set to 1 first because it is also passed as the volume.
    if (MUSIC == 1) {
        MUSIC = 0;
        soundButton->setTexture("MVR_010421MSSoundOff.png");
        Audio::stopAll();
    } else {
        MUSIC = 1;
        soundButton->setTexture("MVR_010421MSSoundOn.png");
        Audio::play(kBackgroundMusic, true, float(MUSIC));
    }
}

void MainScreen::pressMore() {
    moreButton->setOpacity(kPressed);
    moreButton->runAction(sequence(pressDown(), pressUp(), becomeReady(moreButton)));
    Audio::play("Tap Button.mp3", false, float(MUSIC));
    Quillop::showMoreApps();
}

void MainScreen::pressTitle() {
    Audio::play("Other button.mp3", false, float(MUSIC));
    title->setOpacity(kPressed);
    auto hopUp = [] { return spawn(scaleTo(0.2, 1.1f), jumpBy(0.2, {0, 20}, 10, 1)); };
    auto hopDown = [] { return spawn(easeSineOut(scaleTo(0.2, 1.0f)), easeSineOut(jumpBy(0.2, {0, -20}, 10, 1))); };
    // The hops rise and fall by 20 and return to scale 1.0, so the title ends where it began. It
    // can be pressed again after 2 * 0.4 + 1.0 + 0.1 = 1.9 seconds.
    title->runAction(sequence(repeat(sequence(hopUp(), hopDown()), 2), delayTime(1.0), fadeTo(0.1, kReady)));
    Audio::play("MVR_010421TitleVoice2.mp3", false, float(MUSIC));
}
