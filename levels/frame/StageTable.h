// One row of a level's stage table: what the player touches, what follows
// the finger, where the hint points and how the finger works there, how the
// tool goes back, and how the stage ends and hands over to the next row. The
// rows of the stages that recur get their handlers from Rows.h; a stage
// that is its own carries the level's.
#pragma once
#include <functional>
#include <optional>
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

// What the finger does once it has brought the tool to a move's target, and
// for how long: rubbed to and fro over it, or held still on it.
struct Gesture {
    enum class Work { Rub, Hold };
    Work work = Work::Rub;
    float seconds = 1.5f;       // at the last target
    float firstSeconds = 0.5f;  // at the first target of a two-target move
};

// What a hint shows: a move from `a` to `b`, a two-target move a → b → c, or
// a tap at `a`; and how the finger works at the move's targets.
struct Hint {
    HintKind kind = HintKind::None;
    engine::Vec2 a{}, b{}, c{};
    Gesture gesture{};
    // The points of the gesture, in order: where the finger goes down, then each target.
    std::vector<engine::Vec2> points() const {
        switch (kind) {
            case HintKind::Tap: return {a};
            case HintKind::Move: return {a, b};
            case HintKind::Double: return {a, b, c};
            case HintKind::None: break;
        }
        return {};
    }
};

// What `moveBack` does with the stage's tool when the finger is lifted.
enum class ReturnForm {
    Plain,    // the tool flies home, then touches open again
    Rubbing,  // the same, and the stage's emitter stops (and the rub sound, where the level says so)
    Stay,     // nothing moves and the touches open at once: a rubbing finger, tweezers left holding
    Custom,   // the stage's own `returned` handler does it
};

// Where a plain return sends the tool.
enum class Home {
    Icon,        // to its tray icon or panel, then parked, and the icon shows again
    PickUpPoint, // back to where it lay when it was picked up: a tool kept on the table
};

// Where the tool is once a stage is finished.
enum class ToolAfter {
    Home,   // it flies to its icon in 0.5 s (turning as the row says), is parked, and the icon shows again
    Stays,  // it stays where its work left it: on the hand for the tap stage that follows, or in the cut
};

// How a stage ends, as `finish` plays it.
struct Finish {
    // As `openAfter`: the touches open in the same frame, or when the level says.
    static constexpr float kAtOnce = -1, kByLevel = -2;
    ToolAfter tool = ToolAfter::Home;
    float openAfter = 1.5f;  // the touches open this long after the tool is home, or its work is over
    // The level brings the next icons in itself (`comeIn`), later than the tool's return.
    bool nextByLevel = false;
    // The meter leaves as the stage ends (shown full as it goes, where the row
    // says), and comes back down for the next rub this long after the tool is home.
    bool meterLeaves = false;
    bool meterFull = false;
    std::optional<float> meterBack{};
};

// How a row's icon comes in when the stage before it is finished.
struct Entry {
    // A panel rises this long after the tool before it is home; tray icons slide in this long after.
    float wait = 1.0f;
    float distance = 500;  // how far a panel rises (and later sinks): the tall panels go further
    // Where a tray icon stops, when not in its slot's usual place.
    std::optional<engine::Vec2> at{};
    // An icon that comes in its own way (a tray from above, a tool onto the table) instead.
    std::function<void(engine::Node* icon)> motion{};
    // What comes in together with the icon (the tray the tweezers carry into).
    std::function<void()> with{};
};

struct Stage {
    StageKind kind = StageKind::Drag;
    // Tray icon or panel: touched to pick the tool up, and where `finish` sends
    // it home (a tap stage names the icon of the tool lying on the hand).
    engine::Sprite* icon = nullptr;
    engine::Sprite* tool = nullptr;  // in-hand sprite: follows the finger
    // The hint goes to the first of these that is still visible.
    std::vector<engine::Node*> targets{};
    HintKind hint = HintKind::Move;
    ReturnForm back = ReturnForm::Plain;
    // Where the tool and the working point (the probe) sit relative to the finger.
    engine::Vec2 toolOffset{}, probeOffset{};
    // Started with a rub's loop sound, stopped when the tool goes back or the rub is done.
    engine::ParticleSystem* emitter = nullptr;
    // Hidden on pick-up and shown again on return when it is not the icon itself
    // (the swab lying on its panel, the stick of a tube).
    engine::Node* hides = nullptr;
    // Where a move hint starts when not at the icon (a tool left lying on the arm).
    engine::Node* hintFrom = nullptr;
    // Where the hint leads whatever its visibility: a target placed but hidden.
    engine::Node* hintTarget = nullptr;
    // Where the hint leads when the target is a fixed rectangle of the layer: a point inside it.
    std::optional<engine::Vec2> hintAt{};
    // The probe this stage tests with when not the layer's own (one inside a close-up).
    engine::Sprite* probe = nullptr;
    Home home = Home::Icon;
    // Turns of the tool: to this angle in 0.2 s on pick-up, and during the 0.5 s return.
    std::optional<float> pickUpTurn{}, returnTurn{};

    // How `finish` ends the stage: where the tool goes, when the touches
    // open, and how this row's icon comes in when the stage before is finished.
    Finish finish{};
    Entry entry{};

    // Each handler is given its own row. A touch move while the tool is held,
    // after tool and probe were placed.
    std::function<void(Stage& self, engine::Vec2 p)> work{};
    // Replaces the plain pick-up at touch begin (tap stages, tools with conditions).
    std::function<void(Stage& self, engine::Vec2 p, engine::Vec2 world)> began{};
    // The return of a Custom stage.
    std::function<void(Stage& self)> returned{};
    // A hint that the plain forms above cannot describe.
    std::function<Hint(const Stage& self)> customHint{};
    // How the finger works at the hint's targets, and how long (the hint of
    // every kind above carries it).
    Gesture gesture{};
    // The tool's own box, not the probe, is what meets the target (a syringe, a dropper).
    bool byOwnBox = false;

    bool toolHeld = false;
    bool stepDone = false;
    // The row's own count of the steps it is played in, from 1: the stitch,
    // the item of a row of taps, the turn of a bandage at work.
    int step = 1;
    engine::Vec2 pickUpPoint{};  // where the tool lay when picked up (Home::PickUpPoint)
};
