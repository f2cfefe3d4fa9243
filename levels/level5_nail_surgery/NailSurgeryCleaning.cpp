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
    const TapSteps spots{{std::begin(dirtSpots) + 1, std::end(dirtSpots)}, {135, -85}};
    tapStep(*this, st, p, spots, [this, &st](Node* spot) {
        playSound("Tap Button.mp3");
        playSound("Common_Ointment1Snd.mp3");
        static constexpr float kBlobTurn[5] = {0, -15, 10, -25, 5};
        Sprite* blob = Gen->GetSprite(this, 0, "MVR_010421_V5Oint.png", spot->position());
        blob->setRotation(kBlobTurn[st.step]);
        blob->runAction(sequence(scaleTo(1.0, 1.0f), delayTime(0.5), fadeOut(1.0)));
        spot->runAction(sequence(delayTime(1.5), fadeOut(1.0)));
        applicator->setTexture("MVR_010421_V3UseTool7F.png");
        return sequence(delayTime(1.0), callback([this] { applicator->setTexture("MVR_010421_V3UseTool7.png"); }));
    });
}

// ---------------------------------------------------------------- 3, 4 drops

void NailSurgery::dropperOn(Stage& st) {
    if (!dropper.glass->boundingBox().intersectsRect(dropSpots[1]->boundingBox())) return;
    finish(st, moveTo(0.5, {195, 700}));
}

void NailSurgery::dropTap(Stage& st, Vec2 p) {
    const TapSteps spots{{std::begin(dropSpots) + 1, std::end(dropSpots)}, {5, 168}};
    tapStep(
        *this, st, p, spots,
        [this](Node* spot) {
            playSound("Tap Button.mp3");
            return drip(*this, dropper, spot);
        },
        // The pair of panels leaves; the next pair comes with the close-up.
        [this] {
            panels().leave(applicatorPanel, false);
            panels().leave(dropperPanel, true);
        });
}

// ---------------------------------------------------------------- 5 zoom

void NailSurgery::zoomTap(Stage& st, Vec2 p) {
    if (!tapped(*this, p, Rect{195, 705, 150, 150})) return;
    playSound("Tap Button.mp3");
    // This level's meter slides in without an ease.
    meter().enter(0.5f, true, false);
    zoom().in(zoomView);
    finish(st);
}
