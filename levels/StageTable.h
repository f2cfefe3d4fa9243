// One row of a level's stage table: what the player touches, what follows
// the finger, where the hint points and how the tool goes back. The few
// stages that do something special carry their own handlers.
#pragma once
#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {
class Node;
class Sprite;
class ParticleSystem;
}  // namespace engine

// How a stage is played, as its design names it: it makes a level's table
// read like the design; the handlers below decide what a touch does.
enum class StageKind {
    Rub,    // the tool is rubbed over its target until the target is done
    Drag,   // the tool is dragged until the probe meets the target
    Tap,    // a tool already lying on the hand is tapped
    Carry,  // items are carried from the hand to somewhere else
    Game,   // a mini game with its own rules
};

enum class HintKind { None, Move, Double, Tap };

// What a hint shows: a move from `a` to `b`, a two-target move a → b → c, or a tap at `a`.
struct Hint {
    HintKind kind = HintKind::None;
    engine::Vec2 a{}, b{}, c{};
};

// What `moveBack` does with the stage's tool when the finger is lifted.
enum class ReturnForm {
    Plain,    // the tool flies back to its tray icon, then touches open again
    Rubbing,  // the same, and the rub sound and the stage's emitter stop
    Custom,   // the stage's own `returned` handler does it
};

struct Stage {
    StageKind kind = StageKind::Drag;
    engine::Sprite* icon = nullptr;  // tray icon: touched to pick the tool up
    engine::Sprite* tool = nullptr;  // in-hand sprite: follows the finger
    // The hint goes to the first of these that is still visible.
    std::vector<engine::Node*> targets{};
    HintKind hint = HintKind::Move;
    ReturnForm back = ReturnForm::Plain;
    // Where the tool and the working point (the probe) sit relative to the finger.
    engine::Vec2 toolOffset{}, probeOffset{};
    // Stopped when a rubbing stage's tool goes back.
    engine::ParticleSystem* emitter = nullptr;

    // A touch move while the tool is held, after tool and probe were placed.
    std::function<void(engine::Vec2 p)> work{};
    // Replaces the plain pick-up at touch begin (tap stages, tools with conditions).
    std::function<void(engine::Vec2 p, engine::Vec2 world)> began{};
    // The return of a Custom stage.
    std::function<void()> returned{};
    // A hint that the plain forms above cannot describe.
    std::function<Hint()> customHint{};

    bool toolHeld = false;
    bool stepDone = false;
};
