// What a stage form may ask of the level it is played in, and no more: the
// stage's probe, where a node lies in the level, sounds and bursts, the
// tool's pick-up and plain return, the touches, `finish`, and the small parts
// a form is given (the meter, the rub's loop sound, the panels, the zoom).
// The treatment scene answers it; a form's own test answers with a few bare nodes.
#pragma once
#include <functional>
#include <string>

#include "engine/actions/action.h"
#include "engine/math.h"
#include "levels/frame/LoopSound.h"
#include "levels/frame/Meter.h"
#include "levels/frame/Panels.h"
#include "levels/frame/StageTable.h"
#include "levels/frame/Zoom.h"

class FormHost {
public:
    // The box of the probe the stage tests with, in the level's space.
    virtual engine::Rect probeBox(const Stage& stage) const = 0;
    virtual engine::Vec2 inLayer(const engine::Node* node) const = 0;
    virtual void playSound(const std::string& name) const = 0;
    virtual void burst(const engine::Node* at) = 0;
    virtual void burst(engine::Vec2 at) = 0;
    virtual void pickUp(Stage& stage, engine::Vec2 p, engine::Node* hidden) = 0;
    virtual void plainReturn(Stage& stage) = 0;
    virtual void scheduleTouch(float delay) = 0;
    // A tool left lying where it was let go is moved in, if need be, so that a
    // fingertip's grip of it stays on the screen; and where a finger takes it up again.
    virtual void keepInReach(engine::Node* tool) = 0;
    virtual engine::Vec2 withinReach(const engine::Node* tool) const = 0;
    // Nothing more is touched until the touches open again, and the hint goes.
    virtual void lockTouches() = 0;
    virtual void finish(Stage& stage, engine::ActionPtr motion, std::function<void()> then) = 0;
    virtual Meter& meter() = 0;
    virtual LoopSound& loop() = 0;
    virtual Panels& panels() = 0;
    virtual Zoom& zoom() = 0;
    // The design panel opens, for the bandage stage.
    virtual void openDesigns() = 0;
    // The celebration, the next button and the happy patient.
    virtual void completeLevel() = 0;

protected:
    ~FormHost() = default;
};
