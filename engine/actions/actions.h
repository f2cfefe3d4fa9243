// The action vocabulary the game composes: timed changes of place, size,
// turn and opacity, instant steps, composition and eases. Each factory
// returns an owned action to hand to Node::runAction or to a composite.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using IntervalPtr = std::unique_ptr<IntervalAction>;

// --- timed changes ---
IntervalPtr moveTo(double duration, Vec2 to);
// By deltas, so several on one node add up.
IntervalPtr moveBy(double duration, Vec2 delta);
IntervalPtr scaleTo(double duration, float scale);
IntervalPtr scaleTo(double duration, float sx, float sy);
IntervalPtr scaleBy(double duration, float scale);
IntervalPtr scaleBy(double duration, float sx, float sy);
// Takes the shorter way round.
IntervalPtr rotateTo(double duration, float degrees);
IntervalPtr rotateBy(double duration, float degrees);
IntervalPtr rotateTo(double duration, Vec3 angles);
IntervalPtr rotateBy(double duration, Vec3 angles);
IntervalPtr fadeTo(double duration, uint8_t opacity);
IntervalPtr fadeIn(double duration);
IntervalPtr fadeOut(double duration);
// Hops of the given height, `jumps` times, while moving in a straight line.
IntervalPtr jumpBy(double duration, Vec2 delta, float height, int jumps);
IntervalPtr jumpTo(double duration, Vec2 to, float height, int jumps);
IntervalPtr delayTime(double duration);
// Shows whole image files in turn on a sprite: the first at once, the last left showing.
IntervalPtr animate(std::vector<std::string> frames, double perFrame);

// --- instant steps ---
ActionPtr place(Vec2 at);
ActionPtr show();
ActionPtr hide();
ActionPtr callback(std::function<void()> fn);
ActionPtr removeSelf();

// --- composition ---
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
// A finite repeat (n counts cycles; 4294967295 included), so it can sit in a sequence.
ActionPtr repeat(ActionPtr action, uint32_t times);
ActionPtr repeatForever(ActionPtr action);
ActionPtr speed(ActionPtr action, double rate);

template <class... A>
ActionPtr sequence(A&&... steps) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(list));
}

template <class... A>
ActionPtr spawn(A&&... parts) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(parts)), ...);
    return spawn(std::move(list));
}

// --- eases over one timed change ---
IntervalPtr easeBackIn(IntervalPtr action);
IntervalPtr easeBackOut(IntervalPtr action);
IntervalPtr easeBackInOut(IntervalPtr action);
IntervalPtr easeElasticOut(IntervalPtr action, double period = 0.3);
IntervalPtr easeBounceOut(IntervalPtr action);
IntervalPtr easeSineOut(IntervalPtr action);

}  // namespace engine
