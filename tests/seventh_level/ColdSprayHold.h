// A tool held over a region for a while, such as a cold spray over a sprain:
// the time counts while the stage's probe is over the region, stops while it
// is off it or the finger is lifted, and goes on from there when it comes
// back; held long enough, `done` runs once. It asks nothing of the level but
// a node to schedule on; the level tells it at every move whether the probe
// is over the region, and when the finger is lifted.
#pragma once
#include <functional>

#include "engine/node.h"

class ColdSprayHold {
public:
    ColdSprayHold(engine::Node* clock, float seconds, std::function<void()> done);
    // At every move of the held tool.
    void over(bool inside);
    void lifted() { over(false); }
    // The time held so far.
    float held() const;

private:
    engine::Node* clock_;
    float seconds_;
    std::function<void()> done_;
    float heldBefore_ = 0;   // before the hold going on now
    double since_ = -1;      // when the hold going on now began, or -1
    bool finished_ = false;
};
