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

// ---------------------------------------------------------------- 8, 9 the skin

void Elbow::markerOnSkin(Stage& st) {
    drawStroke(*this, st, markerLine,
               {markerLine, 0.02, "Common_DrawSnd.mp3", {324, 440}, {{1.0, {565, 550}}, {1.0, {680, 790}}}},
               [this] { burst(markerLine); });
}

void Elbow::scalpelCut(Stage& st) {
    drawStroke(*this, st, markerLine,
               {.line = incisionLine,
                .step = 0.02,
                .sound = "Common_DrawSnd.mp3",
                .start = {601, 566},
                .path = {{1.3, {516, 352}}, {0.7, {289, 224}}},
                .begins = [this] { markerLine->runAction(sequence(fadeOut(2.0), hide())); }},
               [this] {
                   incisionLine->setVisible(false);
                   incision->setVisible(true);
                   burst(markerLine);
               });
}

// ---------------------------------------------------------------- 11 to 13 the bone

void Elbow::markerOnBone(Stage& st) {
    drawStroke(*this, st, boneLine, {boneLine, 0.01, "Common_DrawSnd1.mp3", {567, 632}, {{1.0, {620, 584}}}},
               [this] { burst(boneLine); });
}

void Elbow::cutterSnip(Stage& st) {
    if (!probeMeets(boneCrack)) return;
    finish(st,
           sequence(moveTo(0.5, {408, 634}), callback([this] {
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
                    moveTo(2.0, {247, 713})),
           [this] {
               Gen->ObjEntryEffect(tray, {105, 315}, 1, 0.5f, 1.0f, false);
               burst(boneCrack);
           });
}

// ---------------------------------------------------------------- 14 to 16 the hole and the bolt

void Elbow::drillOn(Stage& st) {
    if (!probeMeets(drillHole)) return;
    std::vector<std::string> runs = frameList("MVR_010421_V2DrillFAn%i.png", 2, 16);
    for (int k = 0; k < 10; ++k)
        for (int frame : {15, 16}) runs.push_back(numberedImage("MVR_010421_V2DrillFAn%i.png", frame));
    finish(st,
           sequence(moveTo(0.5, {335, 130}), callback([this, runs = std::move(runs)]() mutable {
                        playSound("Common_DrillSnd.mp3");
                        drillHole->setVisible(true);
                        drillHole->runAction(scaleTo(7.0, 1.0f));
                        drillTip->runAction(animate(std::move(runs), 0.2));
                    }),
                    moveTo(3.0, {390, 175}), repeat(sequence(moveBy(0.25, {-10, 10}), moveBy(0.25, {10, -10})), 8),
                    callback([this] { drillTip->runAction(animate(frameList("MVR_010421_V2DrillFAn%i.png", 16, 2), 0.1)); }),
                    moveTo(1.5, {335, 130})),
           [this] { burst(drillHole); });
}

void Elbow::boltOn(Stage& st) {
    if (!probeMeets(drillHole)) return;
    finish(st, moveTo(0.5, {430, 487}), [this] {
        bolt->setTexture("MVR_010421_V2BoltAn2.png");
        playSound("Common_TackSnd.mp3");
        burst(bolt);
    });
}

void Elbow::hammerOn(Stage& st) {
    if (!probeMeets(bolt)) return;
    // It rests with its head on the bolt, turned up so that its handle ends on the screen.
    finish(st, spawn(moveTo(0.5, {574, 173}), rotateTo(0.5, -45)), [this] { burst(bolt); });
}

// ---------------------------------------------------------------- 17, 18 blows and closing

void Elbow::hammerBlow(Stage& st, Vec2 p) {
    if (!tapped(*this, p, hammer)) return;
    playSound("Tap Button.mp3");
    // The blow lands after the swing; only then may the next tap follow, so
    // that blows never overlap and the fifth shows the bolt driven home.
    Stage* stage = &st;
    hammer->runAction(sequence(rotateBy(0.5, -10), rotateBy(0.25, 12), callback([this, stage] {
                                   playSound("Common_HammerHitSnd.mp3");
                                   bolt->setTexture(numberedImage("MVR_010421_V2BoltAn%i.png", stage->step + 2));
                                   if (stage->step != 5) {
                                       ++stage->step;
                                       scheduleTouch(0);
                                       return;
                                   }
                                   burst(drillHole);
                                   finish(*stage, delayTime(0.5), [this] {
                                       bolt->setVisible(false);
                                       incision->setTexture("MVR_010421_V2ZCutClsAn1.png");
                                       drillHole->setVisible(false);
                                   });
                               })));
}

