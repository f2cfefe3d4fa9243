// Level 6, stages 7 to 13: the dry skin scraped off, the blood wiped from
// the cut, eight stitches, the cream squeezed on and rubbed in with the
// finger, and the bandage that ends the level.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level6_front_hand/FrontHand.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

constexpr const char* kCreamRubSound = "Common_Ointment2Snd.mp3";

}  // namespace

// ---------------------------------------------------------------- 7 dry skin

void FrontHand::scraperRub() {
    if (!rubMarks(stageNo(7).targets, "Common_CreamRubbingSnd.mp3", 0.66f, 5)) return;
    stageNo(7).stepDone = true;
    stepIndex = 1;
    stopLoop();
    meterLeave();
    flyHome(skinScraper, scraperPanel, [this] {
        skinScraper->setPosition(kParked);
        scraperPanel->setVisible(true);
        scheduleTouch(0.5f);
        // The meter comes straight back for the blood.
        meterDown(0);
    });
}

// ---------------------------------------------------------------- 8 blood

void FrontHand::swabRub() {
    if (!probeMeets(bloodStain)) return;
    startLoop(kCreamRubSound);
    swabStain->setOpacity(uint8_t(std::min(255, swabStain->opacity() + 2)));
    addProgress(0.8f);
    // Only the blood fades: the cut drawn on it stays.
    fade(bloodStain, 2);
    if (bloodStain->opacity() > 5) return;
    stageNo(8).stepDone = true;
    stopLoop();
    bloodStain->setOpacity(0);
    burst(bloodStain);
    meterLeave();
    swab->runAction(returnsHome(swab, swabPanel, [this] {
        handOver(scraperPanel, needlePanel, {190, 150}, swabPanel, creamPanel, {540, 150});
    }));
}

// ---------------------------------------------------------------- 10 stitches

void FrontHand::sewTap(Vec2 p) {
    Stitching sewing{.needle = needle,
                     .panel = needlePanel,
                     .seam = bloodStain,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int) { return Vec2{-13, 18}; },
                     // The cut closes a little with every stitch.
                     .drawn = [this](int) { woundCut->runAction(scaleTo(0.5, 1.0f, woundCut->scaleY() - 0.01f)); },
                     .tapSound = true,
                     .touchAfter = 0.5f};
    stitchTap(p, stageNo(10), sewing, [] {});
}

// ---------------------------------------------------------------- 11, 12 cream

void FrontHand::creamOn() {
    if (!probeMeets(woundCream)) return;
    stageNo(11).stepDone = true;
    squeeze({creamTube, creamPanel, woundCream, {411, 384}, 0.25f, 1.0, true, 1.0f}, [this] { meterDown(0.5f); });
}

void FrontHand::fingerRub() {
    // The rub starts anywhere on the hand but works only over the cut.
    if (!woundCream->isVisible() || !probeMeets(bloodStain)) return;
    startLoop(kCreamRubSound);
    addProgress(1);
    woundCream->setScale(woundCream->scale() + 0.0075f);
    if (woundCream->scale() < 1) return;
    burst(woundCream);
    woundCream->setScale(1);
    stageNo(12).stepDone = true;
    stopLoop();
    meterLeave();
    leave(needlePanel, false);
    leave(creamPanel, true);
    enterLeft(bandagePanel, {384, 150});
    scheduleTouch(1.5f);
}

// ---------------------------------------------------------------- 13 bandage

void FrontHand::bandageOn() {
    if (!probeMeets(bloodStain)) return;
    stageNo(13).stepDone = true;
    playSound("Common_BandageSnd2.mp3");
    // It stays on the hand as the finished dressing; the touches stay locked.
    bandage->runAction(sequence(moveTo(0.5, {268, 426}), callback([this] {
                                    burst(bloodStain);
                                    completeLevel();
                                })));
}
