// Level 5, in the close-up, the stages of its own: the suction on the spot
// (7) and the cream on the nail (13).
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level5_nail_surgery/NailSurgery.h"
#include "levels/frame/RubForms.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 7 suction

void NailSurgery::suctionOn(Stage& st) {
    if (!probeMeets(Rect{395, 685, 50, 50})) return;
    auto suck = [this] {
        playSound("Common_DirtVaccumSnd.mp3");
        suctionTool->setTexture("MVR_010421_V5RasiU2.png");
        // The shrink runs on the spot itself, outside the tool's sequence, and its end restores
        // the idle picture.
        rasiSpot->runAction(sequence(scaleTo(2.0, 0.0f), callback([this] {
                                         suctionTool->setTexture("MVR_010421_V5RasiU1.png");
                                         // Given in the layer's units, since the spot's own
                                         // position is in the close-up's.
                                         Gen->PlayCompPar(this, {420, 710}, true);
                                     })));
    };
    // The callback returns at once, so the delay must outlast the 2.0 shrink; 2.25 leaves a
    // quarter second. At {510, 440} the probe offset {-92, 275} puts the probe at {418, 715},
    // inside the tested square.
    finish(st, sequence(moveTo(0.5, {510, 440}), callback(suck), delayTime(2.25)));
}

// ---------------------------------------------------------------- 13 cream

void NailSurgery::tubeOn(Stage& st) {
    if (!probeMeets(Rect{320, 635, 150, 150})) return;
    finish(st, sequence(moveTo(0.5, {465, 535}), callback([this] {
                            playSound("Common_Ointment1Snd.mp3");
                            // The cream was created at scale 0, so this growth makes it appear; it
                            // ends half a second before the 1.5 delay does.
                            nailCream->runAction(sequence(scaleTo(1.0, 1.0f), callback([this] {
                                                              Gen->PlayCompPar(this, {395, 710}, true);
                                                          })));
                        }),
                        delayTime(1.5)));
}
