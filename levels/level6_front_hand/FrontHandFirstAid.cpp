// Level 6, stages 1 to 6: the ice pack on the bruises, medicine dropped on
// the red spots, the splinters pulled into the tray and the dust vacuumed.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level6_front_hand/FrontHand.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 1 ice pack

void FrontHand::iceRub() {
    if (!rubMarks(stageNo(1).targets, "Common_IcePackSnd.mp3", 0.66f, 5)) return;
    stageNo(1).stepDone = true;
    stepIndex = 1;
    stopLoop();
    meterLeave();
    flyHome(icePack, icePackPanel, [this] {
        icePack->setPosition(kParked);
        icePackPanel->setVisible(true);
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 2, 3 drops

void FrontHand::dropperOn() {
    if (!dropper.glass->boundingBox().intersectsRect(redSpots[1]->boundingBox())) return;
    stageNo(2).stepDone = true;
    settle(dropper.glass, {150, 655}, redSpots[1], 0.5f);
}

void FrontHand::dropTap(Vec2 p) {
    const TapSteps spots{dropper.glass, {std::begin(redSpots) + 1, std::end(redSpots)}, {5, 161}};
    tapStep(
        p, stageNo(3), spots,
        [this](Node* spot) {
            playSound("Tap Button.mp3");
            return drip(dropper, spot);
        },
        [this] {
            dropper.glass->runAction(returnsHome(dropper.glass, dropperPanel, [this] {
                handOver(icePackPanel, tweezersPanel, {190, 150}, dropperPanel, vacuumPanel, {540, 150});
                Gen->ObjEntryEffect(tray, {100, 300}, 1, 0.5f, 1.0f, true);
            }));
        });
}

// ---------------------------------------------------------------- 4 splinters

void FrontHand::splinterInTray() {
    trayPieces[stepIndex]->setVisible(true);
    if (stepIndex++ != 3) return;
    stageNo(4).stepDone = true;
    stepIndex = 1;
    burst(tray);
    flyHome(tweezers, tweezersPanel, [this] {
        tweezers->setPosition(kParked);
        Gen->ObjExitEffect(tray, 1, 0.5f, 0, true);
        tweezersPanel->setVisible(true);
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 5, 6 dust

void FrontHand::vacuumOn() {
    if (!probeMeets(dustSpots[1])) return;
    stageNo(5).stepDone = true;
    settle(vacuum, {152, 322}, dustSpots[1], 1.0f);
}

void FrontHand::vacuumTap(Vec2 p) {
    const TapSteps specks{vacuum, {std::begin(dustSpots) + 1, std::end(dustSpots)}, {34, -245}};
    tapStep(
        p, stageNo(6), specks,
        [this](Node* speck) {
            speck->runAction(scaleTo(2.0, 0.0f));
            playSound("Common_DirtVaccumSnd.mp3");
            return delayTime(2.0);
        },
        [this] {
            vacuum->runAction(returnsHome(vacuum, vacuumPanel, [this] {
                handOver(tweezersPanel, scraperPanel, {190, 150}, vacuumPanel, swabPanel, {540, 150});
                meterDown(1.0f);
            }));
        });
}
