// The nodes and numbers of the stage forms that are still operations of the
// treatment scene (StageForms.cpp): the bandage (the first touch on its icon
// opens the design panel, the roll is laid on, and the dressing ends) and
// the dropper. The forms that stand alone have files of their own:
// CarryForm, CutForms, XrayForm, ToolForms, RubForms, StitchForm, TapForms, WrapForm.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "levels/frame/StageTable.h"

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
