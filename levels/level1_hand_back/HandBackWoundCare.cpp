// Level 1, stages 11 to 22: blood, cream, spray and towel on the rash,
// stitches, ointment, the bandage, and the level's completion.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level1_hand_back/HandBack.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 11 cotton

void HandBack::cottonRub() {
    for (int k = 1; k <= 3; ++k) {
        Sprite* blood = cutBloods[k];
        if (!blood->isVisible() || !probeMeets(blood)) continue;
        startLoop("Common_CottonRubSnd.mp3");
        cottonStain->setOpacity(uint8_t(std::min(255, cottonStain->opacity() + 1)));
        addProgress(0.53f);
        fade(blood, 4);
        if (blood->opacity() < 6) {
            blood->setVisible(false);
            ++stepIndex;
            burst(blood);
        }
    }
    if (stepIndex < 4) return;
    stageNo(11).stepDone = true;
    stepIndex = 1;
    stopLoop();
    progressBar->setPercentage(100);
    meterLeave();
    flyHome(toolSprites[8], toolIcons[8], [this] { nextToolPair(8, {190, 165}, {540, 175}); });
}

// ---------------------------------------------------------------- 12, 13 cream

void HandBack::openTube(Vec2 p, Vec2 world) {
    Sprite* tube = toolIcons[9];
    const bool onStick = tubeStick->boundingBox().containsPoint(tube->convertToNodeSpace(world));
    if (!tube->boundingBox().containsPoint(p) && !onStick) return;
    stageNo(12).stepDone = true;
    touchLocked = true;
    Gen->ClearInstruction(this);
    playSound("Tap Button.mp3");
    meterEnter(1.5f, true);
    tubeFront->runAction(sequence(delayTime(1.0), show()));
    Sprite* stick = tubeStick;
    tubeStick->runAction(sequence(spawn(moveTo(1.0, {80, 220}), rotateBy(1.0, -160)), moveBy(0.5, {0, -100}),
                                  callback([stick] {
                                      stick->setTexture("MVR_010421_V1PnlTool9Stick1.png");
                                      stick->setRotation(0);
                                  })));
    scheduleTouch(2.0f);
}

void HandBack::creamRub() {
    if (!probeMeets(handMask)) return;
    startLoop("Common_CreamRubbingSnd.mp3");
    addProgress(0.4f);
    handMask->setOpacity(uint8_t(std::min(255, handMask->opacity() + 1)));
    if (handMask->opacity() < 250) return;
    handRashes->setVisible(false);
    stageNo(13).stepDone = true;
    burst(handMask);
    handMask->setOpacity(255);
    stopLoop();
    meterLeave();
    flyHome(toolSprites[9], toolIcons[9], [this] {
        progressBar->runAction(easeBackOut(moveBy(0.5, {0, -500})));
        toolSprites[9]->setPosition(kParked);
        tubeStick->setVisible(true);
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 14 spray

void HandBack::sprayRub() {
    if (!probeMeets(handMask)) return;
    if (loopSoundOn == 0) {
        startLoop("Common_SpraySnd.mp3");
        sprayParticles->resetSystem();
    }
    addProgress(0.5f);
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
    stageNo(14).stepDone = true;
    stepIndex = 1;
    stopLoop();
    burst(handMask);
    meterLeave();
    sprayParticles->stopSystem();
    flyHome(toolSprites[10], toolIcons[10], [this] {
        progressBar->runAction(easeBackOut(moveBy(0.5, {0, -500})));
        nextToolPair(10, {190, 165}, {540, 175});
    });
}

// ---------------------------------------------------------------- 15 towel

void HandBack::towelRub() {
    if (!probeMeets(handMask)) return;
    startLoop("Common_TowelSnd.mp3");
    addProgress(1);
    const int n = int(progressBar->percentage());
    if (n % 2 == 0) fade(handMask, 1);
    if (n % 5 == 0 && n / 5 >= 1 && n / 5 <= 20) {
        Sprite* d = waterDrops[n / 5];
        d->stopAllActions();
        d->setScale(0);
    }
    if (progressBar->percentage() != 100) return;
    handMask->setOpacity(0);
    stageNo(15).stepDone = true;
    burst(handMask);
    stopLoop();
    meterLeave();
    flyHome(toolSprites[11], toolIcons[11], [this] {
        toolSprites[11]->setPosition(kParked);
        toolIcons[11]->setVisible(true);
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 16, 17 stitches

void HandBack::needleOn() {
    Sprite* needle = toolSprites[12];
    if (!needle->boundingBox().intersectsRect(stitches[1][1]->boundingBox())) return;
    stageNo(16).stepDone = true;
    needle->runAction(sequence(moveTo(0.5, stitches[1][1]->position()), callback([this, needle] {
                                   needle->setTag(1);  // the cut being stitched
                                   burst(cuts[1]);
                                   scheduleTouch(0.5f);
                               })));
}

void HandBack::stitch(Vec2 p) {
    Sprite* needle = toolSprites[12];
    if (!needle->boundingBox().containsPoint(p)) return;
    touchLocked = true;
    Gen->ClearInstruction(this);
    const int c = needle->tag(), s = stepIndex;
    stitches[c][s]->runAction(scaleTo(0.25, 1.0f));
    playSound("Common_StitchSnd.mp3");
    // Each stitch draws the cut a little narrower.
    cuts[c]->runAction(scaleTo(0.25, cuts[c]->scaleX() - 0.15f, 1.0f));
    const Vec2 d1 = c == 1 ? Vec2{-15, -5} : c == 2 ? Vec2{-15, 5} : Vec2{-13, 12};
    const Vec2 d2 = c == 3 ? Vec2{-13, 12} : Vec2{-15, 5};
    needle->runAction(sequence(moveBy(0.125, d1), moveBy(0.125, d2), callback([this, needle, c, s] {
                                   if (s < 3) {
                                       ++stepIndex;
                                       scheduleTouch(0.3f);
                                       needle->runAction(moveTo(0.3, stitches[c][s + 1]->position()));
                                       return;
                                   }
                                   burst(cuts[c]);
                                   if (c < 3) {
                                       needle->setTag(c + 1);
                                       stepIndex = 1;
                                       needle->runAction(moveTo(0.3, stitches[c + 1][1]->position()));
                                       scheduleTouch(0.3f);
                                       return;
                                   }
                                   stageNo(17).stepDone = true;
                                   stepIndex = 1;
                                   flyHome(needle, toolIcons[12], [this] { nextToolPair(12); });
                               })));
}

// ---------------------------------------------------------------- 18, 19 ointment

void HandBack::ointmentOn() {
    if (!probeMeets(cuts[1])) return;
    stageNo(18).stepDone = true;
    toolSprites[13]->runAction(sequence(moveTo(0.5, {390, 475}), callback([this] {
                                            burst(cuts[1]);
                                            scheduleTouch(0.5f);
                                        })));
}

void HandBack::ointmentDrop(Vec2 p) {
    Sprite* tube = toolSprites[13];
    if (!tube->boundingBox().containsPoint(p)) return;
    stageNo(19).stepDone = true;
    touchLocked = true;
    Gen->ClearInstruction(this);
    ointmentBlobs[stepIndex]->runAction(scaleTo(0.5, 0.5f));
    playSound("Common_Ointment1Snd.mp3");
    tube->runAction(sequence(delayTime(0.5), callback([this, tube] {
                                 burst(ointmentBlobs[stepIndex]);
                                 if (stepIndex == 3) {
                                     flyHome(tube, toolIcons[13], [this, tube] {
                                         progressBar->runAction(easeBackOut(moveBy(0.5, {0, -500})));
                                         tube->setPosition(kParked);
                                         toolIcons[13]->setVisible(true);
                                         stepIndex = 1;
                                         scheduleTouch(0.5f);
                                     });
                                     return;
                                 }
                                 ++stepIndex;
                                 stageNo(19).stepDone = false;
                                 scheduleTouch(0.5f);
                                 const Vec2 cut = cuts[stepIndex]->position();
                                 tube->runAction(moveTo(0.5, {cut.x + 162, cut.y - 12}));
                             })));
}

// ---------------------------------------------------------------- 20 finger

void HandBack::fingerBegan(Vec2 p) {
    Stage& st = stageNo(20);
    if (st.toolHeld || !hand->boundingBox().containsPoint(p)) return;
    st.toolHeld = true;
    touchLocked = true;
    Gen->ClearInstruction(this);
    startLoop("Common_Ointment2Snd.mp3");
}

void HandBack::fingerRub() {
    for (int k = 1; k <= 3; ++k) {
        Sprite* blob = ointmentBlobs[k];
        if (!blob->isVisible() || !probeMeets(blob)) continue;
        addProgress(0.66f);
        fade(blob, 5);
        blob->setScale(blob->scale() + 0.01f);
        if (blob->opacity() < 6) {
            blob->setVisible(false);
            ++stepIndex;
            burst(blob);
        }
    }
    if (stepIndex < 4) return;
    stageNo(20).stepDone = true;
    stepIndex = 1;
    stopLoop();
    meterLeave();
    scheduleTouch(0.5f);
}

void HandBack::fingerBack() {
    stopLoop();
    setAllTouch(0);
}

// ---------------------------------------------------------------- 21, 22 bandage

void HandBack::bandageBegan(Vec2 p) {
    TreatmentScene::bandageTouch(stageNo(21), p, toolIcons[14], [this] {
        leave(toolIcons[13], false);
        leave(toolIcons[14], true);
    });
}

void HandBack::bandageOn() {
    layBandage(bandageLayers[1]->boundingBox(), toolSprites[14], moveTo(0.5, {280, 476}), cuts[1]);
}

void HandBack::wrap(Vec2 p) {
    Sprite* roll = toolSprites[14];
    Wrapping turns{.roll = roll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int) { return moveBy(1.0, {290, 0}); },
                   .toStart = [roll](int) { return moveTo(0.5, {280, roll->position().y - 55}); },
                   .reopens = true,
                   .done = [this] { finish(); }};
    wrapTap(p, stageNo(22), turns);
}

void HandBack::finish() {
    burst(bandageLayers[1]);
    Sprite* roll = toolSprites[14];
    flyHome(roll, toolIcons[14], [this, roll] {
        roll->setPosition(kParked);
        toolIcons[14]->setVisible(true);
        stepIndex = 1;
        leave(toolIcons[14], true);
        completeLevel();
    });
}
