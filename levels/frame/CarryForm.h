// Items carried by tweezers from the hand into the tray, as a unit: given
// the tweezers, the items and the tray's pictures, it makes the stage's row,
// and asks of its level only what `FormHost` offers.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// Tweezers that take items one at a time to a drop rectangle. Their opacity
// holds the state: 255 empty, 254 holding, so a child can let go of them
// on the way and pick them up again where they lie. Left holding, they keep
// the home they were first taken from.
struct Carrying {
    static constexpr uint8_t kEmpty = 255, kHolding = 254;
    static bool isHolding(const engine::Node* tweezers) { return tweezers->opacity() == kHolding; }
    static void setHolding(engine::Node* tweezers, bool holding) { tweezers->setOpacity(holding ? kHolding : kEmpty); }
    engine::Sprite* tweezers;
    // Touched to pick the empty tweezers up; none for tweezers that lie on the table.
    engine::Sprite* icon;
    std::vector<engine::Sprite*> items;    // taken in any order, the first met
    engine::Rect drop;                     // where the probe lets an item go
    engine::Node* dropHint;                // where the hint leads with an item held
    std::string emptyImage;
    std::function<std::string(int item)> heldImage;  // item from 1
    // Items lying together in a picture (a close-up) whose boxes the layer
    // cannot test: taken in their order where the probe meets this
    // rectangle of the layer, the hint leading to `takeHint` inside it.
    std::optional<engine::Rect> takeArea{};
    engine::Vec2 takeHint{};
    // The item (from 1) was taken, or let go into the drop rectangle where
    // the level keeps no `inTray` pictures.
    std::function<void(int item)> taken{};
    std::function<void(Stage& stage, int item)> dropped{};
    // An item is taken when its position lies in the probe's box, rather than
    // when the two boxes meet: the tips must reach the item itself.
    bool takenAtItsPoint = false;
    // The tray's pictures of the items, one shown as each is let go: item
    // n's own, or the next in order where they look alike. Once all show, a
    // burst on the tray (`dropHint`) and the stage is finished, with `done`.
    std::vector<engine::Sprite*> inTray{};
    bool alike = false;
    std::function<void()> done{};
};

// The carrying stage of `carry`, whose nodes must live as long as the level.
Stage carryStage(FormHost& host, const Carrying& carry);
