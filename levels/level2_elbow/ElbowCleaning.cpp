// Level 2, stages 1 and 2: iodine on the green spots and alcohol on the
// rash, each swab leaving its stain on its icon.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level2_elbow/Elbow.h"
#include "levels/frame/RubForms.h"

using namespace engine;

namespace {

// A swab soaks up a little more with every dab, until its stain is full.
constexpr uint8_t kSoaked = 254;
void soak(Sprite* stain, int step) {
    if (stain->opacity() != kSoaked) stain->setOpacity(uint8_t(std::min(255, stain->opacity() + step)));
}

}  // namespace

// ---------------------------------------------------------------- 1, 2 swabs

void Elbow::swabBack(Stage& st, Sprite* iconStain, const Sprite* swabStain) {
    iconStain->setOpacity(swabStain->opacity());
    plainReturn(st);
}

void Elbow::iodineRub(Stage& st) {
    for (int i = 1; i <= 3; ++i) {
        Sprite* spot = greenDirt[i];
        if (!spot->isVisible() || !probeMeets(spot)) continue;
        loop().start(kRubSound);
        soak(iodineSwabStain, 2);
        meter().add(0.66f);
        fade(spot, 5);
        if (spot->opacity() > 5) continue;
        spot->setVisible(false);
        if (st.step++ != 3) continue;
        burst(greenDirt[1]);
        loop().stop();
        iodineIconStain->setOpacity(iodineSwabStain->opacity());
        finish(st);
        return;
    }
}

void Elbow::alcoholRub(Stage& st) {
    if (!rashes->isVisible() || !probeMeets(rashes)) return;
    loop().start(kRubSound);
    soak(alcoholSwabStain, 1);
    meter().add(0.4f);
    fade(rashes, 1);
    if (rashes->opacity() > 5) return;
    burst(greenDirt[1]);
    rashes->setVisible(false);
    loop().stop();
    alcoholIconStain->setOpacity(alcoholSwabStain->opacity());
    finish(st);
}
