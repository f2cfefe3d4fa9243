// Level 6, stages 1 to 6: the ice pack on the bruises, medicine dropped on
// the red spots, the splinters pulled into the tray and the dust vacuumed.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level6_front_hand/FrontHand.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 1 ice pack

void FrontHand::iceRub(Stage& st) {
    // Nothing below runs until rubMarks returns true, so the sound and the meter are put away only
    // when the rubbing is done.
    if (!rubMarks(*this, st, st.targets, "Common_IcePackSnd.mp3", 0.66f, 5)) return;
    loop().stop();
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 2, 3 drops

void FrontHand::dropperOn(Stage& st) {
    // Box is tested against box: the glass has only to overlap the first spot's bounding box, not
    // to cover the spot.
    if (!dropper.glass->boundingBox().intersectsRect(redSpots[1]->boundingBox())) return;
    finish(st, moveTo(0.5, {150, 655}), [this] { burst(redSpots[1]); });
}

void FrontHand::dropTap(Stage& st, Vec2 p) {
    // Slot 0 is left out because the array counts from 1, so its six slots give five spots, 1 to
    // 5.
    const TapSteps spots{{std::begin(redSpots) + 1, std::end(redSpots)}, {5, 161}};
    tapStep(*this, st, p, spots, [this](Node* spot) {
        playSound("Tap Button.mp3");
        return drip(*this, dropper, spot);
    });
}

// ---------------------------------------------------------------- 5, 6 dust

void FrontHand::vacuumOn(Stage& st) {
    if (!probeMeets(dustSpots[1])) return;
    finish(st, moveTo(0.5, {152, 322}), [this] { burst(dustSpots[1]); });
}

void FrontHand::vacuumTap(Stage& st, Vec2 p) {
    const TapSteps specks{{std::begin(dustSpots) + 1, std::end(dustSpots)}, {34, -245}};
    tapStep(
        *this, st, p, specks,
        [this](Node* speck) {
            // The shrink and the delay returned below both last 2 s. Change them together, or the
            // step's length no longer matches what is seen.
            speck->runAction(scaleTo(2.0, 0.0f));
            playSound("Common_DirtVaccumSnd.mp3");
            return delayTime(2.0);
        },
        [this] { meter().down(1.0f); });
}
