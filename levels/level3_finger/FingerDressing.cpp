// Level 3, stages 12 to 17: seven stitches up the cut, a drop of ointment
// spread with the bare finger, the bandage in the chosen design wrapped in
// five turns, and the level's completion.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level3_finger/Finger.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 13 stitches

void Finger::sewTap(Stage& st, Vec2 p) {
    // Each stitch draws the cut a little narrower.
    Stitching sewing{.seam = cut,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int) { return Vec2{-40, -9}; },
                     .drawn = [this](int) { cut->runAction(scaleTo(0.25, cut->scaleX() - 0.1f, 1.0f)); },
                     .tapSound = true};
    stitchTap(*this, st, p, sewing);
}

// ---------------------------------------------------------------- 14, 15 ointment

void Finger::ointmentOn(Stage& st) {
    if (!probeMeets(ointmentBlob)) return;
    // The meter comes in for the finger.
    squeeze(*this, st, {ointmentBlob, {325, 580}, 0.25f, 1.0, true}, [this] { meter().down(0.5f); });
}

void Finger::fingerRub(Stage& st) {
    // The end is the blob's size, not the meter, which is full a move earlier.
    rubCreamIn(*this, st, ointmentBlob, ointmentBlob, "Common_Ointment2Snd.mp3", 0.0075f, 1);
}

// ---------------------------------------------------------------- 16, 17 bandage

void Finger::bandageOn(Stage& st) {
    layBandage(*this, st, bandageLayers[1]->boundingBox(), moveTo(0.5, {215, 685}), cut);
}

void Finger::wrap(Stage& st, Vec2 p) {
    // Each turn sweeps 70 to the right; the next starts 30 lower.
    Wrapping turns{.roll = bandageRoll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int) { return moveBy(1.0, {70, 0}); },
                   .toStart = [this](int) { return moveTo(0.5, {215, bandageRoll->position().y - 30}); },
                   .reopens = true};
    wrapDressing(*this, st, p, std::move(turns), {});
}
