/*
 * Turns touch moves into gradual rubbing, where progress lives in the nodes' opacity or scale, the
 * meter and the stage's `step`, so the stroke objects can be made anew each time.
 */
#include "levels/frame/RubForms.h"

#include <algorithm>

#include "engine/particle_system.h"

using namespace engine;

bool CreamRub::stroke() {
    meter_->setPercentage(meter_->percentage() + percent_);
    cream_->setScale(cream_->scale() + growth_);
    // From scale 0.5 with a growth of 0.125, the fourth stroke reaches 1. Growth must be positive
    // or the cream never gets there.
    if (cream_->scale() < 1) return false;
    cream_->setScale(1);
    return true;
}

bool SwabWipe::stroke() {
    // The sum is capped before the cast: 254 + 2 would otherwise wrap round to 0 and clear the
    // stain.
    if (stain_) stain_->setOpacity(uint8_t(std::min(255, stain_->opacity() + 2)));
    meter_->setPercentage(meter_->percentage() + percent_);
    mark_->setOpacity(uint8_t(std::max(0, mark_->opacity() - 2)));
    return mark_->opacity() <= 5;
}

void fade(Node* node, int step) { node->setOpacity(uint8_t(std::max(0, node->opacity() - step))); }

void fingerDown(FormHost& host, Stage& st, Vec2 p, const Node* area, const char* loop) {
    if (st.toolHeld || !area->boundingBox().containsPoint(p)) return;
    st.toolHeld = true;
    host.lockTouches();
    if (loop) host.loop().start(loop);
}

bool rubMarks(FormHost& host, Stage& st, const std::vector<Node*>& marks, const char* loop, float percent, int step,
              const std::function<void(Node* mark)>& each, bool burstEach) {
    for (Node* mark : marks) {
        if (!mark->isVisible() || !host.probeBox(st).intersectsRect(mark->boundingBox())) continue;
        // The emitter restarts only together with the loop, not on each move; without a named loop
        // it is not started here.
        if (loop && !host.loop().isOn()) {
            host.loop().start(loop);
            if (st.emitter) st.emitter->resetSystem();
        }
        host.meter().add(percent);
        fade(mark, step);
        if (each) each(mark);
        if (mark->opacity() > 5) continue;
        if (burstEach) host.burst(mark);
        ++st.step;
        mark->setVisible(false);
    }
    // `step` starts at 1, so three hidden marks bring it to 4, which is more than 3.
    return st.step > int(marks.size());
}

void rubCreamIn(FormHost& host, Stage& st, Node* cream, const Node* over, const char* loop, float growth,
                float percent) {
    if (!cream->isVisible() || !host.probeBox(st).intersectsRect(over->boundingBox())) return;
    if (loop) host.loop().start(loop);
    if (!CreamRub(cream, host.meter().bar(), growth, percent).stroke()) return;
    host.burst(cream);
    host.loop().stop();
    host.finish(st, nullptr, {});
}
