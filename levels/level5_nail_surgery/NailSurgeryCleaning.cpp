// Level 5, stage 5: a tap on the nail opens the close-up, the meter sliding
// in with it. (The cream and the drops on the dirty spots are the frame's rows.)
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level5_nail_surgery/NailSurgery.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 5 zoom

void NailSurgery::zoomTap(Stage& st, Vec2 p) {
    if (!tapped(*this, p, Rect{195, 705, 150, 150})) return;
    playSound("Tap Button.mp3");
    // This level's meter slides in without an ease.
    meter().enter(0.5f, true, false);
    zoom().into(zoomView);
    finish(st);
}
