// Level 2, stages 19 to 24: twelve stitches, the cream on the seam rubbed in
// with the finger, the bandage design and its six turns, and the way back
// out of the close-up to the bandaged arm.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level2_elbow/Elbow.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// Turn t of the bandage: where the roll waits for its tap, and where it goes while the turn is laid.
constexpr Vec2 kTurnStart[7] = {{}, {485, 750}, {474, 678}, {439, 588}, {405, 530}, {334, 489}, {250, 459}};
constexpr Vec2 kTurnEnd[7] = {{}, {768, 721}, {755, 585}, {702, 464}, {624, 364}, {497, 323}, {374, 271}};

}  // namespace

// ---------------------------------------------------------------- 20 stitches

void Elbow::sewTap(Stage& st, Vec2 p) {
    Stitching sewing{.seam = incision,
                     .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                     .pull = [](int n) { return Vec2{float(3 * n - 43), float(4 * (n - 1))}; },
                     .drawn = [this](int n) { incision->setTexture(numberedImage("MVR_010421_V2ZStichAn%i.png", n)); },
                     .tapSound = false};
    stitchTap(*this, st, p, sewing);
}

// ---------------------------------------------------------------- 21, 22 cream

void Elbow::seamCreamOn(Stage& st) {
    if (!probeMeets(stitchCream)) return;
    squeeze(*this, st, {stitchCream, {585, 475}, 0.25f, 1.0, true}, [this] { meter().down(1.0f); });
}

void Elbow::seamRub(Stage& st) {
    // The finger's touch started the sound.
    rubCreamIn(*this, st, stitchCream, stitchCream, nullptr, 0.00375f, 0.5f);
}

// ---------------------------------------------------------------- 23, 24 bandage

void Elbow::bandageOn(Stage& st) {
    layBandage(*this, st, bandageLayers[1]->boundingBox(), spawn(moveTo(0.5, kTurnStart[1]), rotateBy(0.5, 5)),
               bandageLayers[1]);
}

void Elbow::wrap(Stage& st, Vec2 p) {
    Wrapping turns{.roll = bandageRoll,
                   .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                   .lay = [](int n) { return moveTo(1.0, kTurnEnd[n]); },
                   .toStart = [](int n) { return spawn(moveTo(0.5, kTurnStart[n]), rotateBy(0.5, 5)); },
                   .reopens = false};
    wrapDressing(*this, st, p, std::move(turns), {.closeUp = zoomView,
                                           .dressed = armBandage,
                                           .tidy = [this] {
                                               incision->setVisible(false);
                                               stitchCream->setVisible(false);
                                               for (int i = 1; i <= 12; ++i) stitches[i]->setVisible(false);
                                               for (int k = 1; k <= 6; ++k) {
                                                   bandageLayers[k]->setVisible(false);
                                                   zoomBandage[k]->setVisible(true);
                                               }
                                           }});
}
