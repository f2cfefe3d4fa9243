// How a level's tools come and go below the table, as a small part a form is
// given: tray icons that slide into the left and right slots and leave again,
// and panels that rise from below the screen and sink away.
#pragma once
#include "engine/actions/action.h"
#include "engine/node.h"

// How a level's tool panels come and go.
enum class PanelAfterUse {
    Sinks,  // a panel rises from below the table for its stage and sinks away again once the tool is home
    Stays,  // a tray icon stays in its slot until the level hands the tray over
};

// A slide's sound, not started at all with the sound off.
engine::ActionPtr slideSound(const char* file);

class Panels {
public:
    static constexpr engine::Vec2 kLeftSlot{190, 150}, kRightSlot{540, 150};

    explicit Panels(PanelAfterUse use) : use_(use) {}
    PanelAfterUse use() const { return use_; }

    // Icons slide in from below into a slot after `delay` and leave downwards, left or right.
    void enterLeft(engine::Node* icon, engine::Vec2 at = kLeftSlot, float delay = 1.0f);
    void enterRight(engine::Node* icon, engine::Vec2 at = kRightSlot, float delay = 1.0f);
    void leave(engine::Node* icon, bool right);
    // Both slots' icons leave (for the design panel).
    void emptyTray();
    // The tray's pair leaves and the next comes in, `right` only if there is one.
    void handOver(engine::Node* left, engine::Vec2 leftAt, engine::Node* right, engine::Vec2 rightAt, float wait);
    bool inSlot(const engine::Node* icon) const { return icon == slots_[0] || icon == slots_[1]; }
    // A panel below the screen rises into view, or sinks away, by `distance` after `wait`.
    void rise(engine::Node* panel, float wait, float distance = 500);
    void sink(engine::Node* panel, float wait, float distance = 500);

private:
    PanelAfterUse use_;
    engine::Node* slots_[2] = {};  // the tray icons in the left and right slots
};
