// Level 3, stages 12 to 17: seven stitches up the cut, a drop of ointment
// spread with the bare finger, the bandage in the chosen design wrapped in
// five turns, and the level's completion.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level3_finger/Finger.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 13 stitches

void Finger::sewTap(Vec2 p) {
    // Each stitch draws the cut a little narrower.
    Stitching sewing{.needle = needle,
                     .panel = needlePanel,
                     .seam = cut,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int) { return Vec2{-40, -9}; },
                     .drawn = [this](int) { cut->runAction(scaleTo(0.25, cut->scaleX() - 0.1f, 1.0f)); },
                     .tapSound = true};
    stitchTap(p, stageNo(13), sewing, [this] {
        handOver(magnifierPanel, ointmentPanel, {190, 165}, needlePanel, bandagePanel, {540, 175});
    });
}

// ---------------------------------------------------------------- 14, 15 ointment

void Finger::ointmentOn() {
    if (!probeMeets(ointmentBlob)) return;
    stageNo(14).stepDone = true;
    // The meter comes in for the finger.
    squeeze({ointmentTube, ointmentPanel, ointmentBlob, {325, 580}, 0.25f, 1.0, true, 1.0f},
            [this] { meterEnter(0.5f, false); });
}

void Finger::fingerRub() {
    if (!ointmentBlob->isVisible() || !probeMeets(ointmentBlob)) return;
    startLoop("Common_Ointment2Snd.mp3");
    addProgress(1);
    // The end is the blob's size, not the meter, which is full a move earlier.
    ointmentBlob->setScale(ointmentBlob->scale() + 0.0075f);
    if (ointmentBlob->scale() < 1) return;
    burst(ointmentBlob);
    stageNo(15).stepDone = true;
    stopLoop();
    meterLeave();
    ointmentBlob->setScale(1);
    scheduleTouch(1.0f);
}

// ---------------------------------------------------------------- 16, 17 bandage

void Finger::bandageOn() {
    if (!probeMeets(bandageLayers[1])) return;
    stageNo(16).stepDone = true;
    bandageRoll->runAction(sequence(moveTo(0.5, {215, 685}), callback([this] {
                                        burst(cut);
                                        stepIndex = 1;
                                        scheduleTouch(0.5f);
                                    })));
}

void Finger::wrap(Vec2 p) {
    if (!tapped(p, bandageRoll)) return;
    // The flag marks the turn under way; it is cleared again unless this was the last.
    stageNo(17).stepDone = true;
    bandageLayers[stepIndex]->runAction(fadeIn(0.5));
    playSound("Common_BandageSnd1.mp3");
    // Each turn sweeps 70 to the right; the next starts 30 lower.
    bandageRoll->runAction(sequence(moveBy(1.0, {70, 0}), callback([this] {
                                        if (stepIndex == 5) {
                                            finish();
                                            return;
                                        }
                                        ++stepIndex;
                                        stageNo(17).stepDone = false;
                                        scheduleTouch(0.5f);
                                        bandageRoll->runAction(moveTo(0.5, {215, bandageRoll->position().y - 30}));
                                    })));
}

void Finger::finish() {
    burst(bandageLayers[1]);
    flyHome(bandageRoll, bandagePanel, [this] {
        bandageRoll->setPosition(kParked);
        bandagePanel->setVisible(true);
        stepIndex = 1;
        leave(bandagePanel, true);
        completeLevel();
    });
}
