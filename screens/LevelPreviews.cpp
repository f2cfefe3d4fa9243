/*
 * Builds six small looping animations out of sprites added to a tile and timed action sequences.
 * In each one a leading node carries the endless loop, and callbacks inside it change pictures or
 * start actions on the other nodes. The loop does not wait for what a callback starts, so a fixed
 * delay after it has to be at least as long as that part. Whatever a cycle hides, fades or moves
 * must be put back before the next one begins. The callbacks hold plain pointers to the tile's
 * children, which therefore have to stay in place while the loop runs.
 */
#include "screens/LevelPreviews.h"

#include <limits>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// A very large count rather than a true forever: at 5 s a cycle, 4,294,967,295 cycles take about
// 680 years.
constexpr uint32_t kEndless = std::numeric_limits<uint32_t>::max();

ActionPtr loop(ActionPtr cycle) { return repeat(std::move(cycle), kEndless); }

}  // namespace

// 5 s a cycle.
void glassSplintersPreview(Sprite* tile) {
    Sprite* cutA = Gen->GetSprite(tile, 1, "MVR_010421LSL1CutF.png", {140, 173});
    Sprite* cutB = Gen->GetSprite(tile, 1, "MVR_010421LSL1CutF.png", {181, 117});
    Gen->GetSprite(tile, 1, "MVR_010421LSL1Tray.png", {77, 89});
    Sprite* glassA = Gen->GetSprite(tile, 1, "MVR_010421LSL1GlassTray.png", {61, 91});
    // The pieces in the tray are there from the start but hidden; a drop only makes one visible,
    // so no node is created or removed while the loop runs.
    glassA->setVisible(false);
    Sprite* glassB = Gen->GetSprite(tile, 1, "MVR_010421LSL1GlassTray.png", {97, 92});
    glassB->setVisible(false);
    Sprite* tweezers = Gen->GetSprite(tile, 1, "MVR_010421LSL1Twizzer1.png", {214, 62});

    // Makes an action for the sequence below. The picture of the tweezers and the splinter's
    // visibility change in one callback, so the splinter is never seen both held and still in the
    // hand.
    auto grip = [tweezers](Sprite* lifted) {
        return callback([tweezers, lifted] {
            tweezers->setTexture("MVR_010421LSL1Twizzer2.png");
            lifted->setVisible(false);
        });
    };
    auto drop = [tweezers](Sprite* dropped) {
        return callback([tweezers, dropped] {
            tweezers->setTexture("MVR_010421LSL1Twizzer1.png");
            dropped->setVisible(true);
        });
    };
    // The letters cross over: cutB is lifted first and turns up as glassA, then cutA turns up as
    // glassB. After the second drop the full tray stays in view for 0.25 + 0.5 + 1.0 = 1.75 s
    // before the reset, and the last 0.5 s shows the restored hand before the tweezers set off
    // again.
    tweezers->runAction(loop(sequence(
        moveTo(0.5, {221, 119}), grip(cutB), delayTime(0.25), moveTo(0.5, {105, 96}), drop(glassA), delayTime(0.25),
        moveTo(0.5, {176, 174}), grip(cutA), delayTime(0.25), moveTo(0.5, {140, 96}), drop(glassB), delayTime(0.25),
        moveTo(0.5, {214, 62}), delayTime(1.0), callback([=] {
            cutA->setVisible(true);
            cutB->setVisible(true);
            glassA->setVisible(false);
            glassB->setVisible(false);
        }),
        delayTime(0.5))));
}

// 8.5 s a cycle; the hammer's part lasts 6.25 s.
void hammerAndBoltPreview(Sprite* tile) {
    Gen->GetSprite(tile, 1, "MVR_010421LSL2Scissors.png", {112, 133});
    Gen->GetSprite(tile, 1, "MVR_010421LSL2Hall.png", {169, 188});
    Sprite* bolt = Gen->GetSprite(tile, 1, "MVR_010421LSL2BoltAn1.png", {194, 117});
    bolt->setRotation(30);
    Sprite* hammer = Gen->GetSprite(tile, 1, "MVR_010421LSL2Hammer.png", {77, 206});

    // Runs on the hammer beside the bolt's loop: 0.5 s to swing in, 6 × 0.75 = 4.5 s of knocks,
    // 0.25 s of rest, 0.5 s back and 0.5 s of pause make 6.25 s. Each knock turns −10 and then +12
    // degrees, so six of them drift from −50 to −38; the absolute rotateTo 0 clears that drift,
    // and it does not build up over the cycles.
    auto knock = [bolt, hammer] {
        hammer->runAction(sequence(
            spawn(rotateTo(0.5, -50), moveTo(0.5, {186, 106})),
            callback([bolt] { bolt->runAction(animate(frameList("MVR_010421LSL2BoltAn%i.png", 1, 7), 0.75)); }),
            repeat(sequence(rotateBy(0.5, -10), rotateBy(0.25, 12)), 6), delayTime(0.25),
            spawn(rotateTo(0.5, 0), moveTo(0.5, {77, 206})), delayTime(0.5), callback([bolt] {
                // The bolt is put back here because the loop's jumpTo goes to a fixed point:
                // without this the next hop would start and end in the hole, with the last cycle's
                // picture still showing.
                bolt->setTexture("MVR_010421LSL2BoltAn1.png");
                bolt->setPosition(194, 117);
            })));
    };
    // The 8 s delay covers the 6.25 s knock, which leaves 1.75 s with the bolt back at its start.
    // A delay shorter than the knock would start a second one on a hammer still moving.
    bolt->runAction(loop(sequence(jumpTo(0.5, {162, 177}, 50, 1), callback(knock), delayTime(8.0))));
}

// 6 s a cycle.
void xrayScannerPreview(Sprite* tile) {
    Sprite* xrayBack = Gen->GetSprite(tile, 1, "MVR_010421LSL3XrayB.png", {96, 385});

    // The stencil is the opening through which the skeleton is seen. Its position is relative to
    // the window node, so its numbers differ from the scanner's, which are relative to the tile.
    Ptr<DrawNode> stencil = DrawNode::create();
    stencil->drawSolidRect({12, 10}, {100, 100}, {0, 255, 0, 255});
    stencil->setPosition(-78, -54);
    Ptr<ClippingNode> window = ClippingNode::create(stencil.get());
    window->setPosition(141, 235);
    tile->addChild(window.get());
    // The skeleton never moves; only the stencil does, which makes the opening seem to slide over
    // a still hand. It is added between the scanner's back and front.
    Gen->GetSprite(window.get(), 1, "MVR_010421LSL3HandSkeleton.png", {0, 0});

    Sprite* xrayFront = Gen->GetSprite(tile, 1, "MVR_010421LSL3XrayF.png", {96, 385});

    // Each leg has the same length and shift as the scanner's leg below. The first, for example,
    // goes from (−78, −54) to (−84, −179), a shift of (−6, −125), just as the scanner goes from
    // (96, 385) to (90, 260). Change a leg in one path and the other has to follow, or the bones
    // leave the scanner's frame.
    stencil->runAction(loop(sequence(moveTo(2.0, {-84, -179}), moveTo(1.0, {-15, -178}), moveTo(2.0, {-20, -56}),
                                     moveTo(1.0, {-78, -54}))));
    for (Sprite* scanner : {xrayFront, xrayBack})
        scanner->runAction(loop(sequence(moveTo(2.0, {90, 260}), moveTo(1.0, {159, 261}), moveTo(2.0, {154, 383}),
                                         moveTo(1.0, {96, 385}))));
}

// 7 s a cycle.
void scissorsAndPlatePreview(Sprite* tile) {
    Sprite* injury = Gen->GetSprite(tile, 1, "MVR_010421LSL4InjuryAn1.png", {159, 162});
    Sprite* scissors = Gen->GetSprite(tile, 1, "MVR_010421LSL4ScissorAn1.png", {78, 225});
    Sprite* plate = Gen->GetSprite(tile, 1, "MVR_010421LSL4Plate.png", {195, 65});
    plate->setRotation(23);
    plate->setOpacity(0);

    // The frames play beside the loop; the loop does not wait for them.
    auto cut = [=](int fromScissor, int toScissor, int fromInjury, int toInjury) {
        // Both ranges are six frames long in either call, so scissors and injury play in step. The
        // second call gives the scissors 6 to 1, so frameList has to count downwards too.
        return callback([=] {
            scissors->runAction(animate(frameList("MVR_010421LSL4ScissorAn%i.png", fromScissor, toScissor), 0.2));
            injury->runAction(animate(frameList("MVR_010421LSL4InjuryAn%i.png", fromInjury, toInjury), 0.2));
        });
    };
    // Takes 0.5 + 0.5 + 0.5 = 1.5 s up to its last callback. The loop waits 2 s, so injury picture
    // 8 is in place 0.5 s before the second cut starts from picture 9.
    auto layPlate = [=] {
        plate->runAction(sequence(spawn(moveTo(0.5, {195, 105}), fadeIn(0.5)), delayTime(0.5),
                                  spawn(moveTo(0.5, {164, 162}), rotateTo(0.5, 0)), callback([=] {
                                      // The injury picture takes over from the plate in the same
                                      // callback that makes the plate transparent, so its return
                                      // to the starting place and tilt is not seen.
                                      injury->setTexture("MVR_010421LSL4InjuryAn8.png");
                                      plate->setOpacity(0);
                                      plate->setPosition(195, 65);
                                      plate->setRotation(23);
                                  })));
    };
    scissors->runAction(loop(sequence(spawn(moveTo(0.5, {106, 140}), rotateTo(0.5, 68)), cut(2, 7, 2, 7),
                                      delayTime(1.5), callback(layPlate), delayTime(2.0), cut(6, 1, 9, 14),
                                      delayTime(1.5), spawn(moveTo(0.5, {78, 225}), rotateTo(0.5, 0)),
                                      delayTime(1.0))));
}

// 8.5 s a cycle; the cream's part lasts 4.5 s.
void icePackAndCreamPreview(Sprite* tile) {
    Gen->GetSprite(tile, 1, "MVR_010421LSL5NailBack.png", {136, 246});
    Sprite* rash = Gen->GetSprite(tile, 1, "MVR_010421LSL5Rasi.png", {137, 246});
    Sprite* redDirt = Gen->GetSprite(tile, 1, "MVR_010421LSL5RedDirt.png", {140, 258});
    Gen->GetSprite(tile, 1, "MVR_010421LSL5Dirt.png", {62, 180});
    Gen->GetSprite(tile, 1, "MVR_010421LSL5Dirt.png", {212, 133});
    Sprite* icePack = Gen->GetSprite(tile, 1, "MVR_010421LSL5IcePack.png", {84, 85});
    Sprite* cream = Gen->GetSprite(tile, 1, "MVR_010421LSL5RasiOff.png", {237, 129});

    // Moves of 0.5 s in and out, five rubs of 0.5 s and a 1 s pause make 4.5 s, within the loop's
    // 5 s delay. The rash's 2.5 s fade lasts exactly as long as the five rubs.
    auto soothe = [=] {
        cream->runAction(sequence(moveTo(0.5, {215, 188}), callback([=] {
                                      rash->runAction(fadeOut(2.5));
                                      cream->setTexture("MVR_010421LSL5RasiOn.png");
                                  }),
                                  repeat(sequence(moveBy(0.25, {0, 10}), moveBy(0.25, {0, -10})), 5),
                                  callback([cream] { cream->setTexture("MVR_010421LSL5RasiOff.png"); }),
                                  moveTo(0.5, {237, 129}), delayTime(1.0), callback([=] {
                                      // Both fades end at opacity 0, so both are undone here. The
                                      // red dirt, cleared by the ice pack earlier in the cycle,
                                      // stays gone until the cream has finished too.
                                      rash->setOpacity(255);
                                      redDirt->setOpacity(255);
                                  })));
    };
    icePack->runAction(loop(sequence(moveTo(0.5, {132, 270}), callback([redDirt] { redDirt->runAction(fadeOut(2.5)); }),
                                     repeat(sequence(moveBy(0.25, {0, -40}), moveBy(0.25, {0, 40})), 5),
                                     moveTo(0.5, {84, 85}), callback(soothe), delayTime(5.0))));
}

// 8.5 s a cycle; the dropper's part lasts 3.5 s.
void splintersAndDropperPreview(Sprite* tile) {
    Sprite* splinterA = Gen->GetSprite(tile, 1, "MVR_010421LSL6Wood.png", {177, 123});
    Sprite* splinterB = Gen->GetSprite(tile, 1, "MVR_010421LSL6Wood.png", {123, 135});
    Sprite* dirtA = Gen->GetSprite(tile, 1, "MVR_010421LSL6RedDirt.png", {96, 204});
    Sprite* dirtB = Gen->GetSprite(tile, 1, "MVR_010421LSL6RedDirt.png", {130, 212});
    Gen->GetSprite(tile, 1, "MVR_010421LSL6Tray.png", {100, 77});
    Sprite* traySplinterA = Gen->GetSprite(tile, 1, "MVR_010421LSL6WoodTray.png", {100, 78});
    traySplinterA->setVisible(false);
    Sprite* traySplinterB = Gen->GetSprite(tile, 1, "MVR_010421LSL6WoodTray.png", {130, 78});
    traySplinterB->setVisible(false);
    Sprite* tweezers = Gen->GetSprite(tile, 1, "MVR_010421LSL6Twizzer1.png", {179, 256});
    Sprite* dropper = Gen->GetSprite(tile, 1, "MVR_010421LSL6DropperF1.png", {61, 150});
    // The bulb is a child of the dropper and travels with it, so only the dropper needs moving.
    Sprite* dropperBulb = Gen->GetSprite(dropper, 1, "MVR_010421LSL6DropperB1.png", Gen->GetCenter(dropper));

    auto grip = [tweezers](Sprite* lifted) {
        return callback([tweezers, lifted] {
            tweezers->setTexture("MVR_010421LSL6Twizzer2.png");
            lifted->setVisible(false);
        });
    };
    auto drop = [tweezers](Sprite* dropped) {
        return callback([tweezers, dropped] {
            tweezers->setTexture("MVR_010421LSL6Twizzer1.png");
            dropped->setVisible(true);
        });
    };
    // The spot fades in 0.8 s, within the 1 s delay that follows each squeeze, so it is gone
    // before the dropper moves on.
    auto squeeze = [dropperBulb](Sprite* dirt) {
        return callback([dropperBulb, dirt] {
            dropperBulb->runAction(animate({"MVR_010421LSL6DropperB2.png", "MVR_010421LSL6DropperB3.png",
                                            "MVR_010421LSL6DropperB2.png", "MVR_010421LSL6DropperB2.png"},
                                           0.2));
            dirt->runAction(fadeOut(0.8));
        });
    };
    // The dropper stops a little over 70 units above each spot: y 276 over 204, then 286 over 212.
    // The whole trip takes 3.5 s.
    auto clean = [=] {
        dropper->runAction(sequence(moveTo(0.5, {94, 276}), squeeze(dirtA), delayTime(1.0), moveTo(0.5, {131, 286}),
                                    squeeze(dirtB), delayTime(1.0), moveTo(0.5, {61, 150})));
    };
    // The tweezers' own part takes 4.5 s; the 4 s delay then covers the dropper's 3.5 s, so the
    // reset comes 0.5 s after the dropper is back. The reset is the last step, and the next cycle
    // follows it at once.
    tweezers->runAction(loop(sequence(
        moveTo(0.5, {163, 139}), grip(splinterB), delayTime(0.25), moveTo(0.5, {141, 81}), drop(traySplinterA),
        delayTime(0.25), moveTo(0.5, {221, 129}), grip(splinterA), delayTime(0.25), moveTo(0.5, {160, 82}),
        drop(traySplinterB), delayTime(0.25), moveTo(0.5, {179, 256}), delayTime(1.0), callback(clean),
        delayTime(4.0), callback([=] {
            dirtA->setOpacity(255);
            dirtB->setOpacity(255);
            splinterA->setVisible(true);
            splinterB->setVisible(true);
            traySplinterA->setVisible(false);
            traySplinterB->setVisible(false);
        }))));
}
