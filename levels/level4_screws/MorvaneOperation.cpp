// Level 4, stages 6 to 14, in the close-up: the line drawn and cut, the cut
// spread open, the plate laid in, four holes drilled, four screws set from
// the tray and driven in.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level4_screws/Morvane.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// Where the drill and the screwdriver stand over hole n, so that their tips
// (anchored at (0.75, 0.75)) lie on it.
constexpr Vec2 kDrillOverHole{178, 245};
constexpr Vec2 kDriverOverHole{178, 265};

}  // namespace

// ---------------------------------------------------------------- 6 to 8 the cut

void Morvane::markerDraw() {
    if (!probeMeets(markerLine)) return;
    stageNo(6).stepDone = true;
    // The stroke and the line both take 3 s, from the line's left end to its right.
    marker->runAction(sequence(moveTo(0.5, {259, 436}), callback([this] {
                                   markerLine->runAction(drawLine(markerLine, 0.03));
                                   playSound("Common_DrawSnd.mp3");
                               }),
                               moveTo(3.0, {762, 559}), delayTime(0.5),
                               returnsHome(marker, markerPanel, [this] {
                                   burst(markerLine);
                                   sink(markerPanel, 0.5f);
                                   rise(scalpelPanel, 1.0f);
                               })));
}

void Morvane::scalpelCut() {
    if (!probeMeets(markerLine)) return;
    stageNo(7).stepDone = true;
    // Wherever it met the line, the scalpel cuts from the right end to the left,
    // and the cut line fills the same way behind it.
    scalpel->runAction(sequence(moveTo(0.5, {511, 388}), callback([this] {
                                    cutLine->runAction(drawLine(cutLine, 0.03));
                                    markerLine->runAction(fadeOut(3.0));
                                    playSound("Common_DrawSnd.mp3");
                                }),
                                moveTo(3.0, {35, 251}), delayTime(0.5),
                                returnsHome(scalpel, scalpelPanel, [this] {
                                    cutLine->setVisible(false);
                                    incision->setVisible(true);
                                    burst(markerLine);
                                    sink(scalpelPanel, 0.5f);
                                    rise(scissorsPanel, 1.0f);
                                })));
}

void Morvane::scissorsSpread() {
    if (!probeMeets(incision)) return;
    stageNo(8).stepDone = true;
    // The scissors stay in the cut, holding it open, until stage 15; their panel stays hidden.
    scissors->runAction(sequence(moveTo(0.5, {216, 358}), callback([this] {
                                     scissors->runAction(animate(frameList("MVR_010421_V4Scissor%i.png", 2, 7), 0.2));
                                     scissors->setLocalZOrder(1);
                                     incision->runAction(animate(frameList("MVR_010421_V4CutOpn%i.png", 3, 8), 0.2));
                                 }),
                                 delayTime(1.0), callback([this] {
                                     burst(incision);
                                     scheduleTouch(1.0f);
                                     rise(platePanel, 0.5f);
                                 })));
}

// ---------------------------------------------------------------- 9 to 11 the plate and its holes

void Morvane::plateIn() {
    if (!probeMeets(incision)) return;
    stageNo(9).stepDone = true;
    // The plate stays in the cut, under its holes and screws, to the end of stage 14.
    plate->runAction(sequence(moveTo(0.5, {402, 412}), callback([this] {
                                  plate->setLocalZOrder(0);
                                  playSound("Common_TackSnd.mp3");
                                  burst(incision);
                                  scheduleTouch(1.0f);
                                  rise(drillPanel, 0.5f);
                              })));
}

void Morvane::drillOn() {
    if (!probeMeets(plateHoles[1])) return;
    stageNo(10).stepDone = true;
    drill->runAction(sequence(moveTo(0.5, plateHoles[1]->position() + kDrillOverHole), callback([this] {
                                  burst(plateHoles[1]);
                                  scheduleTouch(1.0f);
                              })));
}

void Morvane::drillTap(Vec2 p) {
    if (!tapped(p, drill)) return;
    playSound("Tap Button.mp3");
    playSound("Common_Drill1Snd.mp3");
    const int n = stepIndex;
    plateHoles[n]->runAction(scaleTo(1.0, 1.0f));
    ActionPtr spin = sequence(animate(frameList("MVR_010421_V4Drill1%i.png", {2, 1}), 0.1), moveBy(0.1, {0, -3}),
                              moveBy(0.1, {0, 3}));
    drill->runAction(sequence(repeat(std::move(spin), 5), callback([this, n] {
                                  burst(plateHoles[n]);
                                  if (n != kScrews) {
                                      stepIndex = n + 1;
                                      scheduleTouch(0.5f);
                                      drill->runAction(moveTo(0.5, plateHoles[n + 1]->position() + kDrillOverHole));
                                      return;
                                  }
                                  stepIndex = 1;
                                  stageNo(11).stepDone = true;
                                  // The screws come in on the tray, from above.
                                  drill->runAction(returnsHome(drill, drillPanel, [this] {
                                      Gen->ObjEntryEffect(tray, {635, 235}, 3, 0.5f, 1.0f, true);
                                      sink(drillPanel, 0.5f);
                                  }));
                              })));
}

// ---------------------------------------------------------------- 12 the screws

void Morvane::screwTaken(Vec2 p, Vec2 world) {
    Stage& st = stageNo(12);
    if (st.toolHeld) return;
    const Vec2 onTray = tray->convertToNodeSpace(world);
    for (int n = 1; n <= kScrews; ++n) {
        Sprite* screw = trayScrews[n];
        if (!screw->isVisible() || !screw->boundingBox().containsPoint(onTray)) continue;
        // The tray's tag says which of its screws is in the hand; that one shows again if it comes back.
        tray->setTag(n);
        st.hides = screw;
        pickUp(st, p, screw);
        return;
    }
}

void Morvane::screwOn() {
    for (int j = 1; j <= kScrews; ++j) {
        Sprite* screw = screws[j];
        // A hole that has its screw takes no other.
        if (screw->isVisible() || !probeMeets(screw)) continue;
        Stage& st = stageNo(12);
        st.stepDone = true;
        playSound("Common_TackSnd.mp3");
        screwPiece->runAction(sequence(moveTo(0.5, screw->position()), callback([this, screw] {
                                           screw->setVisible(true);
                                           screwPiece->setPosition(kParked);
                                           burst(screw);
                                       })));
        if (stepIndex == kScrews) {
            stepIndex = 1;
            scheduleTouch(1.5f);
            Gen->ObjExitEffect(tray, 3, 0.5f, 0.5f, true);
            rise(screwdriverPanel, 1.0f);
            return;
        }
        // The stage opens again for the next screw.
        st.stepDone = false;
        st.toolHeld = false;
        ++stepIndex;
        scheduleTouch(0.5f);
        return;
    }
}

Hint Morvane::screwHint() const {
    for (int b = 1; b <= kScrews; ++b) {
        if (screws[b]->isVisible()) continue;
        // The tray itself gives nothing: the hint starts on a screw still lying on it.
        for (int n = 1; n <= kScrews; ++n)
            if (trayScrews[n]->isVisible()) return {HintKind::Move, inLayer(trayScrews[n]), plateHoles[b]->position()};
        return {};
    }
    return {};
}

// ---------------------------------------------------------------- 13, 14 driving the screws

void Morvane::screwDriverOn() {
    if (!probeMeets(screws[1])) return;
    stageNo(13).stepDone = true;
    screwDriver->runAction(sequence(moveTo(0.5, plateHoles[1]->position() + kDriverOverHole), callback([this] {
                                        burst(screws[1]);
                                        scheduleTouch(1.0f);
                                    })));
}

void Morvane::driveTap(Vec2 p) {
    if (!tapped(p, screwDriver)) return;
    playSound("Tap Button.mp3");
    playSound("Common_Drill1Snd.mp3");
    const int n = stepIndex;
    screws[n]->runAction(animate(frameList("MVR_010421_V4Screw%i.png", 1, 3), 0.4));
    // Three turns, each dropping the screwdriver 10 as the screw goes in.
    ActionPtr turn = spawn(animate(frameList("MVR_010421_V4Drill2%i.png", {2, 1, 2, 1}), 0.1),
                           sequence(delayTime(0.4), moveBy(0, {0, -10})));
    screwDriver->runAction(sequence(repeat(std::move(turn), 3), callback([this, n] {
                                        burst(screws[n]);
                                        if (n != kScrews) {
                                            stepIndex = n + 1;
                                            scheduleTouch(0.5f);
                                            screwDriver->runAction(
                                                moveTo(0.5, plateHoles[n + 1]->position() + kDriverOverHole));
                                            return;
                                        }
                                        stageNo(14).stepDone = true;
                                        // The skin now covers the plate and its screws.
                                        incision->setTexture("MVR_010421_V4CutCls1.png");
                                        plate->setVisible(false);
                                        stepIndex = 1;
                                        for (int k = 1; k <= kScrews; ++k) {
                                            plateHoles[k]->setVisible(false);
                                            screws[k]->setVisible(false);
                                        }
                                        screwDriver->runAction(returnsHome(screwDriver, screwdriverPanel, [this] {
                                            sink(screwdriverPanel, 0.5f);
                                        }));
                                    })));
}
