// Level 2, in the close-up, the stages of its own: the bone cut (12), the
// hole drilled (14) and the bolt hammered in (17).
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level2_elbow/Elbow.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 11 to 13 the bone

void Elbow::cutterSnip(Stage& st) {
    // Until the probe meets the crack the call changes nothing, so it can be repeated while the
    // tool is moved about.
    if (!probeMeets(boneCrack)) return;
    finish(st,
           sequence(moveTo(0.5, {408, 634}), callback([this] {
                        playSound("Common_DrawSnd.mp3");
                        std::vector<std::string> snips;
                        // Ten pairs of pictures make 20 frames. At 0.1 s each they last 2.0 s, as
                        // long as the cutter's second move and the crack's delay below, so a
                        // change to one of these needs the other two changed with it.
                        for (int k = 0; k < 10; ++k)
                            for (const char* frame : {"MVR_010421_V2CutterUAn2.png", "MVR_010421_V2CutterUAn1.png"})
                                snips.emplace_back(frame);
                        cutter->runAction(animate(std::move(snips), 0.1));
                        // The crack is raised only while the cut runs; the callback below puts it
                        // back to 0 as the incision changes its picture, before the crack shifts.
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
               Gen->ObjEntryEffect(tray, {105, 315}, {.side = ScreenSide::Left, .delay = 1.0f});
               burst(boneCrack);
           });
}

// ---------------------------------------------------------------- 14 to 16 the hole and the bolt

void Elbow::drillOn(Stage& st) {
    if (!probeMeets(drillHole)) return;
    // Frames 2 to 16 run up once, then 15 and 16 alternate ten times: 15 + 20 = 35 frames, which
    // at 0.2 s each last 7.0 s.
    std::vector<std::string> runs = frameList("MVR_010421_V2DrillFAn%i.png", 2, 16);
    for (int k = 0; k < 10; ++k)
        for (int frame : {15, 16}) runs.push_back(numberedImage("MVR_010421_V2DrillFAn%i.png", frame));
    // The callback gives its frame list away to the animation, so it is good for a single run.
    finish(st,
           sequence(moveTo(0.5, {335, 130}), callback([this, runs = std::move(runs)]() mutable {
                        playSound("Common_DrillSnd.mp3");
                        drillHole->setVisible(true);
                        // The hole grows for as long as the drill works: 3.0 s going in and eight
                        // shakes of 0.5 s make 7.0 s. Each shake ends where it began, so the way
                        // out starts from the same point, with 15 frames played backwards in 1.5
                        // s.
                        drillHole->runAction(scaleTo(7.0, 1.0f));
                        drillTip->runAction(animate(std::move(runs), 0.2));
                    }),
                    moveTo(3.0, {390, 175}), repeat(sequence(moveBy(0.25, {-10, 10}), moveBy(0.25, {10, -10})), 8),
                    callback([this] { drillTip->runAction(animate(frameList("MVR_010421_V2DrillFAn%i.png", 16, 2), 0.1)); }),
                    moveTo(1.5, {335, 130})),
           [this] { burst(drillHole); });
}

// ---------------------------------------------------------------- 17, 18 blows and closing

void Elbow::hammerBlow(Stage& st, Vec2 p) {
    if (!tapped(*this, p, hammer)) return;
    playSound("Tap Button.mp3");
    // The blow lands after the swing; only then may the next tap follow, so
    // that blows never overlap and the fifth shows the bolt driven home.
    Stage* stage = &st;
    // The callback runs 0.75 s later, when this call has long returned, so the stage must still be
    // at the same address then.
    hammer->runAction(sequence(rotateBy(0.5, -10), rotateBy(0.25, 12), callback([this, stage] {
                                   playSound("Common_HammerHitSnd.mp3");
                                   // The step is read before it is raised: the blow at step 5
                                   // shows picture 7.
                                   bolt->setTexture(numberedImage("MVR_010421_V2BoltAn%i.png", stage->step + 2));
                                   if (stage->step != 5) {
                                       ++stage->step;
                                       scheduleTouch(0);
                                       return;
                                   }
                                   burst(drillHole);
                                   // The half second keeps the last bolt picture in view before
                                   // the bolt and the hole vanish under the closed cut.
                                   finish(*stage, delayTime(0.5), [this] {
                                       bolt->setVisible(false);
                                       incision->setTexture("MVR_010421_V2ZCutClsAn1.png");
                                       drillHole->setVisible(false);
                                   });
                               })));
}

