// Level 3, stage 2 on the table: the blood wiped away, its burst before the
// rub's sound stops, and the meter leaving full.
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
    finish(st);
}
