/*
 * Builds actions out of other actions by forwarding start, stop and advance to the ones they own.
 * Time flows down through advance, and whatever part of a frame an action did not use comes back
 * as the return value, so that chained actions lose no time at their joins. Steps can run
 * callbacks that stop the whole composite in the middle of an advance, which is why the loops
 * check stopped_ before going on. Starting a composite again resets its counters, so a repeat can
 * reuse the same objects for each cycle.
 */
#include <algorithm>

#include "engine/actions/actions.h"

namespace engine {
namespace {

// Runs its steps one after another. The total length is summed once, at construction, so every
// step must be non-null by then.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        for (auto& s : steps_) duration_ += s->duration();
    }
    double duration() const override { return duration_; }
    // Only the first step starts here. Each later one starts when its turn comes and so reads the
    // node's state at that moment, as a moveTo does with its starting position. An empty list
    // leaves current_ null, and the first advance then finishes at once and hands back all of dt.
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        current_ = steps_.empty() ? nullptr : steps_[0].get();
        if (current_) current_->start(target);
    }
    void stop() override {
        Action::stop();
        if (current_) current_->stop();
    }
    IntervalAction* runningStep() override { return current_ && !done_ ? current_->runningStep() : nullptr; }
    double advance(double dt) override {
        // Each finished step hands its unused time to the next, so a callback
        // runs in the frame in which the step before it ends.
        while (current_) {
            // With 0.04 s remaining in a step and a dt of 0.1, left is 0.06 and the next step is
            // advanced by that in the same frame.
            const double left = current_->advance(dt);
            if (!current_->isDone()) return 0;
            if (stopped_) return 0;  // a callback step stopped us
            ++index_;
            current_ = index_ < steps_.size() ? steps_[index_].get() : nullptr;
            if (current_) current_->start(target_);
            dt = left;
        }
        done_ = true;
        return dt;
    }

private:
    std::vector<ActionPtr> steps_;
    double duration_ = 0;
    size_t index_ = 0;
    // The running step, kept at hand so a frame does not go through the list.
    Action* current_ = nullptr;
};

// Runs its parts side by side and lasts as long as the longest of them.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
        for (auto& p : parts_) duration_ = std::max(duration_, p->duration());
    }
    double duration() const override { return duration_; }
    void start(Node* target) override {
        Action::start(target);
        elapsed_ = 0;
        for (auto& p : parts_) p->start(target);
    }
    void stop() override {
        Action::stop();
        for (auto& p : parts_) p->stop();
    }
    double advance(double dt) override {
        elapsed_ += dt;
        bool all = true;
        for (auto& p : parts_) {
            if (stopped_) return 0;
            // A finished part is not advanced again while longer ones go on. Its own unused time
            // is dropped here, because the time left for the whole is worked out from elapsed_
            // below.
            if (!p->isDone()) p->advance(dt);
            all = all && p->isDone();
        }
        if (!all) return 0;
        done_ = true;
        // Parts of 1.0 s and 0.4 s with elapsed_ at 1.05 give back 0.05.
        return std::max(0.0, elapsed_ - duration_);
    }

private:
    std::vector<ActionPtr> parts_;
    double duration_ = 0;
    double elapsed_ = 0;
};

// Repeats its action `times` cycles, or for ever when `times` is 0 with `forever` set.
class Repeat : public Action {
public:
    Repeat(ActionPtr action, uint32_t times, bool forever) : action_(std::move(action)), times_(times), forever_(forever) {}
    double duration() const override { return forever_ ? kForever : action_->duration() * double(times_); }
    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        // With zero cycles the inner action is never started, so runningStep and advance test the
        // same condition before they touch it.
        if (!forever_ && times_ == 0) return;
        action_->start(target);
    }
    void stop() override {
        Action::stop();
        action_->stop();
    }
    IntervalAction* runningStep() override {
        return done_ || (!forever_ && times_ == 0) ? nullptr : action_->runningStep();
    }
    double advance(double dt) override {
        if (!forever_ && times_ == 0) {
            done_ = true;
            return dt;
        }
        // One long frame may cover several cycles: a 0.3 s action advanced by 0.7 finishes twice,
        // and its third cycle gets the last 0.1. An instant action repeated 3 times takes 3
        // frames.
        for (;;) {
            const double left = action_->advance(dt);
            if (stopped_ || !action_->isDone()) return 0;
            ++count_;
            if (!forever_ && count_ >= times_) {
                done_ = true;
                return left;
            }
            action_->start(target_);
            // A cycle of no length runs once a frame rather than spinning here.
            if (action_->duration() <= 0 || left <= 0) return 0;
            dt = left;
        }
    }

private:
    ActionPtr action_;
    uint32_t times_;
    bool forever_;
    uint64_t count_ = 0;
};

// Scales time on the way in and back on the way out. At rate 2 a dt of 0.1 reaches the inner
// action as 0.2, and 0.06 left over there is returned as 0.03. A negative or NaN rate becomes 0,
// which gives the inner action no time, so the duration is then kForever and the division is
// skipped.
class Speed : public Action {
public:
    Speed(ActionPtr action, double rate) : action_(std::move(action)), rate_(rate > 0 ? rate : 0) {}
    double duration() const override { return rate_ > 0 ? action_->duration() / rate_ : kForever; }
    void start(Node* target) override {
        Action::start(target);
        action_->start(target);
    }
    void stop() override {
        Action::stop();
        action_->stop();
    }
    double advance(double dt) override {
        const double left = action_->advance(dt * rate_);
        if (stopped_ || !action_->isDone()) return 0;
        done_ = true;
        return rate_ > 0 ? left / rate_ : 0;
    }

private:
    ActionPtr action_;
    double rate_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr repeat(ActionPtr action, uint32_t times) { return std::make_unique<Repeat>(std::move(action), times, false); }
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), 0, true); }
ActionPtr speed(ActionPtr action, double rate) { return std::make_unique<Speed>(std::move(action), rate); }

}  // namespace engine
