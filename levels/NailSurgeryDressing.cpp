// Level 5, stages 14 and 15: the roll laid on the nail after the design was
// chosen, its five turns, and the way back out of the close-up to the
// bandaged finger.
#include "app/Globals.h"
#include "engine/actions/actions.h"
#include "levels/NailSurgery.h"

using namespace engine;

namespace {

// Where the roll waits before turn n (from 1).
Vec2 turnStart(int n) { return {475, 780.0f - 70.0f * float(n)}; }

}  // namespace

void NailSurgery::bandageOn() {
    if (!probeMeets(Rect{370, 685, 50, 50})) return;
    stageNo(14).stepDone = true;
    bandageRoll->runAction(sequence(moveTo(0.5, turnStart(1)), callback([this] {
                                        stepIndex = 1;
                                        // The layers' own place, in the close-up's units, is where the burst goes.
                                        burst(bandageLayers[1]);
                                        scheduleTouch(0.5f);
                                    })));
}

void NailSurgery::wrap(Vec2 p) {
    if (!tapped(p, bandageRoll)) return;
    // The stage is closed while its turn is laid and opens again for the next.
    stageNo(15).stepDone = true;
    const int n = stepIndex;
    bandageLayers[n]->runAction(fadeIn(0.5));
    playSound("Common_BandageSnd1.mp3");
    bandageRoll->runAction(sequence(moveBy(1.0, {155, 0}), callback([this, n] {
                                        if (n == 5) {
                                            finish();
                                            return;
                                        }
                                        stepIndex = n + 1;
                                        stageNo(15).stepDone = false;
                                        scheduleTouch(0.5f);
                                        bandageRoll->runAction(moveTo(0.5, turnStart(n + 1)));
                                    })));
}

void NailSurgery::finish() {
    burst(bandageLayers[1]);
    bandageRoll->runAction(sequence(moveTo(0.5, bandagePanel->position()), callback([this] {
                                        // The panel is sent away twice over: out of the screen and 500 lower.
                                        leave(bandagePanel, true);
                                        stepIndex = 1;
                                        injuredFinger->setVisible(false);
                                        bandageRoll->setPosition(kParked);
                                        bandagePanel->setVisible(true);
                                        sink(bandagePanel, 0.5f);
                                    }),
                                    delayTime(1.0), callback([this] {
                                        handBandage->setVisible(true);
                                        completeLevel();
                                        zoomOut(zoomView);
                                    })));
}
