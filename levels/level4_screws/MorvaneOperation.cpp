// Level 4, stages 6 to 14, in the close-up: the line drawn and cut, the cut
// spread open, the plate laid in, four holes drilled, four screws set from
// the tray and driven in.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level4_screws/Morvane.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// Where the drill and the screwdriver stand over hole n, so that their tips
// (anchored at (0.75, 0.75)) lie on it.
constexpr Vec2 kDrillOverHole{178, 245};
constexpr Vec2 kDriverOverHole{178, 265};

}  // namespace

// ---------------------------------------------------------------- 6, 7 the cut

void Morvane::markerDraw(Stage& st) {
    // The stroke and the line both take 3 s, from the line's left end to its right.
    drawStroke(*this, st, markerLine, {markerLine, 0.03, "Common_DrawSnd.mp3", {259, 436}, {{3.0, {762, 559}}}, 0.5},
               [this] { burst(markerLine); });
}

void Morvane::scalpelCut(Stage& st) {
    // Wherever it met the line, the scalpel cuts from the right end to the left,
    // and the cut line fills the same way behind it.
    drawStroke(*this, st, markerLine,
               {.line = cutLine,
                .step = 0.03,
                .sound = "Common_DrawSnd.mp3",
                .start = {511, 388},
                .path = {{3.0, {35, 251}}},
                .pause = 0.5,
                .begins = [this] { markerLine->runAction(fadeOut(3.0)); }},
               [this] {
                   cutLine->setVisible(false);
                   incision->setVisible(true);
                   burst(markerLine);
               });
}

// ---------------------------------------------------------------- 9 to 11 the plate and its holes

void Morvane::plateIn(Stage& st) {
    if (!probeMeets(incision)) return;
    finish(st, moveTo(0.5, {402, 412}), [this] {
        plate->setLocalZOrder(0);
        playSound("Common_TackSnd.mp3");
        burst(incision);
    });
}

void Morvane::drillOn(Stage& st) {
    if (!probeMeets(plateHoles[1])) return;
    finish(st, moveTo(0.5, plateHoles[1]->position() + kDrillOverHole), [this] { burst(plateHoles[1]); });
}

void Morvane::drillTap(Stage& st, Vec2 p) {
    if (!tapped(*this, p, drill)) return;
    playSound("Tap Button.mp3");
    playSound("Common_Drill1Snd.mp3");
    const int n = st.step;
    plateHoles[n]->runAction(scaleTo(1.0, 1.0f));
    ActionPtr spin = sequence(animate(frameList("MVR_010421_V4Drill1%i.png", {2, 1}), 0.1), moveBy(0.1, {0, -3}),
                              moveBy(0.1, {0, 3}));
    Stage* stage = &st;
    drill->runAction(sequence(repeat(std::move(spin), 5), callback([this, stage, n] {
                                  burst(plateHoles[n]);
                                  if (n != kScrews) {
                                      stage->step = n + 1;
                                      scheduleTouch(0.5f);
                                      drill->runAction(moveTo(0.5, plateHoles[n + 1]->position() + kDrillOverHole));
                                      return;
                                  }
                                  finish(*stage);
                              })));
}

// ---------------------------------------------------------------- 12 the screws

void Morvane::screwTaken(Stage& st, Vec2 p, Vec2 world) {
    if (st.toolHeld) return;
    const Vec2 onTray = tray->convertToNodeSpace(world);
    for (int n = 1; n <= kScrews; ++n) {
        Sprite* screw = trayScrews[n];
        if (!screw->isVisible() || !screw->boundingBox().containsPoint(onTray)) continue;
        // The tray's tag says which of its screws is in the hand; that one shows again if it comes back.
        tray->setTag(n);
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
            finish(st, nullptr, [this] { Gen->ObjExitEffect(tray, 3, 0.5f, 0.5f, true); });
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

// ---------------------------------------------------------------- 13, 14 driving the screws

void Morvane::screwDriverOn(Stage& st) {
    if (!probeMeets(screws[1])) return;
    finish(st, moveTo(0.5, plateHoles[1]->position() + kDriverOverHole), [this] { burst(screws[1]); });
}

void Morvane::driveTap(Stage& st, Vec2 p) {
    if (!tapped(*this, p, screwDriver)) return;
    playSound("Tap Button.mp3");
    playSound("Common_Drill1Snd.mp3");
    const int n = st.step;
    screws[n]->runAction(animate(frameList("MVR_010421_V4Screw%i.png", 1, 3), 0.4));
    // Three turns, each dropping the screwdriver 10 as the screw goes in.
    ActionPtr turn = spawn(animate(frameList("MVR_010421_V4Drill2%i.png", {2, 1, 2, 1}), 0.1),
                           sequence(delayTime(0.4), moveBy(0, {0, -10})));
    Stage* stage = &st;
    screwDriver->runAction(sequence(repeat(std::move(turn), 3), callback([this, stage, n] {
                                        burst(screws[n]);
                                        if (n != kScrews) {
                                            stage->step = n + 1;
                                            scheduleTouch(0.5f);
                                            screwDriver->runAction(
                                                moveTo(0.5, plateHoles[n + 1]->position() + kDriverOverHole));
                                            return;
                                        }
                                        // The skin now covers the plate and its screws.
                                        incision->setTexture("MVR_010421_V4CutCls1.png");
                                        plate->setVisible(false);
                                        for (int k = 1; k <= kScrews; ++k) {
                                            plateHoles[k]->setVisible(false);
                                            screws[k]->setVisible(false);
                                        }
                                        finish(*stage);
                                    })));
}
