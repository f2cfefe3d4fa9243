// Level 5, stages 6 to 13, in the close-up: the ice pack on the swelling,
// the suction on the spot, the cutting line drawn and cut, the two nail
// pieces taken to the tray, the nail wiped and creamed. (Stage 8, the
// injection, and stage 11's carrying are the shared forms.)
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level5_nail_surgery/NailSurgery.h"
#include "levels/frame/RubForms.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// ---------------------------------------------------------------- 6 ice pack

void NailSurgery::iceRub(Stage& st) {
    if (!probeMeets(Rect{275, 620, 100, 100})) return;
    loop().start("Common_IcePackSnd.mp3");
    meter().add(0.8f);
    fade(swelling, 2);
    if (swelling->opacity() > 5) return;
    loop().stop();
    swelling->setVisible(false);
    Gen->PlayCompPar(this, {325, 670}, true);
    meter().leave();
    finish(st);
}

// ---------------------------------------------------------------- 7 suction

void NailSurgery::suctionOn(Stage& st) {
    if (!probeMeets(Rect{395, 685, 50, 50})) return;
    auto suck = [this] {
        playSound("Common_DirtVaccumSnd.mp3");
        suctionTool->setTexture("MVR_010421_V5RasiU2.png");
        rasiSpot->runAction(sequence(scaleTo(2.0, 0.0f), callback([this] {
                                         suctionTool->setTexture("MVR_010421_V5RasiU1.png");
                                         Gen->PlayCompPar(this, {420, 710}, true);
                                     })));
    };
    finish(st, sequence(moveTo(0.5, {510, 440}), callback(suck), delayTime(2.25)));
}

// ---------------------------------------------------------------- 9, 10 the line and the cut

void NailSurgery::markerOn(Stage& st) {
    drawStroke(*this, st, cutGuide, {cutGuide, 0.01, "Common_DrawSnd1.mp3", {460, 630}, {{1.0, {460, 530}}}, 0.5},
               [this] { burst(cutGuide); });
}

void NailSurgery::scalpelOn(Stage& st) {
    // The cut takes the line and the loose nail away as it goes.
    drawStroke(*this, st, cutGuide,
               {.line = nullptr,
                .step = 0,
                .sound = "Common_DrawSnd1.mp3",
                .start = {457, 629},
                .path = {{2.0, {457, 543}}},
                .pause = 0.5,
                .begins =
                    [this] {
                        cutGuide->runAction(fadeOut(2.0));
                        looseNail->runAction(fadeOut(2.0));
                    }},
               [this] {
                   cutGuide->setVisible(false);
                   burst(cutGuide);
                   Gen->ObjEntryEffect(tray, {105, 315}, 1, 0.5f, 0.5f, false);
               });
}

// ---------------------------------------------------------------- 12, 13 wiping and cream

void NailSurgery::swabRub(Stage& st) {
    if (!probeMeets(Rect{320, 635, 150, 150})) return;
    loop().start("Common_Ointment2Snd.mp3");
    if (!SwabWipe(nailRed, swabStain, meter().bar()).stroke()) return;
    loop().stop();
    nailRed->setVisible(false);
    Gen->PlayCompPar(this, {395, 710}, true);
    meter().leave();
    finish(st);
}

void NailSurgery::tubeOn(Stage& st) {
    if (!probeMeets(Rect{320, 635, 150, 150})) return;
    finish(st, sequence(moveTo(0.5, {465, 535}), callback([this] {
                            playSound("Common_Ointment1Snd.mp3");
                            nailCream->runAction(sequence(scaleTo(1.0, 1.0f), callback([this] {
                                                              Gen->PlayCompPar(this, {395, 710}, true);
                                                          })));
                        }),
                        delayTime(1.5)));
}
