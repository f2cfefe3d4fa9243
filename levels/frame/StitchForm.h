// A needle laid on a seam and the row of stitches it sews, as units that
// ask of their level only what `FormHost` offers.
#pragma once
#include <functional>
#include <vector>

#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// A needle (the stage's tool) lying on the first of a row of stitches; each
// tap draws the next, and after the last it goes home as the row says.
struct Stitching {
    engine::Node* seam;                      // the burst after the last stitch
    std::vector<engine::Sprite*> stitches;   // in sewing order
    std::function<engine::Vec2(int n)> pull; // the needle's move while stitch n (from 1) is drawn
    std::function<void(int n)> drawn;        // the level's own picture of stitch n, if any
    bool tapSound;                           // "Tap Button.mp3" before the stitch sound
};

// The needle taken from `panel` until its own box covers the first stitch:
// it is laid there, for the stitching that follows.
Stage needleStage(FormHost& host, engine::Sprite* panel, engine::Sprite* needle, engine::Sprite* firstStitch);
// One tap on the stage's needle: stitch `step` is drawn; after the last, a
// burst on the seam and the stage is finished, with `then`.
void stitchTap(FormHost& host, Stage& stage, engine::Vec2 p, const Stitching& sewing, std::function<void()> then = {});
