// Level 1, stages 1 to 10, those of its own: the germ game and the loose
// skin. (The ice pack, the laser, the pimples, the vacuum and the glass are
// the frame's rows, in the table.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "levels/level1_hand_back/HandBack.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {


// How far a germ falls, and in what time.
float germFall() { return 1500.0f + float(ToolPosI5); }
// GermSpawn moves the germs over this time and germHint divides germFall() by it, so both must go
// on using the same pair. With ToolPosI5 at 0 the speed is 1500 / 12 = 125 units a second.
constexpr float kGermFallSeconds = 12;

}  // namespace

// ---------------------------------------------------------------- 5, 6 germs

void HandBack::openGermGame() {
    meter().bar()->setLocalZOrder(10);
    meter().enter(0.5f, true);
    miniView->runAction(spawn(callback([this] { playSound("ZoomIn2.mp3"); }), easeBackOut(scaleTo(0.5, 1.0f))));
    zoom().mirrorIn();
    Gen->ObjEntryEffect(tray, {384, float(82 - ToolPosI5)}, {.side = ScreenSide::Bottom, .delay = 0.5f});
    schedule([this](float dt) { GermSpawn(dt); }, 2.0f, Scheduler::kRepeatForever, 1.0f, "GermSpawn");
}

void HandBack::GermSpawn(float) {
    auto& random = Random::shared();
    const int g = random.intIn(1, 5);
    const int x = random.intIn(100, 668);
    // ToolPosI5 raises the start and lengthens the fall alike, so a missed germ ends at y = -200
    // whatever its value: 1300 + ToolPosI5 - (1500 + ToolPosI5).
    Sprite* germ = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V1MiniGerm%i.png", g),
                                  {float(x), float(ToolPosI5 + 1300)}, 10);
    Sprite* eyes = Gen->GetSprite(germ, 1, numberedImage("MVR_010421_V1MiniGerm%iEb.png", g), Gen->GetCenter(germ), 2);
    eyes->runAction(repeatForever(sequence(hide(), delayTime(1.0), show(), delayTime(0.2))));
    if (g == 3) {
        Gen->GetSprite(germ, 1, "MVR_010421_V1MiniGerm3Up.png", Gen->GetCenter(germ));
        Gen->GetSprite(germ, 1, "MVR_010421_V1MiniGerm3Toung.png", Gen->GetCenter(germ));
    }
    // A germ that falls through is gone: the game may be left running for as long as a child likes.
    germ->runAction(sequence(moveBy(kGermFallSeconds, {0, -germFall()}),
                             callback([this, germ] { std::erase(fallingGerms, germ); }), removeSelf()));
    // The list only borrows the pointer. Each way a germ goes (falling through, a hit, the end of
    // the game) must also take it off the list, or swatGerms and germHint would read a removed
    // node.
    fallingGerms.push_back(germ);
}

void HandBack::swatGerms(Stage& st) {
    const Rect swatter = probe->boundingBox();
    // Swatted germs leave the list as we walk it, so the walk keeps its own index.
    for (size_t i = 0; i < fallingGerms.size();) {
        Sprite* germ = fallingGerms[i];
        if (!swatter.containsPoint(germ->position())) {
            ++i;
            continue;
        }
        Sprite* blast = Gen->GetSprite(this, 1, "MVR_010421_V1MiniBlastAn1.png", germ->position(), 10);
        playSound("Common_GermKillSnd.mp3");
        blast->runAction(
            sequence(spawn(animate(frameList("MVR_010421_V1MiniBlastAn%i.png", 1, 4), 0.15), rotateBy(0.6, 180)), fadeOut(0.25), removeSelf()));
        fallingGerms.erase(fallingGerms.begin() + long(i));
        germ->removeFromParent();
        meter().add(5);
        if (meter().percent() == 100) {
            // The game is won: no later germ of this move counts.
            endGermGame(st);
            return;
        }
    }
}

void HandBack::endGermGame(Stage& st) {
    Stage* stage = &st;
    // The close-up shuts, and only then the viewer goes home and the tray hands over.
    finish(st, nullptr, [this, stage] {
        unschedule("GermSpawn");
        for (Sprite* germ : fallingGerms) germ->removeFromParent();
        fallingGerms.clear();
        panels().leave(miniToolIcon, false);
        panels().leave(tray, true);
        miniView->runAction(sequence(
            delayTime(1.0), spawn(callback([this] {
                                      playSound("ZoomOut1.mp3");
                                      zoom().mirrorOut();
                                  }),
                                  easeBackIn(scaleTo(0.5, 0.0f))),
            callback([this, stage] {
                burst(germSpots[1]);
                for (int k = 1; k <= 5; ++k) germSpots[k]->setVisible(false);
                toolSprites[4]->runAction(sequence(moveTo(0.5, toolIcons[4]->position()), callback([this, stage] {
                                                       toolSprites[4]->setPosition(kParked);
                                                       toolIcons[4]->setVisible(true);
                                                       comeIn(*stage);
                                                       scheduleTouch(1.5f);
                                                   })));
            })));
    });
}

// The germs do not wait, so the hint shows where the lowest germ still well
// above the tray will be a moment from now; with none in reach, the swatter.
Hint HandBack::germHint() const {
    constexpr float kLead = 0.6f, kLowest = 350, kHighest = 850;
    const float speed = germFall() / kGermFallSeconds;
    const Sprite* chosen = nullptr;
    float chosenY = 0;
    for (const Sprite* germ : fallingGerms) {
        // Tests where the germ will be in 0.6 seconds, not where it is. At 125 units a second that
        // is 75 lower: a germ at 500 counts as 425 and is in reach, one at 400 counts as 325 and
        // is passed over. Of those in reach the lowest wins.
        const float y = germ->position().y - speed * kLead;
        if (y < kLowest || y > kHighest) continue;
        if (!chosen || y < chosenY) {
            chosen = germ;
            chosenY = y;
        }
    }
    if (!chosen) return {HintKind::Tap, miniToolIcon->position()};
    return {HintKind::Move, miniToolIcon->position(), {chosen->position().x, chosenY}};
}

// ---------------------------------------------------------------- 9 loose skin

void HandBack::skinToolOn(Stage& st) {
    // The step picks the flap: 1 on the first pass, 2 once the callback at the end has set it.
    Sprite* flap = skinFlaps[st.step];
    if (!probeMeets(flap)) return;
    const bool first = st.step == 1;
    const Vec2 wiggle = first ? Vec2{-25, 25} : Vec2{-25, -25};
    Sprite* skinTool = st.tool;
    // Half a second to move in, then two wiggles of one second each. The flap waits the same 2
    // seconds before it hides and bursts, so a change to the wiggle's times or count must be made
    // in both places.
    ActionPtr work = sequence(
        spawn(moveTo(0.5, first ? Vec2{283, 329} : Vec2{320, 367}), rotateBy(0.5, first ? -35.0f : -125.0f)),
        callback([this, flap] {
            playSound("Common_SkinRubSnd.mp3");
            flap->setLocalZOrder(10);
            flap->runAction(sequence(delayTime(2.0), hide(), callback([this, flap] { burst(flap); })));
        }),
        repeat(sequence(moveBy(0.5, wiggle), moveBy(0.5, Vec2{0, 0} - wiggle)), 2));
    if (!first) {
        finish(st, std::move(work));
        return;
    }
    // The same stage again, for the second flap.
    st.stepDone = true;
    // stepDone stays set until the tool is back and parked. Calling finish here would end the
    // stage with the second flap still to do.
    Stage* stage = &st;
    skinTool->runAction(sequence(std::move(work), spawn(moveTo(0.5, st.icon->position()), rotateTo(0.5, 0.0f)),
                                 callback([this, stage, skinTool] {
                                     skinTool->setPosition(kParked);
                                     stage->icon->setVisible(true);
                                     stage->stepDone = false;
                                     stage->toolHeld = false;
                                     stage->step = 2;
                                     setAllTouch(0);
                                 })));
}
