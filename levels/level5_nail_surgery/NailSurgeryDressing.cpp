// Level 5, stages 14 and 15: the roll laid on the nail after the design was
// chosen, its five turns, and the way back out of the close-up to the
// bandaged finger.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level5_nail_surgery/NailSurgery.h"

using namespace engine;

namespace {

// Where the roll waits before turn n (from 1).
Vec2 turnStart(int n) { return {475, 780.0f - 70.0f * float(n)}; }

}  // namespace

void NailSurgery::bandageOn(Stage& st) {
    // The burst goes to the layers' own place, in the close-up's units.
    layBandage(*this, st, Rect{370, 685, 50, 50}, moveTo(0.5, turnStart(1)), bandageLayers[1]);
}

void NailSurgery::wrap(Stage& st, Vec2 p) {
    Wrapping turns{.roll = bandageRoll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int) { return moveBy(1.0, {155, 0}); },
                   .toStart = [](int n) { return moveTo(0.5, turnStart(n)); },
                   .reopens = true};
    // The panel is sent away twice over: out of the screen and 500 lower.
    wrapDressing(*this, st, p, std::move(turns), {.closeUp = zoomView,
                                           .dressed = handBandage,
                                           .tidy = [this] {
                                               panels().leave(bandagePanel, true);
                                               injuredFinger->setVisible(false);
                                           }});
}
