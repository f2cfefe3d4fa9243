// Level 3, stages 1 to 5 on the table: the glass carried into the tray, the
// blood wiped away and the magnifier laid on the finger, which opens the
// close-up. (The injection and the X-ray scan are the shared forms.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level3_finger/Finger.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 1 glass

void Finger::glassInTray(int piece) {
    trayGlass[piece]->setVisible(true);
    if (++stepIndex < 4) return;
    stageNo(1).stepDone = true;
    stepIndex = 1;
    burst(tray);
    flyHome(tweezers, tweezersPanel, [this] {
        // The meter comes in for the swab.
        meterEnter(0, false);
        tweezers->setPosition(kParked);
        Gen->ObjExitEffect(tray, 1, 0.5f, 0, true);
        tweezersPanel->setVisible(true);
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 2 blood

void Finger::swabRub() {
    if (!cutBlood->isVisible() || !probeMeets(cutBlood)) return;
    startLoop("Common_CottonRubSnd.mp3");
    swabStain->setOpacity(uint8_t(std::min(255, swabStain->opacity() + 2)));
    addProgress(0.8f);
    fade(cutBlood, 2);
    if (cutBlood->opacity() >= 6) return;
    cutBlood->setVisible(false);
    burst(cutBlood);
    stageNo(2).stepDone = true;
    stopLoop();
    progressBar->setPercentage(100);
    meterLeave();
    flyHome(swab, swabPanel, [this] {
        swab->setPosition(kParked);
        swabPanel->setVisible(true);
        handOver(tweezersPanel, syringePanel, {190, 165}, swabPanel, scannerPanel, {540, 175});
    });
}

// ---------------------------------------------------------------- 5 magnifier

void Finger::magnifierOn() {
    if (!probeMeets(ointmentBlob)) return;
    stageNo(5).stepDone = true;
    magnifier->runAction(sequence(moveTo(0.5, {188, 475}), callback([this] {
                                      // It stays on the finger, under the close-up.
                                      magnifier->setLocalZOrder(0);
                                      scheduleTouch(1.0f);
                                      zoomIn(zoomView);
                                      Gen->ObjEntryEffect(dropper.glass, {100, 690}, 1, 0.5f, 0.5f, true);
                                  })));
}
