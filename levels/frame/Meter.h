// The meter of the rubbing stages: a bar that fills as the player rubs, and
// slides down into view for a rub and up out of it once the rub is over. A
// small part a form is given, knowing nothing else of its level.
#pragma once
#include "engine/progress_timer.h"
#include "engine/sprite.h"

class Meter {
public:
    // The bar and its cap on `layer`, waiting 500 above its place in view.
    void create(engine::Node* layer);
    engine::ProgressTimer* bar() const { return bar_; }
    float percent() const { return bar_->percentage(); }
    void add(float percent) { bar_->setPercentage(bar_->percentage() + percent); }
    void fill(float percent) { bar_->setPercentage(percent); }
    // Up and out, with its sound, then empty.
    void leave();
    // Down into view after `wait`, with its sound where the level's design has
    // one, and eased (a back-out) unless it says not.
    void enter(float wait, bool withSound, bool eased = true);
    // Down without its sound, eased, after `wait`.
    void down(float wait = 0) { enter(wait, false); }

private:
    engine::ProgressTimer* bar_ = nullptr;
};
