/*
 * Shows two fidgeting characters and turns a press on one of them into CharNo and a move to the
 * next screen. Each character runs its own self-renewing idle cycle from the constructor on.
 * onTouchBegan() tries the corner buttons first and the character areas after them; choose() then
 * locks the choice, plays the burst and schedules Replace(). The icon ad is hidden on each way
 * out: the back key, the home button and a choice.
 */
#include "screens/SubLevelScreen.h"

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

// Here the ready value is full opacity, and the corner buttons answer from the start with no
// entrance to wait for.
constexpr uint8_t kReady = 255, kMorePressed = 250, kHomePressed = 254, kChosen = 254;

// The characters are chosen by these rectangles, not by their pictures.
const Rect kBoyArea{35, 275, 330, 430};
// The areas span x from 35 to 365 and from 420 to 750, so a press at x = 400 falls between them
// and chooses nobody.
const Rect kGirlArea{420, 275, 330, 430};

const char* const kFidgets[] = {"Laugh", "Look_down", "Look_left", "Look_right", "Random", "Smile"};

// The range 1 to 6 matches the six names above; a longer or shorter list needs a new upper bound.
const char* randomFidget() { return kFidgets[Random::shared().intIn(1, 6) - 1]; }

}  // namespace

// Any number other than 2 gives the boy's area.
Rect SubLevelScreen::patientArea(int charNo) { return charNo == 2 ? kGirlArea : kBoyArea; }

void SubLevelScreen::onEnter() {
    Layer::onEnter();
    // The level select screen's home button switched dispatching off on its way here.
    switchDispatchOnAfterEntry(this);
}

Ptr<Scene> SubLevelScreen::scene() {
    return sceneWithLayer<SubLevelScreen>("SubLevelScreen");
}

SubLevelScreen::SubLevelScreen() {
    listenForTouches(this, [this](Vec2 at) { return onTouchBegan(at); });
    listenForKeyReleases(this, [this](int code) {
        if (code != kKeyBack) return;
        hideIconAd();
        switchToScene("MainScreen");
    });
    chosen = false;

    applyDeviceLayout(this);

    background = Gen->GetSprite(this, 1, "MVR_010421SLSBG.png", {384, 512});
    mirrorToEdges(background);
    title = Gen->GetSprite(this, 1, "MVR_010421SLSTitle.png", {393, 800});

    boy = Gen->GetSpineAnimation(this, 1, "MVR_30321_boy_c", {184, 212}, "Idle_eb_happy");
    Character1Idle();
    girl = Gen->GetSpineAnimation(this, 1, "MVR_30321_girl_c", {584, 162}, "Idle_eb_happy");
    Character2Idle();

    // Both corner buttons sit at z 100, above the burst of a chosen character at z 50.
    homeButton = Gen->GetSprite(this, 1, "UI_Home.png", homeButtonPosition(), 100);
    moreButton = Gen->GetSprite(this, 1, "UI_MoreGames.png", moreButtonPosition(), 100);
    moreButton->runAction(moreButtonWobble());

    iconAdFrame = showIconAdWithFrame(this, 100);
}

void SubLevelScreen::Character1Idle() {
    const float next = playReactionThenIdle(boy, randomFidget());
    // Each character has its own schedule name, which keeps the two cycles apart; their waits
    // differ with the fidget drawn.
    scheduleOnce([this](float) { Character1Idle(); }, next, "Character1Idle");
}

void SubLevelScreen::Character2Idle() {
    const float next = playReactionThenIdle(girl, randomFidget());
    scheduleOnce([this](float) { Character2Idle(); }, next, "Character2Idle");
}

void SubLevelScreen::PlayParAny(Vec2 at) { playScreenBurst(this, at); }

void SubLevelScreen::Replace(float) {
    switchToScene("LevelScreen");
}

void SubLevelScreen::hideIconAd() {
    hideIconAdWithFrame(iconAdFrame);
}

bool SubLevelScreen::onTouchBegan(Vec2 at) {
    if (moreButton->boundingBox().containsPoint(at) && moreButton->opacity() == kReady) {
        moreButton->setOpacity(kMorePressed);
        Audio::play("Other button.mp3", false, float(MUSIC));
        // The fade ends exactly at kReady, and only then does the button answer again.
        moreButton->runAction(sequence(pressDown(), pressUp(), fadeTo(0.5, kReady)));
        Quillop::showMoreApps();
    } else if (homeButton->boundingBox().containsPoint(at) && homeButton->opacity() == kReady) {
        hideIconAd();
        Audio::play("Other button.mp3", false, float(MUSIC));
        // Not restored, so home answers a single press.
        homeButton->setOpacity(kHomePressed);
        homeButton->runAction(sequence(pressDown(), pressUp()));
        switchToScene("MainScreen");
    } else if (kBoyArea.containsPoint(at) && !chosen) {
        choose(boy, 1);
    } else if (kGirlArea.containsPoint(at) && !chosen) {
        choose(girl, 2);
    }
    return true;
}

void SubLevelScreen::choose(SkeletonAnimation* who, int charNo) {
    hideIconAd();
    // Set before the half-second wait, so a tap on the other character meanwhile cannot change
    // CharNo or schedule a second move.
    chosen = true;
    who->setOpacity(kChosen);
    // Positions are low on the figure, so the burst is raised by 200: for the boy from y = 212 to
    // 412, well inside his area.
    PlayParAny({who->position().x, who->position().y + 200});
    who->runAction(sequence(scaleTo(0.2, 0.6f), pressUp()));
    CharNo = charNo;
    // Leaves time for the burst and the squeeze to be seen; CharNo is already set when the next
    // screen is made.
    scheduleOnce([this](float dt) { Replace(dt); }, 0.5f, "Replace");
}
