// Level 4, stage 12, in the close-up: four screws set from the tray, one at a time.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level4_screws/Morvane.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 12 the screws

void Morvane::screwTaken(Stage& st, Vec2 p, Vec2 world) {
    if (st.toolHeld) return;
    const Vec2 onTray = tray->convertToNodeSpace(world);
    for (int n = 1; n <= kScrews; ++n) {
        Sprite* screw = trayScrews[n];
        if (!screw->isVisible() || !screw->boundingBox().containsPoint(onTray)) continue;
        // That screw shows again on the tray if it comes back.
        st.hides = screw;
        pickUp(st, p, screw);
        return;
    }
}

void Morvane::screwOn(Stage& st) {
    for (int j = 1; j <= kScrews; ++j) {
        Sprite* screw = screws[j];
        // A hole that has its screw takes no other.
        if (screw->isVisible() || !probeMeets(screw)) continue;
        playSound("Common_TackSnd.mp3");
        screwPiece->runAction(sequence(moveTo(0.5, screw->position()), callback([this, screw] {
                                           screw->setVisible(true);
                                           screwPiece->setPosition(kParked);
                                           burst(screw);
                                       })));
        if (st.step == kScrews) {
            finish(st, nullptr, [this] {
                Gen->ObjExitEffect(tray, {.side = ScreenSide::Top, .delay = 0.5f, .flag = true});
            });
            return;
        }
        // The stage goes on for the next screw.
        st.toolHeld = false;
        ++st.step;
        scheduleTouch(0.5f);
        return;
    }
}

Hint Morvane::screwHint() const {
    for (int b = 1; b <= kScrews; ++b) {
        if (screws[b]->isVisible()) continue;
        // The tray itself gives nothing: the hint starts on a screw still lying on it.
        for (int n = 1; n <= kScrews; ++n)
            if (trayScrews[n]->isVisible()) return {HintKind::Move, inLayer(trayScrews[n]), plateHoles[b]->position()};
        return {};
    }
    return {};
}

