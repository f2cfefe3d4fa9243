// A tap on a tool lying on the hand, and a row of such taps, as units that
// ask of their level only what `FormHost` offers.
#pragma once
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// A tap stage's touch: inside `area` (or `target`'s box) it locks the touches and clears the hint.
bool tapped(FormHost& host, engine::Vec2 p, const engine::Rect& area);
inline bool tapped(FormHost& host, engine::Vec2 p, const engine::Node* target) {
    return tapped(host, p, target->boundingBox());
}

// The stage's tool, lying on the hand, works through a row of items, one
// tap each (a dropper over spots, a vacuum over specks, a drill over holes);
// between taps it waits beside the next item, at the item's position (or
// its place in `waitBy`) plus `waitAt`.
struct TapSteps {
    std::vector<engine::Node*> items;  // in order; the stage's `step` names the one at work
    engine::Vec2 waitAt;
    std::vector<engine::Node*> waitBy{};
    // The picture the items stand in, for their bursts: the level, unless a close-up.
    engine::Node* burstIn = nullptr;
    // After the last item, the tool's way back when its row does not send it to its icon.
    std::function<engine::ActionPtr()> back{};
    // After the last item's burst, before the stage is finished.
    std::function<void()> last{};
};

// A tap on the stage's tool: `work` sets item `step` (n, from 1) going and
// gives what the tool does meanwhile; then a burst on the item, and the tool
// moves on to wait by the next one, the touches open after 0.5 s; after the
// last item the stage is finished, with `then`.
void tapStep(FormHost& host, Stage& stage, engine::Vec2 p, const TapSteps& steps,
             const std::function<engine::ActionPtr(engine::Node* item, int n)>& work, std::function<void()> then = {});

// A tap on `area` opens the close-up `view`, and the stage is finished.
void zoomTap(FormHost& host, Stage& stage, engine::Vec2 p, const engine::Rect& area, engine::Node* view);
