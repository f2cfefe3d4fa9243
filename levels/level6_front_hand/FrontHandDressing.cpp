// Level 6, stages 7 to 13: the dry skin scraped off, the blood wiped from
// the cut, eight stitches, the cream squeezed on and rubbed in with the
// finger, and the bandage that ends the level.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level6_front_hand/FrontHand.h"
#include "levels/frame/RubForms.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

constexpr const char* kCreamRubSound = "Common_Ointment2Snd.mp3";

}  // namespace

// ---------------------------------------------------------------- 7 dry skin

void FrontHand::scraperRub(Stage& st) {
    if (!rubMarks(*this, st, st.targets, "Common_CreamRubbingSnd.mp3", 0.66f, 5)) return;
    loop().stop();
    meter().leave();
    // The meter comes straight back for the blood.
    finish(st, nullptr, [this] { meter().down(0); });
}

// ---------------------------------------------------------------- 8 blood

void FrontHand::swabRub(Stage& st) {
    if (!probeMeets(bloodStain)) return;
    loop().start(kCreamRubSound);
    // Only the blood fades: the cut drawn on it stays.
    if (!SwabWipe(bloodStain, swabStain, meter().bar()).stroke()) return;
    loop().stop();
    bloodStain->setOpacity(0);
    burst(bloodStain);
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 10 stitches

void FrontHand::sewTap(Stage& st, Vec2 p) {
    Stitching sewing{.seam = bloodStain,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int) { return Vec2{-13, 18}; },
                     // The cut closes a little with every stitch.
                     .drawn = [this](int) { woundCut->runAction(scaleTo(0.5, 1.0f, woundCut->scaleY() - 0.01f)); },
                     .tapSound = true};
    stitchTap(*this, st, p, sewing);
}

// ---------------------------------------------------------------- 11, 12 cream

void FrontHand::creamOn(Stage& st) {
    if (!probeMeets(woundCream)) return;
    squeeze(*this, st, {woundCream, {411, 384}, 0.25f, 1.0, true}, [this] { meter().down(0.5f); });
}

void FrontHand::fingerRub(Stage& st) {
    // The rub starts anywhere on the hand but works only over the cut.
    rubCreamIn(*this, st, woundCream, bloodStain, kCreamRubSound, 0.0075f, 1);
}

// ---------------------------------------------------------------- 13 bandage

void FrontHand::bandageOn(Stage& st) {
    if (!probeMeets(bloodStain)) return;
    playSound("Common_BandageSnd2.mp3");
    // It stays on the hand as the finished dressing; the touches stay locked.
    finish(st, moveTo(0.5, {268, 426}), [this] {
        burst(bloodStain);
        completeLevel();
    });
}
