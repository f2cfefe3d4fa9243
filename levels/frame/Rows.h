// Rows for the stages that recur from level to level. Each factory takes the
// row as the level's table gives it (its icon, tool, offsets, hint and how it
// finishes) and the form's own data, and gives the row its handlers: a
// level's table says what a stage is, and a level writes a handler only
// where a stage is truly its own. The rows ask of their level only what
// `FormHost` offers, and their data must live as long as the level.
#pragma once
#include <functional>
#include <optional>

#include "engine/actions/action.h"
#include "engine/sprite.h"
#include "levels/frame/BandageForms.h"
#include "levels/frame/CutForms.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"
#include "levels/frame/StitchForm.h"
#include "levels/frame/TapForms.h"
#include "levels/frame/ToolForms.h"

// A tool carried onto a target: once the probe (or the tool's own box, where
// the row says `byOwnBox`) meets it, `sound` plays (if named), the tool goes
// to `at` in 0.5 s (turning to `turn` on the way, where given), a burst on
// the target (unless not), then `then`.
struct Onto {
    const engine::Node* target;
    engine::Vec2 at;
    bool burst = true;
    std::function<void()> then{};
    const char* sound = nullptr;
    std::optional<float> turn{};
};
Stage ontoRow(FormHost& host, Stage row, Onto onto);

// A rub over the row's targets (`rubMarks`): once every mark is gone, a burst
// on `burstAtEnd` (where the marks have none each), the loop stops, the row's
// emitter stops, `atEnd` runs, the meter leaves and the stage is finished.
struct MarksRub {
    const char* loop;
    float percent;
    int step;
    std::function<void(engine::Node* mark)> each{};
    bool burstEach = true;
    const engine::Node* burstAtEnd = nullptr;
    std::function<void()> atEnd{};
};
Stage marksRow(FormHost& host, Stage row, MarksRub rub);

// A wipe: each stroke over `over` (or the rectangle `area`) fades `mark` and
// soaks the swab's `stain`, if any (`SwabWipe`), and `each` runs; once it is
// faded the loop stops, the mark hides (or only goes clear, for a picture
// drawn on it), a burst on it (or at `burstAt`), the meter leaves and the
// stage is finished.
struct Wipe {
    engine::Node* mark;
    engine::Node* stain;
    const engine::Node* over;
    const char* loop;
    std::optional<engine::Rect> area{};
    std::function<void()> each{};
    bool hides = true;
    std::optional<engine::Vec2> burstAt{};
};
Stage wipeRow(FormHost& host, Stage row, Wipe wipe);

// The cream squeezed from the row's tube once the probe meets the cream
// (`squeeze`), then `then`.
Stage squeezeRow(FormHost& host, Stage row, Squeeze squeeze, std::function<void()> then = {});

// The cream then rubbed in with the bare finger: it goes down on `touch`
// (starting `touchLoop`, if named) and rubs `cream` in where it meets `over`
// (`rubCreamIn`, starting `loop` if named); the tool is the finger, so
// nothing goes home, and the meter leaves at the end. The hint rubs to and
// fro between `from` and `to`.
struct CreamIn {
    const engine::Node* touch;
    const char* touchLoop;
    engine::Node* cream;
    const engine::Node* over;
    const char* loop;
    float growth, percent;
    engine::Vec2 from, to;
};
Stage creamInRow(FormHost& host, Stage row, CreamIn cream);

// A row of taps on the row's tool (`tapStep`), then `then`.
Stage tapRow(FormHost& host, Stage row, TapSteps steps,
             std::function<engine::ActionPtr(engine::Node* item, int n)> work, std::function<void()> then = {});
// A row of stitches (`stitchTap`).
Stage stitchRow(FormHost& host, Stage row, Stitching sewing);
// A tool drawn along a line once its probe meets `target` (`drawStroke`), then `then`.
Stage strokeRow(FormHost& host, Stage row, const engine::Node* target, Stroke stroke, std::function<void()> then);

// The bandage's stage: the first touch opens the design panel, the hint
// taps the icon until then and leads to `hintAt` after.
Stage designsFirst(FormHost& host, Stage row, std::function<engine::Vec2()> hintAt,
                   std::function<void()> opening = {});
// The roll laid on where its probe meets `onto` (`layBandage`), after the design was chosen.
struct Laying {
    engine::Rect onto;
    std::function<engine::ActionPtr()> move;
    const engine::Node* burstAt;
    std::function<engine::Vec2()> hintAt;
    std::function<void()> opening{};
};
Stage layRow(FormHost& host, Stage row, Laying laying);
// The turns of the roll (`wrapDressing`), and the dressing that ends the level.
Stage wrapRow(FormHost& host, Stage row, Wrapping turns, Dressing dressing);
