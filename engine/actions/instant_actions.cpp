/*
 * Actions that happen in a single step. Each class overrides perform() to make one change to
 * target_ or to call a stored function, and the factories at the end wrap them as ActionPtr. Those
 * that touch a node need target_ set before perform() runs.
 */
#include "engine/actions/actions.h"

namespace engine {
namespace {

class Place : public InstantAction {
public:
    explicit Place(Vec2 at) : at_(at) {}
    void perform() override { target_->setPosition(at_); }

private:
    Vec2 at_;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    void perform() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

class Callback : public InstantAction {
public:
    explicit Callback(std::function<void()> fn) : fn_(std::move(fn)) {}
    void perform() override {
        // Calling an empty std::function throws std::bad_function_call, so an empty one makes this
        // action do nothing.
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class RemoveSelf : public InstantAction {
public:
    void perform() override { target_->removeFromParent(true); }
};

}  // namespace

ActionPtr place(Vec2 at) { return std::make_unique<Place>(at); }
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr callback(std::function<void()> fn) { return std::make_unique<Callback>(std::move(fn)); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }

}  // namespace engine
