// Level 4, stages 1 to 5 on the whole hand: the cream squeezed on and
// rubbed in with the swab, the zoom. (The X-ray scan of stage 3 and the
// injection of stage 5 are the shared forms.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level4_screws/Morvane.h"
#include "levels/frame/RubForms.h"

using namespace engine;

// ---------------------------------------------------------------- 1, 2 cream

void Morvane::creamOn(Stage& st) {
    if (!probeMeets(woundCream)) return;
    squeeze(*this, st, {woundCream, {475, 70}, 0.5f, 0.5, false, 0.75}, [this] {
        burst(woundCream);
        meter().down(1.0f);
    });
}

void Morvane::swabRub(Stage& st) {
    if (!probeMeets(wound)) return;
    loop().start("Common_Ointment2Snd.mp3");
    const bool wiped = SwabWipe(woundCream, swabStain, meter().bar()).stroke();
    // The cream spreads as it fades.
    woundCream->setScale(woundCream->scale() + 0.004f);
    if (wiped) wipedAway(*this, st, woundCream);
}
