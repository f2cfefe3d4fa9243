// Timed callbacks keyed by (node, name): once after a delay, or every
// interval. Like actions they only tick while their node runs. Scheduling a
// key that is already pending re-arms it; a callback may re-schedule itself.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr uint32_t kRepeatForever = std::numeric_limits<uint32_t>::max();

    // Calls fn after `delay`, then every `interval`, `repeat` more times (kRepeatForever: until unscheduled).
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn, double interval,
                  uint32_t repeat, double delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Opens a frame, before its actions step: a timer armed from then on (by an action,
    // another timer or a handler) first counts time in the next frame, so it never fires early.
    void beginFrame() { ++frame_; }
    void update(double dt);

private:
    struct Timer {
        Node* target = nullptr;
        std::string key;
        std::function<void(float)> fn;
        double interval = 0, delay = 0, elapsed = 0;
        uint32_t repeat = 0;
        uint64_t calls = 0;
        bool waitingDelay = false;
        bool dead = false;
        bool calling = false;
        uint64_t armedFrame = 0;
    };

    Timer* find(const Node* target, const std::string& key) const;

    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t frame_ = 0;
};

}  // namespace engine
