// Actions: values that describe change over time, run on a node by the
// action manager. Time flows in through advance(dt); an action that finishes
// hands back the part of dt it did not use, so a sequence continues with its
// next step in the same frame and nothing drifts.
#pragma once
#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>

#include "engine/node.h"

namespace engine {

class IntervalAction;

// Elapsed time is summed from frame steps; this much short of a duration still counts as done.
constexpr double kTimeEpsilon = 1e-7;
constexpr double kForever = std::numeric_limits<double>::infinity();

class Action {
public:
    // Actions come from the action pool (action_manager.cpp) rather than the general heap:
    // the parts of a tree built together (a repeat of a sequence of steps) then lie side by
    // side, and a frame's walk down the tree reads neighbouring cache lines.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    virtual ~Action() = default;
    virtual void start(Node* target) { target_ = target; done_ = stopped_ = false; }
    // Advances by dt seconds; returns the time left over once the action is done (0 while running).
    virtual double advance(double dt) = 0;
    virtual double duration() const = 0;
    // Stopped from outside (or by one of its own callback steps): it takes no further step.
    virtual void stop() { stopped_ = done_ = true; }
    // The engine's own timed step that this action's frame comes down to, through repeats
    // and sequences, or null: while that step is not ending, stepping it alone is the whole
    // frame of this action (the action manager does just that). Stopping this action stops
    // that step too.
    virtual IntervalAction* runningStep() { return nullptr; }
    bool isDone() const { return done_; }
    bool isStopped() const { return stopped_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    bool stopped_ = false;

private:
    int tag_ = kNoTag;
};

// An action over a fixed duration that maps progress t in [0, 1] to the node; eases reshape t.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    double duration() const override { return duration_; }
    void start(Node* target) override { Action::start(target); elapsed_ = 0; }
    double advance(double dt) override;
    virtual void update(double t) = 0;
    // Whether a frame of dt leaves it running: the sum and test progress() makes.
    bool staysRunning(double dt) const { return !done_ && elapsed_ + dt < duration_ - kTimeEpsilon; }

protected:
    // Moves the clock on by dt: the progress to show, and the time left over once done.
    double progress(double dt, double& left) {
        elapsed_ += dt;
        const bool finished = elapsed_ >= duration_ - kTimeEpsilon;
        left = finished ? std::max(0.0, elapsed_ - duration_) : 0.0;
        if (finished) done_ = true;
        return finished ? 1.0 : elapsed_ / duration_;
    }

private:
    double duration_;
    double elapsed_ = 0;
};

// An interval action of its own kind `Step`, whose frame calls Step::update
// directly: a node's frame is a chain of calls down its tree of actions, and
// the last link of it costs no lookup.
template <class Step>
class IntervalStep : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    double advance(double dt) final {
        double left;
        const double t = progress(dt, left);
        static_cast<Step*>(this)->Step::update(t);
        return left;
    }
    // Its update sets the node and nothing else, so it may be stepped on its own.
    IntervalAction* runningStep() final { return this; }
};

// An action that happens at once.
class InstantAction : public Action {
public:
    double duration() const override { return 0; }
    double advance(double dt) override {
        done_ = true;
        perform();
        return dt;
    }
    virtual void perform() = 0;
};

}  // namespace engine
