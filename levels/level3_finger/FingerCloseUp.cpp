// Level 3, stages 6 to 11 in the close-up: seven drops from the dropper,
// seven specks sucked away by the dust remover, and the plucker taking the
// four broken pieces out into the tray and bringing new bones back. The
// close-up's pictures and its probe stand in its own space; the tools on
// the table stand in the layer's.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/level3_finger/Finger.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- 6, 7 drops

void Finger::dripTap(Stage& st, Vec2 p) {
    // The dropper waits by the next spot's place in the close-up, taken as a
    // place on the table; after the last drop it goes back where it was
    // taken from, and off the table.
    const Vec2 home = rowBefore(st).pickUpPoint;
    const TapSteps spots{.items = {std::begin(dropSpots) + 1, std::end(dropSpots)},
                         .waitAt = {-67, 14},
                         .burstIn = zoomView,
                         .back = [home] { return spawn(moveTo(0.5, home), rotateTo(0.5, 0)); }};
    Sprite* d = dropper.glass;
    tapStep(
        *this, st, p, spots,
        [this](Node* spot, int) {
            playSound("Tap Button.mp3");
            return drip(*this, dropper, spot);
        },
        [d] { Gen->ObjExitEffect(d, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true}); });
}

// ---------------------------------------------------------------- 8, 9 dust

void Finger::suckSpeck(Node* speck) {
    speck->runAction(scaleTo(2.0, 0.0f));
    playSound("Common_DirtVaccumSnd.mp3");
}

void Finger::removerToSpeck(int speck) {
    const Vec2 s = dustSpecks[speck]->position();
    dustRemover->runAction(moveTo(0.5, {s.x + 23, s.y - 313}));
}

void Finger::removerOn(Stage& st) {
    if (!probeMeets(dustSpecks[1])) return;
    // The bursts of the dust stages go to the specks' close-up places taken as places on the table.
    ActionPtr suck = sequence(moveTo(0.5, {585, -5}), callback([this] { suckSpeck(dustSpecks[1]); }), delayTime(2.0));
    finish(st, std::move(suck), [this, &st] {
        // The first speck is sucked up as the remover is laid: the taps start at the second.
        burst(dustSpecks[1]);
        nextRow(st)->step = 2;
        removerToSpeck(2);
    });
}

void Finger::vacuumTap(Stage& st, Vec2 p) {
    // Between specks the dust remover rests under the next; after the last it
    // goes back where it was taken from and off the table, and the plucker
    // and the tray come in.
    const Vec2 home = rowBefore(st).pickUpPoint;
    const TapSteps specks{.items = {std::begin(dustSpecks) + 1, std::end(dustSpecks)},
                          .waitAt = {23, -313},
                          .back = [home] { return moveTo(0.5, home); }};
    tapStep(
        *this, st, p, specks,
        [this](Node* speck, int) {
            playSound("Tap Button.mp3");
            suckSpeck(speck);
            return delayTime(2.0);
        },
        [this] {
            for (int k = 1; k <= 3; ++k) trayGlass[k]->setVisible(false);
            Gen->ObjEntryEffect(plucker, {120, 555}, {.side = ScreenSide::Left, .delay = 1.0f});
            Gen->ObjExitEffect(dustRemover, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true});
            Gen->ObjEntryEffect(tray, {130, 250}, {.side = ScreenSide::Left, .delay = 1.0f, .flag = true});
        });
}

// ---------------------------------------------------------------- 10 the broken pieces out

void Finger::boneInTray(Stage& st, int bone) {
    trayBones[bone]->setVisible(true);
    if (++st.step < 5) return;
    Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true});
    burst(tray);
    finish(st, sequence(spawn(moveTo(0.5, st.pickUpPoint), rotateTo(0.5, 70)), delayTime(0.5)), [this] {
        // Off the table, the tray swaps the old pieces for the new bones.
        for (int k = 1; k <= 4; ++k) trayBones[k]->setTexture(numberedImage("MVR_010421_V3BoneInTray2%i.png", k));
        Gen->ObjEntryEffect(tray, {130, 250}, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true});
    });
}

// ---------------------------------------------------------------- 11 the new bones in

void Finger::newBoneMove(Stage& st) {
    const int n = st.step;
    // The new bones come in their order, whichever part of the tray is touched.
    if (!Carrying::isHolding(plucker)) {
        if (!zoomProbe->boundingBox().intersectsRect(boneCarry.drop)) return;
        Carrying::setHolding(plucker, true);
        trayBones[n]->setVisible(false);
        boneGuides[n]->setVisible(true);
        playSound("Common_Plucker1.mp3");
        plucker->setTexture(numberedImage("MVR_010421_V3Plucker1%i.png", n));
        return;
    }
    // Each bone goes only to its own place.
    if (!zoomProbe->boundingBox().containsPoint(newBones[n]->position())) return;
    playSound("Common_Plucker2.mp3");
    boneGuides[n]->setVisible(false);
    newBones[n]->setVisible(true);
    plucker->setTexture("MVR_010421_V3Plucker.png");
    Carrying::setHolding(plucker, false);
    if (n != 4) {
        ++st.step;
        return;
    }
    Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true});
    Gen->PlayCompPar(zoomView, newBones[3]->position(), true);
    finish(st, spawn(moveTo(0.5, st.pickUpPoint), rotateTo(0.5, 70)), [this] { closeUpDone(); });
}

Hint Finger::newBoneHint(const Stage& st) const {
    const Vec2 place = inLayer(newBones[st.step]);
    if (!Carrying::isHolding(plucker)) return {HintKind::Double, plucker->position(), tray->position(), place};
    return {HintKind::Move, plucker->position(), place};
}

void Finger::closeUpDone() {
    Gen->ObjExitEffect(plucker, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true});
    zoomView->runAction(sequence(delayTime(1.0), callback([this] { zoom().outOf(zoomView); })));
    magnifier->runAction(sequence(delayTime(1.5), moveTo(0.5, {190, 165}), place(kParked)));
    magnifierPanel->runAction(sequence(delayTime(2.0), show()));
}
