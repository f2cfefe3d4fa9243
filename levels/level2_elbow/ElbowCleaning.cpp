// Level 2, stages 1 to 6: iodine on the green spots, alcohol on the rash,
// the cream squeezed on and rubbed in, the X-ray scan and the zoom.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level2_elbow/Elbow.h"

using namespace engine;

namespace {

constexpr const char* kRubSound = "Common_Ointment2Snd.mp3";

// A swab soaks up a little more with every dab, up to its full stain.
void soak(Sprite* stain, int step) {
    if (stain->opacity() != 254) stain->setOpacity(uint8_t(std::min(255, stain->opacity() + step)));
}

}  // namespace

// ---------------------------------------------------------------- 1, 2 swabs

void Elbow::swabBack(Sprite* iconStain, const Sprite* swabStain) {
    iconStain->setOpacity(swabStain->opacity());
    plainReturn(*current());
}

void Elbow::iodineRub() {
    for (int i = 1; i <= 3; ++i) {
        Sprite* spot = greenDirt[i];
        if (!spot->isVisible() || !probeMeets(spot)) continue;
        startLoop(kRubSound);
        soak(iodineSwabStain, 2);
        addProgress(0.66f);
        fade(spot, 5);
        if (spot->opacity() > 5) continue;
        spot->setVisible(false);
        if (stepIndex++ != 3) continue;
        stepIndex = 1;
        stageNo(1).stepDone = true;
        burst(greenDirt[1]);
        stopLoop();
        iodineIconStain->setOpacity(iodineSwabStain->opacity());
        meterLeave();
        iodineSwab->runAction(sequence(spawn(moveTo(0.5, iodinePanel->position()), rotateTo(0.5, 0)),
                                       callback([this] {
                                           iodineSwab->setPosition(kParked);
                                           iodineIcon->setVisible(true);
                                           scheduleTouch(1.5f);
                                           sink(iodinePanel, 0.5f);
                                           rise(alcoholPanel, 1.0f);
                                           meterDown(1.0f);
                                       })));
        return;
    }
}

void Elbow::alcoholRub() {
    if (!rashes->isVisible() || !probeMeets(rashes)) return;
    startLoop(kRubSound);
    soak(alcoholSwabStain, 1);
    addProgress(0.4f);
    fade(rashes, 1);
    if (rashes->opacity() > 5) return;
    stageNo(2).stepDone = true;
    burst(greenDirt[1]);
    rashes->setVisible(false);
    stopLoop();
    alcoholIconStain->setOpacity(alcoholSwabStain->opacity());
    meterLeave();
    alcoholSwab->runAction(sequence(spawn(moveTo(0.5, alcoholPanel->position()), rotateTo(0.5, 0)),
                                    callback([this] {
                                        alcoholSwab->setPosition(kParked);
                                        alcoholIcon->setVisible(true);
                                        scheduleTouch(1.5f);
                                        sink(alcoholPanel, 0.5f);
                                        rise(ointmentPanel, 1.0f);
                                    })));
}

// ---------------------------------------------------------------- 3, 4 cream

void Elbow::creamOn() {
    if (!probeMeets(woundCream)) return;
    stageNo(3).stepDone = true;
    squeeze({ointmentTube, ointmentPanel, woundCream, {575, 130}, 0.5f, 0.5, false}, [this] {
        rise(swabPanel, 1.0f);
        meterDown(1.0f);
    });
}

void Elbow::swabRub() {
    if (!woundCream->isVisible() || !probeMeets(woundCream)) return;
    startLoop(kRubSound);
    soak(swabStain, 2);
    addProgress(0.8f);
    // The graze fades with the cream but stays on the arm.
    fade(redDirt, 2);
    fade(woundCream, 2);
    woundCream->setScale(woundCream->scale() + 0.004f);
    if (woundCream->opacity() > 5) return;
    woundCream->setVisible(false);
    stopLoop();
    stageNo(4).stepDone = true;
    burst(woundCream);
    meterLeave();
    swab->runAction(returnsHome(swab, swabPanel, [this] {
        sink(swabPanel, 0.5f);
        rise(scannerPanel, 1.0f);
    }));
}

// ---------------------------------------------------------------- 6 zoom

void Elbow::zoomTap(Vec2 p) {
    if (!tapped(p, Rect{620, 190, 100, 100})) return;
    zoomIn(zoomView);
    stageNo(6).stepDone = true;
    scheduleTouch(1.0f);
    playSound("Tap Button.mp3");
    rise(syringePanel, 0.5f);
}
