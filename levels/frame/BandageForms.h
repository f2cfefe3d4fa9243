// The bandage stage: its first touch opens the design panel, then the roll
// is laid on, wrapped turn after turn, and the dressing ends the level; as
// units that ask of their level only what `FormHost` offers.
#pragma once
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// A tap on the roll each turn: layer n fades in while the roll lays it, then
// the roll goes to the start of the next turn and the touches open again;
// after the last turn, `done`.
struct Wrapping {
    engine::Sprite* roll;
    std::vector<engine::Sprite*> layers;                // in wrapping order
    std::function<engine::ActionPtr(int n)> lay;        // the roll's move while turn n (from 1) is laid
    std::function<engine::ActionPtr(int n)> toStart;    // the roll's move to the start of turn n
    bool reopens;  // the stage is marked done for each tap and opens itself again
    std::function<void()> done{};
};

// One tap on the roll: turn `step` of the stage.
void wrapTap(FormHost& host, Stage& stage, engine::Vec2 p, const Wrapping& wrapping);
// The probe of the stage's roll reached `target`: it is laid on by `move`,
// then a burst at `burstAt`, and it stays there for the wrapping.
bool layBandage(FormHost& host, Stage& stage, const engine::Rect& target, engine::ActionPtr move,
                const engine::Node* burstAt);
// The bandage stage's hint: a tap on the icon until the designs were
// opened, then a move from the icon to the first layer.
Hint bandageHint(const FormHost& host, const Stage& stage, engine::Vec2 firstLayer);

// How a level's dressing ends once its last turn is laid: a burst on
// `burstAt`, the roll home; then, out of a close-up, the close-up's pictures
// put away (`tidy`), the panel sinks and 1 s later the finished dressing
// shows on the whole limb as the close-up shrinks away.
struct Dressing {
    engine::Node* burstAt = nullptr;
    engine::Node* closeUp = nullptr;
    engine::Node* dressed = nullptr;
    std::function<void()> tidy{};
};

// The bandage stage's touch on its icon: the first opens the design panel
// as the icon goes the level's panels' way (or as `opening` says), later
// ones pick the roll up.
void bandageTouch(FormHost& host, Stage& stage, engine::Vec2 p, const std::function<void()>& opening = {});
// One tap on the roll: the next of the `turns`; after the last the level
// is complete as `dressing` says, its burst on the first turn unless it names one.
void wrapDressing(FormHost& host, Stage& stage, engine::Vec2 p, Wrapping turns, Dressing dressing);
