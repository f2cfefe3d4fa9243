// The nodes and numbers of the stage forms that are still operations of the
// treatment scene (StageForms.cpp), because they count with the level's
// `stepIndex`: a needle that sews a row of stitches, rows of taps, the
// dropper and the bandage (the first touch on
// its icon opens the design panel, the roll is laid on, then wrapped turn
// by turn, and the dressing ends). The forms that stand alone have files of
// their own: CarryForm, CutForms, XrayForm, ToolForms, RubForms.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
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

// The stage's tool, lying on the hand, works through a row of items, one
// tap each (a dropper over spots, a vacuum over specks); between taps it
// waits beside the next item, at the item's position plus `waitAt`.
struct TapSteps {
    std::vector<engine::Node*> items;  // in order; `stepIndex` names the one at work
    engine::Vec2 waitAt;
    // The picture the items stand in, for their bursts: the layer, unless a close-up.
    engine::Node* burstIn = nullptr;
    // After the last item, the tool's way back when its row does not send it to its icon.
    std::function<engine::ActionPtr()> back{};
};

// The bandage wrapped turn after turn, a tap on the roll each: layer n
// fades in while the roll lays it, then the roll goes to the start of the
// next turn and the touches open again; after the last turn, `done`.
struct Wrapping {
    engine::Sprite* roll;
    std::vector<engine::Sprite*> layers;                // in wrapping order
    std::function<engine::ActionPtr(int n)> lay;        // the roll's move while turn n (from 1) is laid
    std::function<engine::ActionPtr(int n)> toStart;    // the roll's move to the start of turn n
    bool reopens;  // the stage is marked done for each tap and opens itself again
    std::function<void()> done;
};

// How a level's dressing ends once its last turn is laid: a burst on
// `burstAt`, the roll home; then, out of a close-up, the close-up's pictures
// put away (`tidy`), the panel sinks and 1 s later the finished dressing
// shows on the whole limb as the close-up shrinks away.
struct Dressing {
    engine::Node* burstAt;
    engine::Node* closeUp = nullptr;
    engine::Node* dressed = nullptr;
    std::function<void()> tidy{};
};

// A dropper: its glass, the liquid inside (a bar that each drop lowers) and
// the glass's back. A drop leaves the glass at `dropFrom` and falls by `fall`.
struct Dropper {
    engine::Sprite* glass = nullptr;
    engine::Sprite* back = nullptr;
    engine::ProgressTimer* liquid = nullptr;
    engine::Vec2 dropFrom{}, fall{};
};
