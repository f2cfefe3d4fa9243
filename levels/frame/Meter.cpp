/*
 * Builds a progress bar and slides it by equal and opposite moves of 500, so `enter` and `leave`
 * must alternate or the bar ends up away from its place.
 */
#include "levels/frame/Meter.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/frame/Panels.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

void Meter::create(Node* layer) {
    bar_ = Gen->GetHorizontalProgress(layer, 1, "CMN_ProgressB.png", "CMN_ProgressF.png",
                                      {425, float(ToolPosI5 + 1460)});
    bar_->setLocalZOrder(5);
    Gen->GetSprite(bar_, 1, "CMN_ProgressUp.png", {43, 43});
}

void Meter::leave() {
    ProgressTimer* bar = bar_;
    // The bar is emptied after the slide, so it keeps its reading while it leaves.
    bar_->runAction(
        sequence(slideSound("exit_sfx.mp3"), moveBy(0.5, {0, 500}), callback([bar] { bar->setPercentage(0); })));
}

void Meter::enter(float wait, bool withSound, bool eased) {
    IntervalPtr down = moveBy(0.5, {0, -500});
    bar_->runAction(sequence(delayTime(wait), withSound ? slideSound("entry_sfx.mp3") : callback(nullptr),
                             eased ? easeBackOut(std::move(down)) : std::move(down)));
}
