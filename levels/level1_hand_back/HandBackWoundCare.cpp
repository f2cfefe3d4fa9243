// Level 1, stages 11 to 22: blood, cream, spray and towel on the rash,
// stitches, ointment, the bandage, and the level's completion.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level1_hand_back/HandBack.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 11 cotton

void HandBack::cottonRub(Stage& st) {
    // The cotton takes up a little of the blood it wipes.
    if (!rubMarks(*this, st, st.targets, "Common_CottonRubSnd.mp3", 0.53f, 4, [this](Node*) {
            cottonStain->setOpacity(uint8_t(std::min(255, cottonStain->opacity() + 1)));
        }))
        return;
    loop().stop();
    meter().fill(100);
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 12, 13 cream

void HandBack::openTube(Stage& st, Vec2 p, Vec2 world) {
    Sprite* tube = toolIcons[9];
    const bool onStick = tubeStick->boundingBox().containsPoint(tube->convertToNodeSpace(world));
    if (!tube->boundingBox().containsPoint(p) && !onStick) return;
    lockTouches();
    playSound("Tap Button.mp3");
    meter().enter(1.5f, true);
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
    meter().add(0.4f);
    handMask->setOpacity(uint8_t(std::min(255, handMask->opacity() + 1)));
    if (handMask->opacity() < 250) return;
    handRashes->setVisible(false);
    burst(handMask);
    handMask->setOpacity(255);
    loop().stop();
    meter().leave();
    finish(st, nullptr, [this] { meter().down(); });
}

// ---------------------------------------------------------------- 14 spray

void HandBack::sprayRub(Stage& st) {
    if (!probeMeets(handMask)) return;
    if (!loop().isOn()) {
        loop().start("Common_SpraySnd.mp3");
        sprayParticles->resetSystem();
    }
    meter().add(0.5f);
    // The cream runs off in drops as it thins: one more drop every ten steps.
    const int o = handMask->opacity();
    const int drop = (o - 50) / 10;
    if ((o - 50) % 10 == 0 && drop >= 1 && drop <= 20) {
        Sprite* d = waterDrops[drop];
        d->runAction(repeatForever(sequence(scaleTo(0.25, 0.5f), spawn(moveBy(0.75, {0, -15}), scaleTo(0.75, 1.0f)),
                                            callback([d] {
                                                d->setScale(0);
                                                d->setPosition(d->position() + Vec2{0, 15});
                                            }))));
    }
    fade(handMask, 1);
    if (handMask->opacity() >= 51) return;
    loop().stop();
    burst(handMask);
    meter().leave();
    sprayParticles->stopSystem();
    finish(st, nullptr, [this] { meter().down(); });
}

// ---------------------------------------------------------------- 15 towel

void HandBack::towelRub(Stage& st) {
    if (!probeMeets(handMask)) return;
    loop().start("Common_TowelSnd.mp3");
    meter().add(1);
    const int n = int(meter().percent());
    if (n % 2 == 0) fade(handMask, 1);
    if (n % 5 == 0 && n / 5 >= 1 && n / 5 <= 20) {
        Sprite* d = waterDrops[n / 5];
        d->stopAllActions();
        d->setScale(0);
    }
    if (meter().percent() != 100) return;
    handMask->setOpacity(0);
    burst(handMask);
    loop().stop();
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 16, 17 stitches

void HandBack::needleOn(Stage& st) {
    Sprite* needle = st.tool;
    if (!needle->boundingBox().intersectsRect(stitches[1][1]->boundingBox())) return;
    finish(st, moveTo(0.5, stitches[1][1]->position()), [this, needle] {
        needle->setTag(1);  // the cut being stitched
        burst(cuts[1]);
    });
}

void HandBack::stitch(Stage& st, Vec2 p) {
    Sprite* needle = st.tool;
    if (!tapped(*this, p, needle)) return;
    const int c = needle->tag(), s = st.step;
    stitches[c][s]->runAction(scaleTo(0.25, 1.0f));
    playSound("Common_StitchSnd.mp3");
    // Each stitch draws the cut a little narrower.
    cuts[c]->runAction(scaleTo(0.25, cuts[c]->scaleX() - 0.15f, 1.0f));
    const Vec2 d1 = c == 1 ? Vec2{-15, -5} : c == 2 ? Vec2{-15, 5} : Vec2{-13, 12};
    const Vec2 d2 = c == 3 ? Vec2{-13, 12} : Vec2{-15, 5};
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
                                       needle->setTag(c + 1);
                                       stage->step = 1;
                                       needle->runAction(moveTo(0.3, stitches[c + 1][1]->position()));
                                       scheduleTouch(0.3f);
                                       return;
                                   }
                                   finish(*stage);
                               })));
}

// ---------------------------------------------------------------- 18, 19 ointment

void HandBack::ointmentOn(Stage& st) {
    if (!probeMeets(cuts[1])) return;
    finish(st, moveTo(0.5, {390, 475}), [this] { burst(cuts[1]); });
}

void HandBack::ointmentDrop(Stage& st, Vec2 p) {
    // The tube waits right of the next cut.
    const TapSteps blobs{{std::begin(ointmentBlobs) + 1, std::end(ointmentBlobs)}, {162, -12}};
    tapStep(
        *this, st, p, blobs,
        [this](Node* blob) {
            blob->runAction(scaleTo(0.5, 0.5f));
            playSound("Common_Ointment1Snd.mp3");
            return delayTime(0.5);
        },
        [this] { meter().down(); });
}

// ---------------------------------------------------------------- 20 finger

void HandBack::fingerRub(Stage& st) {
    // The ointment spreads as it is rubbed in; the finger's touch started its sound.
    const std::vector<Node*> blobs{std::begin(ointmentBlobs) + 1, std::end(ointmentBlobs)};
    if (!rubMarks(*this, st, blobs, nullptr, 0.66f, 5, [](Node* blob) { blob->setScale(blob->scale() + 0.01f); })) return;
    loop().stop();
    meter().leave();
    finish(st);
}

void HandBack::fingerBack() {
    loop().stop();
    setAllTouch(0);
}

// ---------------------------------------------------------------- 21, 22 bandage

void HandBack::bandageOn(Stage& st) {
    layBandage(*this, st, bandageLayers[1]->boundingBox(), moveTo(0.5, {280, 476}), cuts[1]);
}

void HandBack::wrap(Stage& st, Vec2 p) {
    Sprite* roll = st.tool;
    Wrapping turns{.roll = roll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int) { return moveBy(1.0, {290, 0}); },
                   .toStart = [roll](int) { return moveTo(0.5, {280, roll->position().y - 55}); },
                   .reopens = true};
    wrapDressing(*this, st, p, std::move(turns), {});
}
