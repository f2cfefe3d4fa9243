/*
 * Timers sit in one list, and update() walks it once per call, firing each due timer at most once.
 * Unscheduling only marks a timer dead, and the end of update() erases the dead ones, so callbacks
 * can schedule and unschedule while the walk is running.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/node.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    for (auto& t : timers_)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn, double interval,
                         uint32_t repeat, double delay) {
    Timer* timer = find(target, key);
    // A timer re-armed from inside its own call gets a fresh slot, so the running callback stays intact.
    if (timer && timer->calling) {
        timer->dead = true;
        timer = nullptr;
    }
    if (!timer) {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
    }
    timer->fn = std::move(fn);
    timer->interval = interval > 0 ? interval : 0;
    timer->delay = delay > 0 ? delay : 0;
    timer->repeat = repeat;
    timer->elapsed = 0;
    timer->calls = 0;
    timer->waitingDelay = delay > 0;
    timer->armedFrame = frame_;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->dead = true;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::update(double dt) {
    // Indexed because a callback may append timers and reallocate the vector; `t` stays valid
    // since the vector holds pointers.
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i].get();
        // Dead comes first so that an unscheduled timer's target isn't touched.
        if (t->dead || t->armedFrame >= frame_ || !t->target->isRunning()) continue;
        t->elapsed += dt;
        const double due = t->waitingDelay ? t->delay : t->interval;
        if (t->elapsed < due - kTimeEpsilon) continue;
        const float passed = float(t->elapsed);
        // Time beyond the delay counts toward the first interval (delay 1, elapsed 1.5 leaves
        // 0.5), but time beyond an interval is dropped.
        t->elapsed = t->waitingDelay ? std::max(0.0, t->elapsed - t->delay) : 0.0;
        t->waitingDelay = false;
        ++t->calls;
        // Marked before the call, so a timer on its last call no longer counts as scheduled;
        // repeat 0 means one call.
        if (t->repeat != kRepeatForever && t->calls > t->repeat) t->dead = true;
        t->calling = true;
        t->fn(passed);
        t->calling = false;
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }), timers_.end());
}

}  // namespace engine
