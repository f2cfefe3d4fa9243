// Level 1, stages 11 to 22, those of its own: the cream, spray and towel on
// the rash and the stitches of the three cuts. (The cotton, the ointment and
// the bandage are the frame's rows, in the table.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level1_hand_back/HandBack.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 12, 13 cream

void HandBack::openTube(Stage& st, Vec2 p, Vec2 world) {
    Sprite* tube = toolIcons[9];
    // The stick's box is tested in the tube's own space, so a tap on the stick opens the tube even
    // where it lies outside the tube's box.
    const bool onStick = tubeStick->boundingBox().containsPoint(tube->convertToNodeSpace(world));
    if (!tube->boundingBox().containsPoint(p) && !onStick) return;
    lockTouches();
    playSound("Tap Button.mp3");
    meter().enter(1.5f, true);
    // The front appears after 1.0 s, just as the stick ends its turn and before it is lowered for
    // 0.5 s.
    tubeFront->runAction(sequence(delayTime(1.0), show()));
    Sprite* stick = tubeStick;
    tubeStick->runAction(sequence(spawn(moveTo(1.0, {80, 220}), rotateBy(1.0, -160)), moveBy(0.5, {0, -100}),
                                  callback([stick] {
                                      stick->setTexture("MVR_010421_V1PnlTool9Stick1.png");
                                      stick->setRotation(0);
                                  })));
    finish(st);
}

void HandBack::creamRub(Stage& st) {
    if (!probeMeets(handMask)) return;
    loop().start("Common_CreamRubbingSnd.mp3");
    // From a clear mask, 250 steps of 0.4 bring the meter to 100 as the opacity reaches 250, where
    // the rub ends.
    meter().add(0.4f);
    handMask->setOpacity(uint8_t(std::min(255, handMask->opacity() + 1)));
    if (handMask->opacity() < 250) return;
    // The nearly opaque mask covers the rash by now, so hiding it makes no visible jump.
    handRashes->setVisible(false);
    burst(handMask);
    handMask->setOpacity(255);
    loop().stop();
    finish(st);
}

// ---------------------------------------------------------------- 14 spray

void HandBack::sprayRub(Stage& st) {
    if (!probeMeets(handMask)) return;
    // Restarting the particles on every step would keep cutting the spray off, so they start only
    // along with the sound.
    if (!loop().isOn()) {
        loop().start("Common_SpraySnd.mp3");
        sprayParticles->resetSystem();
    }
    meter().add(0.5f);
    // The cream runs off in drops as it thins: one more drop every ten steps.
    const int o = handMask->opacity();
    // Opacity 250 starts drop 20 and opacity 60 starts drop 1; 255 gives a remainder of 5 and
    // starts none.
    const int drop = (o - 50) / 10;
    if ((o - 50) % 10 == 0 && drop >= 1 && drop <= 20) {
        Sprite* d = waterDrops[drop];
        d->runAction(repeatForever(sequence(scaleTo(0.25, 0.5f), spawn(moveBy(0.75, {0, -15}), scaleTo(0.75, 1.0f)),
                                            callback([d] {
                                                d->setScale(0);
                                                // Undoes the 15 points of the fall, or the drop
                                                // would start lower on every round.
                                                d->setPosition(d->position() + Vec2{0, 15});
                                            }))));
    }
    fade(handMask, 1);
    if (handMask->opacity() >= 51) return;
    loop().stop();
    burst(handMask);
    sprayParticles->stopSystem();
    finish(st);
}

// ---------------------------------------------------------------- 15 towel

void HandBack::towelRub(Stage& st) {
    if (!probeMeets(handMask)) return;
    loop().start("Common_TowelSnd.mp3");
    meter().add(1);
    const int n = int(meter().percent());
    // The spray leaves the mask at 50, so fading on even percentages only, 2 to 100, takes it to 0
    // just as the meter fills.
    if (n % 2 == 0) fade(handMask, 1);
    if (n % 5 == 0 && n / 5 >= 1 && n / 5 <= 20) {
        Sprite* d = waterDrops[n / 5];
        // The drop's action repeats forever and would scale it up again if it were not stopped
        // first.
        d->stopAllActions();
        d->setScale(0);
    }
    // The exact comparison relies on whole steps: the meter has to land on 100 itself.
    if (meter().percent() != 100) return;
    handMask->setOpacity(0);
    burst(handMask);
    loop().stop();
    finish(st);
}

// ---------------------------------------------------------------- 16, 17 stitches

void HandBack::stitch(Stage& st, Vec2 p) {
    Sprite* needle = st.tool;
    if (!tapped(*this, p, needle)) return;
    // Copied because the callback moves both counters on while it still needs the old values. Cuts
    // and stitches count from 1 to 3.
    const int c = cutSewn, s = st.step;
    stitches[c][s]->runAction(scaleTo(0.25, 1.0f));
    playSound("Common_StitchSnd.mp3");
    // Each stitch draws the cut a little narrower.
    cuts[c]->runAction(scaleTo(0.25, cuts[c]->scaleX() - 0.15f, 1.0f));
    // The two moves add up to one pull of the thread: {-30, 0} on cut 1, {-30, 10} on cut 2, {-26,
    // 24} on cut 3.
    const Vec2 d1 = c == 1 ? Vec2{-15, -5} : c == 2 ? Vec2{-15, 5} : Vec2{-13, 12};
    const Vec2 d2 = c == 3 ? Vec2{-13, 12} : Vec2{-15, 5};
    // The callback runs after this method has returned, so the stage must stay at the same address
    // until then.
    Stage* stage = &st;
    needle->runAction(sequence(moveBy(0.125, d1), moveBy(0.125, d2), callback([this, stage, needle, c, s] {
                                   if (s < 3) {
                                       ++stage->step;
                                       scheduleTouch(0.3f);
                                       needle->runAction(moveTo(0.3, stitches[c][s + 1]->position()));
                                       return;
                                   }
                                   burst(cuts[c]);
                                   if (c < 3) {
                                       cutSewn = c + 1;
                                       stage->step = 1;
                                       // The needle's move and the wait for the next touch both
                                       // take 0.3 s, so it has arrived when tapping resumes.
                                       needle->runAction(moveTo(0.3, stitches[c + 1][1]->position()));
                                       scheduleTouch(0.3f);
                                       return;
                                   }
                                   finish(*stage);
                               })));
}
