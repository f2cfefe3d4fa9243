// Level 2, stages 8 to 18, in the close-up: the lines drawn and cut, the cut
// spread open, the loose bone piece taken out, the hole drilled, the bolt
// set and hammered in, and the cut let close. (Stage 7, the injection, is
// the shared form.)
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level2_elbow/Elbow.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 8 to 10 the skin

void Elbow::markerOnSkin() {
    if (!probeMeets(markerLine)) return;
    stageNo(8).stepDone = true;
    marker->runAction(sequence(moveTo(0.5, {324, 440}), callback([this] {
                                   markerLine->runAction(drawLine(markerLine, 0.02));
                                   playSound("Common_DrawSnd.mp3");
                               }),
                               moveTo(1.0, {565, 550}), moveTo(1.0, {680, 790}),
                               returnsHome(marker, markerPanel, [this] {
                                   burst(markerLine);
                                   sink(markerPanel, 0.5f);
                                   rise(scalpelPanel, 1.0f);
                               })));
}

void Elbow::scalpelCut() {
    if (!probeMeets(markerLine)) return;
    stageNo(9).stepDone = true;
    scalpel->runAction(sequence(moveTo(0.5, {601, 566}), callback([this] {
                                    incisionLine->runAction(drawLine(incisionLine, 0.02));
                                    markerLine->runAction(sequence(fadeOut(2.0), hide()));
                                    playSound("Common_DrawSnd.mp3");
                                }),
                                moveTo(1.3, {516, 352}), moveTo(0.7, {289, 224}),
                                returnsHome(scalpel, scalpelPanel, [this] {
                                    incisionLine->setVisible(false);
                                    incision->setVisible(true);
                                    burst(markerLine);
                                    sink(scalpelPanel, 0.5f);
                                    rise(scissorsPanel, 1.0f);
                                })));
}

void Elbow::scissorsSpread() {
    if (!probeMeets(incision)) return;
    stageNo(10).stepDone = true;
    // The scissors stay in the cut, holding it open, until stage 18.
    scissors->runAction(sequence(moveTo(0.5, {250, 330}), callback([this] {
                                     scissors->runAction(animate(frameList("MVR_010421_V2ScissorUAn%i.png", 2, 6), 0.2));
                                     scissors->setLocalZOrder(1);
                                     incision->runAction(animate(frameList("MVR_010421_V2ZCutOpnAn%i.png", 2, 6), 0.2));
                                 }),
                                 delayTime(1.0), callback([this] {
                                     burst(incision);
                                     scheduleTouch(1.0f);
                                     rise(markerPanel, 0.5f);
                                 })));
}

// ---------------------------------------------------------------- 11 to 13 the bone

void Elbow::markerOnBone() {
    if (!probeMeets(boneLine)) return;
    stageNo(11).stepDone = true;
    marker->runAction(sequence(moveTo(0.5, {567, 632}), callback([this] {
                                   boneLine->runAction(drawLine(boneLine, 0.01));
                                   playSound("Common_DrawSnd1.mp3");
                               }),
                               moveTo(1.0, {620, 584}),
                               returnsHome(marker, markerPanel, [this] {
                                   burst(boneLine);
                                   sink(markerPanel, 0.5f);
                                   rise(cutterPanel, 1.0f);
                               })));
}

void Elbow::cutterSnip() {
    if (!probeMeets(boneCrack)) return;
    stageNo(12).stepDone = true;
    cutter->runAction(sequence(
        moveTo(0.5, {408, 634}), callback([this] {
            playSound("Common_DrawSnd.mp3");
            std::vector<std::string> snips;
            for (int k = 0; k < 10; ++k)
                for (const char* frame : {"MVR_010421_V2CutterUAn2.png", "MVR_010421_V2CutterUAn1.png"})
                    snips.emplace_back(frame);
            cutter->runAction(animate(std::move(snips), 0.1));
            boneCrack->setLocalZOrder(6);
            boneLine->setVisible(false);
            boneCrack->runAction(sequence(show(), delayTime(2.0), callback([this] {
                                              boneCrack->setLocalZOrder(0);
                                              incision->setTexture("MVR_010421_V2ZCutOpnAn7.png");
                                          }),
                                          moveTo(0.1, {450, 520})));
        }),
        moveTo(2.0, {247, 713}), returnsHome(cutter, cutterPanel, [this] {
            Gen->ObjEntryEffect(tray, {105, 315}, 1, 0.5f, 1.0f, false);
            burst(boneCrack);
            sink(cutterPanel, 0.5f);
            rise(tweezersPanel, 1.0f);
        })));
}

void Elbow::pieceInTray() {
    burst(tray);
    trayPiece->setVisible(true);
    stageNo(13).stepDone = true;
    tweezers->runAction(returnsHome(tweezers, tweezersPanel, [this] {
        Gen->ObjExitEffect(tray, 1, 0.5f, 0, true);
        sink(tweezersPanel, 0.5f);
        // The drill's panel is the tall one.
        rise(drillPanel, 1.0f, 600);
    }));
}

// ---------------------------------------------------------------- 14 to 16 the hole and the bolt

void Elbow::drillOn() {
    if (!probeMeets(drillHole)) return;
    stageNo(14).stepDone = true;
    std::vector<std::string> runs = frameList("MVR_010421_V2DrillFAn%i.png", 2, 16);
    for (int k = 0; k < 10; ++k)
        for (int frame : {15, 16}) runs.push_back(numberedImage("MVR_010421_V2DrillFAn%i.png", frame));
    drill->runAction(sequence(
        moveTo(0.5, {335, 130}), callback([this, runs = std::move(runs)]() mutable {
            playSound("Common_DrillSnd.mp3");
            drillHole->setVisible(true);
            drillHole->runAction(scaleTo(7.0, 1.0f));
            drillTip->runAction(animate(std::move(runs), 0.2));
        }),
        moveTo(3.0, {390, 175}), repeat(sequence(moveBy(0.25, {-10, 10}), moveBy(0.25, {10, -10})), 8),
        callback([this] { drillTip->runAction(animate(frameList("MVR_010421_V2DrillFAn%i.png", 16, 2), 0.1)); }),
        moveTo(1.5, {335, 130}), returnsHome(drill, drillPanel, [this] {
            burst(drillHole);
            sink(drillPanel, 0.5f, 600);
            rise(boltPanel, 1.0f);
        })));
}

void Elbow::boltOn() {
    if (!probeMeets(drillHole)) return;
    stageNo(15).stepDone = true;
    // The bolt stays in the hole; its panel is not needed again.
    bolt->runAction(sequence(moveTo(0.5, {430, 487}), callback([this] {
                                 bolt->setTexture("MVR_010421_V2BoltAn2.png");
                                 playSound("Common_TackSnd.mp3");
                                 burst(bolt);
                                 scheduleTouch(1.5f);
                                 rise(hammerPanel, 1.0f);
                             })));
}

void Elbow::hammerOn() {
    if (!probeMeets(bolt)) return;
    stageNo(16).stepDone = true;
    hammer->runAction(sequence(moveTo(0.5, {644, 223}), callback([this] {
                                   burst(bolt);
                                   scheduleTouch(0.5f);
                               })));
}

// ---------------------------------------------------------------- 17, 18 blows and closing

void Elbow::hammerBlow(Vec2 p) {
    if (!tapped(p, hammer)) return;
    playSound("Tap Button.mp3");
    // The blow lands after the swing; only then may the next tap follow, so
    // that blows never overlap and the fifth shows the bolt driven home.
    hammer->runAction(sequence(rotateBy(0.5, -10), rotateBy(0.25, 12), callback([this] {
                                   playSound("Common_HammerHitSnd.mp3");
                                   bolt->setTexture(numberedImage("MVR_010421_V2BoltAn%i.png", stepIndex + 2));
                                   if (stepIndex != 5) {
                                       ++stepIndex;
                                       scheduleTouch(0);
                                       return;
                                   }
                                   stepIndex = 1;
                                   stageNo(17).stepDone = true;
                                   burst(drillHole);
                                   hammer->runAction(sequence(delayTime(0.5), moveTo(0.5, hammerPanel->position()),
                                                              callback([this] {
                                                                  bolt->setVisible(false);
                                                                  incision->setTexture("MVR_010421_V2ZCutClsAn1.png");
                                                                  hammer->setPosition(kParked);
                                                                  hammerPanel->setVisible(true);
                                                                  drillHole->setVisible(false);
                                                                  sink(hammerPanel, 0.5f);
                                                                  scheduleTouch(1.0f);
                                                              })));
                               })));
}

void Elbow::scissorsRelease(Vec2 p) {
    if (!tapped(p, scissors)) return;
    stageNo(18).stepDone = true;
    playSound("Tap Button.mp3");
    scissors->runAction(sequence(callback([this] {
                                     scissors->runAction(animate(frameList("MVR_010421_V2ScissorUAn%i.png", 5, 2), 0.2));
                                     incision->runAction(animate(frameList("MVR_010421_V2ZCutClsAn%i.png", 2, 5), 0.2));
                                 }),
                                 delayTime(1.0), returnsHome(scissors, scissorsPanel, [this] {
                                     burst(incision);
                                     sink(scissorsPanel, 0.5f);
                                     rise(needlePanel, 1.0f);
                                 })));
}
