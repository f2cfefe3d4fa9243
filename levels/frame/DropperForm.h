// The dropper of levels 3, 5 and 6, as a unit that asks of its level only
// what `FormHost` offers, and the level's layer its drops fall in.
#pragma once
#include "engine/actions/action.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"

// A dropper: its glass, the liquid inside (a bar that each drop lowers) and
// the glass's back. A drop leaves the glass at `dropFrom` and falls by `fall`
// in `layer`.
struct Dropper {
    engine::Node* layer = nullptr;
    engine::Sprite* glass = nullptr;
    engine::Sprite* back = nullptr;
    engine::ProgressTimer* liquid = nullptr;
    engine::Vec2 dropFrom{}, fall{};
};

// The dropper, parked in `layer`, its liquid at 55 %.
Dropper createDropper(engine::Node* layer, engine::Vec2 dropFrom, engine::Vec2 fall);
// One drop onto `spot`, which fades; the liquid goes down. Gives the glass's
// squeeze (1.5 s) for the level to run with what follows.
engine::ActionPtr drip(FormHost& host, const Dropper& dropper, engine::Node* spot);
