// Level 6, stages 1 to 6: the ice pack on the bruises, medicine dropped on
// the red spots, the splinters pulled into the tray and the dust vacuumed.
#include "app/Globals.h"
#include "engine/actions/actions.h"
#include "levels/FrontHand.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- the dropper

Dropper FrontHand::createDropper(Vec2 dropFrom, Vec2 fall) {
    // The back and the liquid are children of the dropper, so moving the dropper carries them
    // along. Their z orders, -2 and -1, put the liquid in front of the back.
    Dropper d{.dropFrom = dropFrom, .fall = fall};
    d.dropper = Gen->GetSprite(this, 1, "MVR_010421_V6DropperF1.png", kParked, 5);
    d.back = Gen->GetSprite(d.dropper, 1, "MVR_010421_V6DropperB3.png", Gen->GetCenter(d.dropper), -2);
    d.liquid = Gen->GetVerticalProgress(d.dropper, 1, "MVR_010421_V6DropperB1.png", Gen->GetCenter(d.dropper));
    d.liquid->setPercentage(55);
    d.liquid->setLocalZOrder(-1);
    return d;
}

// Starts the drop, the spot and the liquid at once, but only returns the dropper's own part, which
// the caller has to run. Through tapStep() its length decides when the burst comes.
ActionPtr FrontHand::drip(const Dropper& d, Node* spot) {
    Sprite* drop = Gen->GetSprite(this, 0.5f, "MVR_010421_V3DropperDrop.png", d.dropper->position() + d.dropFrom, 1);
    // The spent drop stays on the layer, faded out.
    drop->runAction(sequence(spawn(scaleTo(0.5, 1.0f), moveBy(0.5, d.fall)), fadeOut(1.0)));
    // Waits out the 0.5 s fall, so the spot begins to fade as the drop lands.
    spot->runAction(sequence(delayTime(0.5), fadeOut(1.0)));
    playSound("Common_DropSnd.mp3");
    ProgressTimer* liquid = d.liquid;
    // Five steps of 1.4 lower the level by 7 points a drip, from 55 to 48 on the first.
    liquid->runAction(
        repeat(sequence(callback([liquid] { liquid->setPercentage(liquid->percentage() - 1.4f); }), delayTime(0.1)), 5));
    return sequence(animate(frameList("MVR_010421_V6DropperF%i.png", {2, 3, 2, 1}), 0.125), delayTime(1.0));
}

// ---------------------------------------------------------------- 1 ice pack

void FrontHand::iceRub() {
    // False until the last mark is rubbed away, so the closing steps below wait for that.
    if (!rubMarks(stageNo(1).targets, "Common_IcePackSnd.mp3", 0.66f, 5)) return;
    stageNo(1).stepDone = true;
    // rubMarks() leaves the index past the last mark; the tap stages count from 1 again.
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
    if (!dropper.dropper->boundingBox().intersectsRect(redSpots[1]->boundingBox())) return;
    stageNo(2).stepDone = true;
    settle(dropper.dropper, {150, 655}, redSpots[1], 0.5f);
}

void FrontHand::dropTap(Vec2 p) {
    // Element 0 of the array is skipped, as the spots are numbered from 1. The last pair is the
    // dropper's waiting place relative to a spot.
    const TapSteps spots{dropper.dropper, {std::begin(redSpots) + 1, std::end(redSpots)}, {5, 161}};
    tapStep(
        p, stageNo(3), spots,
        [this](Node* spot) {
            playSound("Tap Button.mp3");
            return drip(dropper, spot);
        },
        [this] {
            dropper.dropper->runAction(returnsHome(dropper.dropper, dropperPanel, [this] {
                handOver(icePackPanel, tweezersPanel, {190, 150}, dropperPanel, vacuumPanel, {540, 150});
                Gen->ObjEntryEffect(tray, {100, 300}, 1, 0.5f, 1.0f, true);
            }));
        });
}

// ---------------------------------------------------------------- 4 splinters

void FrontHand::splinterInTray() {
    trayPieces[stepIndex]->setVisible(true);
    // Compares before raising: pieces 1 and 2 return here with the index at 2 and 3, and piece 3
    // goes on to close the stage.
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
            // Shrinks for the same 2 s as the delay returned below, so tapStep() bursts and moves
            // on just when the speck is gone.
            speck->runAction(scaleTo(2.0, 0.0f));
            playSound("Common_DirtVaccumSnd.mp3");
            return delayTime(2.0);
        },
        [this] {
            // The panels change places only after the vacuum is parked and its own panel shows
            // again.
            vacuum->runAction(returnsHome(vacuum, vacuumPanel, [this] {
                handOver(tweezersPanel, scraperPanel, {190, 150}, vacuumPanel, swabPanel, {540, 150});
                meterDown(1.0f);
            }));
        });
}
