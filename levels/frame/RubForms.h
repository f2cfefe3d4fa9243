// The rubs several levels share, as small units: the strokes are given the
// nodes they work on and the meter, and know nothing else of their level;
// the forms ask of their level only what `FormHost` offers.
#pragma once
#include <functional>
#include <vector>

#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// Opacity down by `step`, not below 0.
void fade(engine::Node* node, int step);

// Cream rubbed in with the finger until it has spread to its full size: each
// stroke over it grows it by `growth` and adds `percent` to the meter.
class CreamRub {
public:
    CreamRub(engine::Node* cream, engine::ProgressTimer* meter, float growth, float percent)
        : cream_(cream), meter_(meter), growth_(growth), percent_(percent) {}
    // One stroke over the cream; true once it has its full size, which it then has exactly.
    bool stroke();

private:
    engine::Node* cream_;
    engine::ProgressTimer* meter_;
    float growth_, percent_;
};

// A swab (or an ice pack) wiped over a mark until the mark has faded away:
// each stroke fades it by 2, soaks the swab's stain, if any, by 2 (up to
// full) and adds `percent` to the meter.
class SwabWipe {
public:
    SwabWipe(engine::Node* mark, engine::Node* stain, engine::ProgressTimer* meter, float percent = 0.8f)
        : mark_(mark), stain_(stain), meter_(meter), percent_(percent) {}
    // One stroke over the mark; true once it has faded to 5 or less.
    bool stroke();

private:
    engine::Node* mark_;
    engine::Node* stain_;
    engine::ProgressTimer* meter_;
    float percent_;
};

// A rub with the finger: a touch in `area` holds the stage, and starts `loop` if one is named.
void fingerDown(FormHost& host, Stage& stage, engine::Vec2 p, const engine::Node* area, const char* loop);
// One move of a rub over a list of marks: each visible mark the probe meets
// starts `loop` (if named and not on yet) with the stage's emitter, fades
// by `step`, adds `percent` to the meter and has `each` done to it, and
// one faded to 5 or less bursts (unless not `burstEach`), hides and counts in
// the stage's `step`. True once every mark is gone.
bool rubMarks(FormHost& host, Stage& stage, const std::vector<engine::Node*>& marks, const char* loop, float percent,
              int step, const std::function<void(engine::Node* mark)>& each = {}, bool burstEach = true);
// One stroke of a finger rubbing `cream` in where the probe meets `over`:
// `loop` starts (if named) and the cream grows (`CreamRub`); grown to its
// full size, a burst on it, the loop stops and the stage is finished.
void rubCreamIn(FormHost& host, Stage& stage, engine::Node* cream, const engine::Node* over, const char* loop,
                float growth, float percent);