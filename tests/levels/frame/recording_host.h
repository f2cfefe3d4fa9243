// A level for a stage form's test: it answers what the form asks with a box
// for the probe, and records the sounds, bursts, returns and finishes; and
// the bare boxes a form's test is built of.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"

class RecordingHost : public FormHost {
public:
    engine::Rect probe{};
    mutable std::vector<std::string> sounds;
    int bursts = 0, finished = 0, plainReturns = 0, touchesOpened = 0, designsOpened = 0, completed = 0;
    // The parts a form is given; the meter has no bar until a test creates one.
    Meter meterPart;
    LoopSound loopPart;
    Panels panelsPart{PanelAfterUse::Sinks};
    Zoom zoomPart;

    engine::Rect probeBox(const Stage&) const override { return probe; }
    engine::Vec2 inLayer(const engine::Node* node) const override { return node->position(); }
    void playSound(const std::string& name) const override { sounds.push_back(name); }
    void burst(const engine::Node*) override { ++bursts; }
    void burst(engine::Vec2) override { ++bursts; }
    void pickUp(Stage& st, engine::Vec2, engine::Node*) override { st.toolHeld = true; }
    void plainReturn(Stage&) override { ++plainReturns; }
    void scheduleTouch(float) override { ++touchesOpened; }
    void keepInReach(engine::Node*) override {}
    engine::Vec2 withinReach(const engine::Node* tool) const override { return tool->position(); }
    void lockTouches() override {}
    void finish(Stage& st, engine::ActionPtr, std::function<void()> then) override {
        st.stepDone = true;
        ++finished;
        if (then) then();
    }
    Meter& meter() override { return meterPart; }
    LoopSound& loop() override { return loopPart; }
    Panels& panels() override { return panelsPart; }
    Zoom& zoom() override { return zoomPart; }
    void openDesigns() override { ++designsOpened; }
    void completeLevel() override { ++completed; }
    // The probe, a 20 × 20 box, on a point.
    void probeAt(engine::Vec2 p) { probe = engine::Rect{p.x - 10, p.y - 10, 20, 20}; }
};

// A bare 40 × 40 box standing at `at`: an item, a tool or a panel.
inline engine::Ptr<engine::Sprite> boxAt(engine::Vec2 at) {
    engine::Ptr<engine::Sprite> s = engine::Sprite::create();
    s->setContentSize({40, 40});
    s->setPosition(at);
    return s;
}
