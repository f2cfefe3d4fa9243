// The nodes of the bandage forms that are still operations of the treatment
// scene (StageForms.cpp), since they play the level's panels: the first
// touch on the icon opens the design panel, the roll is laid on, and the
// dressing ends. The forms that stand alone have files of their own:
// CarryForm, CutForms, XrayForm, ToolForms, RubForms, StitchForm, TapForms,
// BandageForms, DropperForm.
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
    engine::Node* burstAt = nullptr;
    engine::Node* closeUp = nullptr;
    engine::Node* dressed = nullptr;
    std::function<void()> tidy{};
};
