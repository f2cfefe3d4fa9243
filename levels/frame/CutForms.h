// The surgeon's forms along a cut, as units that ask of their level only
// what `FormHost` offers: a marker or a scalpel drawn along a line, and the
// scissors that spread the cut and later let it close.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// A tool drawn along a line: it goes to `start`, then along `path` (each
// point reached in its own time) and rests `pause`; as it starts, the line
// (if any) fills in a hundred steps of `step` seconds, `begins` runs and
// `sound` plays.
struct Stroke {
    engine::ProgressTimer* line;
    double step;
    const char* sound;
    engine::Vec2 start;
    std::vector<std::pair<double, engine::Vec2>> path;
    double pause = 0;
    std::function<void()> begins{};
};

// Scissors (the stage's tool) that spread a cut open and hold it, until a
// tap lets them go: both ways the scissors and the cut run their frames,
// 0.2 s each, and 1 s later a burst on the cut.
struct Scissors {
    engine::Sprite* cut;
    std::vector<std::string> spreading, opening, letting, closing;
};

// A line drawn by a hundred small steps of `step` seconds (a marker's stroke, a cut).
engine::ActionPtr drawLine(engine::ProgressTimer* line, double step);
// The stage's probe met `target`: its tool draws `stroke`, and the stage is finished with `then`.
bool drawStroke(FormHost& host, Stage& stage, const engine::Node* target, const Stroke& stroke,
                std::function<void()> then);
// The stage's scissors met the cut: they go to `at` and spread it; a tap on them lets it close.
void spreadCut(FormHost& host, Stage& stage, engine::Vec2 at, const Scissors& scissors);
void letCutClose(FormHost& host, Stage& stage, engine::Vec2 p, const Scissors& scissors);
