// Level 3, stages 1 to 5 on the table: the glass carried into the tray, the
// blood wiped away and the magnifier laid on the finger, which opens the
// close-up. (The injection and the X-ray scan are the shared forms.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level3_finger/Finger.h"
#include "levels/frame/RubForms.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 2 blood

void Finger::swabRub(Stage& st) {
    if (!cutBlood->isVisible() || !probeMeets(cutBlood)) return;
    loop().start("Common_CottonRubSnd.mp3");
    if (!SwabWipe(cutBlood, swabStain, meter().bar()).stroke()) return;
    cutBlood->setVisible(false);
    burst(cutBlood);
    loop().stop();
    meter().fill(100);
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 5 magnifier

void Finger::magnifierOn(Stage& st) {
    if (!probeMeets(ointmentBlob)) return;
    finish(st, moveTo(0.5, {188, 475}), [this] {
        // It stays on the finger, under the close-up.
        magnifier->setLocalZOrder(0);
        zoom().in(zoomView);
    });
}
