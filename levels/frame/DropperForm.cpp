/*
 * Builds a dropper and plays its drops. The liquid and the back are children of the glass, so
 * moving the glass moves them all. `drip` starts the drop, the fading spot and the falling level
 * by itself, but the squeeze it returns does nothing until the caller runs it.
 */
#include "levels/frame/DropperForm.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

Dropper createDropper(Node* layer, Vec2 dropFrom, Vec2 fall) {
    Dropper d{.layer = layer, .dropFrom = dropFrom, .fall = fall};
    d.glass = Gen->GetSprite(layer, 1, "MVR_010421_V6DropperF1.png", kParked, 5);
    d.back = Gen->GetSprite(d.glass, 1, "MVR_010421_V6DropperB3.png", Gen->GetCenter(d.glass), -2);
    d.liquid = Gen->GetVerticalProgress(d.glass, 1, "MVR_010421_V6DropperB1.png", Gen->GetCenter(d.glass));
    d.liquid->setPercentage(55);
    d.liquid->setLocalZOrder(-1);
    return d;
}

ActionPtr drip(FormHost& host, const Dropper& d, Node* spot) {
    host.playSound("Common_DropSnd.mp3");
    // Each drop is a sprite of its own, left on the layer once it has faded.
    Sprite* drop = Gen->GetSprite(d.layer, 0.5f, "MVR_010421_V3DropperDrop.png", d.glass->position() + d.dropFrom, 1);
    drop->runAction(sequence(spawn(scaleTo(0.5, 1.0f), moveBy(0.5, d.fall)), fadeOut(1.0)));
    // Waits out the 0.5 s fall, so the spot begins to fade as the drop lands.
    spot->runAction(sequence(delayTime(0.5), fadeOut(1.0)));
    ProgressTimer* liquid = d.liquid;
    // Five steps of 1.4 take 7 points over half a second: the first drop brings the bar from 55 to
    // 48.
    liquid->runAction(
        repeat(sequence(callback([liquid] { liquid->setPercentage(liquid->percentage() - 1.4f); }), delayTime(0.1)), 5));
    return sequence(animate(frameList("MVR_010421_V6DropperF%i.png", {2, 3, 2, 1}), 0.125), delayTime(1.0));
}
