// Two rubs several levels share, as small units: each is given the nodes it
// works on and the meter, and knows nothing else of its level. The level
// tests the probe, starts its rub sound and finishes the stage.
#pragma once
#include "engine/progress_timer.h"
#include "engine/sprite.h"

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

// A swab wiped over a mark until the mark has faded away: each stroke fades
// it by 2, soaks the swab's stain by 2 (up to full) and adds `percent` to
// the meter.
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
