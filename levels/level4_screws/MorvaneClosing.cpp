// Level 4, stages 15 to 21: the scissors let the cut close, fifteen
// stitches, the cream on the seam rubbed in with the finger, the bandage
// design and its five turns, and the way back out of the close-up to the
// bandaged hand.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level4_screws/Morvane.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// Where the roll waits before turn n: each turn starts further right and up the hand.
Vec2 rollAt(int n) { return {float((n - 1) * 130 + 125), float((n - 1) * 50 + 285)}; }

}  // namespace

// ---------------------------------------------------------------- 15 to 17 closing and stitches

void Morvane::sewTap(Stage& st, Vec2 p) {
    Stitching sewing{.seam = incision,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int) { return Vec2{-9, 28}; },
                     .drawn = {},
                     .tapSound = true};
    stitchTap(*this, st, p, sewing);
}

// ---------------------------------------------------------------- 18, 19 cream

void Morvane::seamCreamOn(Stage& st) {
    if (!probeMeets(stitchCream)) return;
    squeeze(*this, st, {stitchCream, {542, 381}, 0.25f, 1.0, true}, [this] { meter().down(1.0f); });
}

void Morvane::seamRub(Stage& st) {
    rubCreamIn(*this, st, stitchCream, stitchCream, "Common_Ointment2Snd.mp3", 0.0075f, 1);
}

// ---------------------------------------------------------------- 20, 21 bandage

void Morvane::rollOn(Stage& st) {
    layBandage(*this, st, bandageLayers[1]->boundingBox(), moveTo(0.5, rollAt(1)), bandageLayers[1]);
}

void Morvane::wrap(Stage& st, Vec2 p) {
    // Each turn marks the stage done while it is laid and opens it again for the next.
    Wrapping turns{.roll = bandageRoll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int) { return moveBy(1.0, {50, -150}); },
                   .toStart = [](int n) { return moveTo(0.5, rollAt(n)); },
                   .reopens = true};
    wrapDressing(*this, st, p, std::move(turns), {.closeUp = zoomView,
                                           .dressed = handBandage,
                                           .tidy = [this] {
                                               markerLine->setVisible(false);
                                               // The panel's exit effect and its sink run together, with a sound each.
                                               Gen->ObjExitEffect(bandagePanel, 4, 0.5f, 0.5f, true);
                                               incision->setVisible(false);
                                               stitchCream->setVisible(false);
                                               for (int n = 1; n <= kStitches; ++n) stitches[n]->setVisible(false);
                                               for (int k = 1; k <= kTurns; ++k) bandageLayers[k]->setVisible(false);
                                               // The finished bandage is drawn on the close-up itself.
                                               for (int k = 1; k <= kTurns; ++k) zoomBandage[k]->setVisible(true);
                                           }});
}
