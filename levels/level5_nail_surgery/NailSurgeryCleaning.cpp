// Level 5, stages 1 to 5: the applicator creams four dirty spots, the
// dropper drips on four more, and a tap on the nail opens the close-up.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level5_nail_surgery/NailSurgery.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 1, 2 cream

void NailSurgery::applicatorOn(Stage& st) {
    if (!probeMeets(dirtSpots[1])) return;
    finish(st, moveTo(0.5, {260, 305}));
}

void NailSurgery::creamTap(Stage& st, Vec2 p) {
    if (!tapped(p, applicator)) return;
    playSound("Tap Button.mp3");
    playSound("Common_Ointment1Snd.mp3");
    const int n = stepIndex;
    static constexpr float kBlobTurn[5] = {0, -15, 10, -25, 5};
    Sprite* blob = Gen->GetSprite(this, 0, "MVR_010421_V5Oint.png", dirtSpots[n]->position());
    blob->setRotation(kBlobTurn[n]);
    blob->runAction(sequence(scaleTo(1.0, 1.0f), delayTime(0.5), fadeOut(1.0)));
    dirtSpots[n]->runAction(sequence(delayTime(1.5), fadeOut(1.0)));
    applicator->setTexture("MVR_010421_V3UseTool7F.png");
    Stage* stage = &st;
    applicator->runAction(sequence(delayTime(1.0), callback([this, stage, n] {
                                       applicator->setTexture("MVR_010421_V3UseTool7.png");
                                       burst(dirtSpots[n]);
                                       if (n == 4) {
                                           stepIndex = 1;
                                           finish(*stage);
                                           return;
                                       }
                                       stepIndex = n + 1;
                                       scheduleTouch(0.5f);
                                       const Vec2 next = dirtSpots[n + 1]->position();
                                       applicator->runAction(moveTo(0.5, next + Vec2{135, -85}));
                                   })));
}

// ---------------------------------------------------------------- 3, 4 drops

void NailSurgery::dropperOn(Stage& st) {
    if (!dropper.glass->boundingBox().intersectsRect(dropSpots[1]->boundingBox())) return;
    finish(st, moveTo(0.5, {195, 700}));
}

void NailSurgery::dropTap(Stage& st, Vec2 p) {
    if (!tapped(p, dropper.glass)) return;
    playSound("Tap Button.mp3");
    const int n = stepIndex;
    Stage* stage = &st;
    dropper.glass->runAction(sequence(drip(dropper, dropSpots[n]), callback([this, stage, n] {
        burst(dropSpots[n]);
        if (n == 4) {
            stepIndex = 1;
            // The pair of panels leaves; the next pair comes with the close-up.
            finish(*stage, nullptr, [this] {
                leave(applicatorPanel, false);
                leave(dropperPanel, true);
            });
            return;
        }
        stepIndex = n + 1;
        scheduleTouch(0.5f);
        dropper.glass->runAction(moveTo(0.5, dropSpots[n + 1]->position() + Vec2{5, 168}));
    })));
}

// ---------------------------------------------------------------- 5 zoom

void NailSurgery::zoomTap(Stage& st, Vec2 p) {
    if (!tapped(p, Rect{195, 705, 150, 150})) return;
    playSound("Tap Button.mp3");
    // This level's meter slides in without an ease.
    meterEnter(0.5f, true, false);
    zoomIn(zoomView);
    finish(st);
}
