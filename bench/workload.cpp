/*
 * Runs one animation cycle in two ways: through the engine's nodes and actions, and as plain
 * arithmetic on an array of items. Both read their steps from kCycle and place their nodes on the
 * same grid, so a difference in time comes from the machinery and not from the work asked for. The
 * plain side keeps each item's progress itself: begin() records where a step starts, apply() sets
 * the values for a point in it, and frame() moves time on and changes steps.
 */
#include "workload.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene.h"

namespace bench {
namespace {

using namespace engine;

// One cycle: 3 s of move, scale, fade there and back.
enum class Kind { Move, Scale, Fade };
struct Step {
    Kind kind;
    double duration;
    float x, y;  // move delta, or scale / opacity target in x
};
// The second half undoes the first: the moves add up to 0, scale returns to 1 and opacity to 255.
// Keep it so, or values would drift from cycle to cycle.
constexpr Step kCycle[] = {
    {Kind::Move, 0.5, 10, 0}, {Kind::Scale, 0.5, 1.2f, 0}, {Kind::Fade, 0.5, 128, 0},
    {Kind::Move, 0.5, -10, 0}, {Kind::Scale, 0.5, 1.0f, 0}, {Kind::Fade, 0.5, 255, 0},
};
constexpr uint32_t kSteps = sizeof(kCycle) / sizeof(kCycle[0]);

ActionPtr cycleAction() {
    std::vector<ActionPtr> steps;
    for (const Step& s : kCycle) {
        switch (s.kind) {
            case Kind::Move: steps.push_back(moveBy(s.duration, {s.x, s.y})); break;
            case Kind::Scale: steps.push_back(scaleTo(s.duration, s.x)); break;
            case Kind::Fade: steps.push_back(fadeTo(s.duration, uint8_t(s.x))); break;
        }
    }
    return repeatForever(sequence(std::move(steps)));
}

}  // namespace

EngineWorkload::EngineWorkload(int nodes) {
    Ptr<Scene> scene = Scene::create("bench");
    for (int i = 0; i < nodes; ++i) {
        Ptr<Node> n = Node::create();
        n->setPosition(float(i % 768), float(i / 768));
        scene->addChild(n.get());
        n->runAction(cycleAction());
    }
    Director::instance().runWithScene(scene.get());
    // Past the scene switch and one whole cycle, into the steady state.
    for (int i = 0; i < 200; ++i) frame();
}

PlainWorkload::PlainWorkload(int nodes) : items_(size_t(nodes)) {
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].position = {float(i % 768), float(i / 768)};
        begin(items_[i]);
    }
}

// Must run whenever a step starts, since apply() works from the values recorded here.
void PlainWorkload::begin(Item& item) const {
    item.elapsed = 0;
    item.start = item.previous = item.position;
    item.scaleFrom = item.scale;
    item.opacityFrom = item.opacity;
}

void PlainWorkload::apply(Item& item, double t) const {
    const Step& s = kCycle[item.step];
    switch (s.kind) {
        case Kind::Move:
            // Any shift made to the position since the last call is added to the start, so the
            // move carries on from there instead of overwriting it.
            item.start += item.position - item.previous;
            item.previous = item.start + Vec2(s.x, s.y) * float(t);
            item.position = item.previous;
            break;
        // At the end the target is taken as it is, free of rounding from the interpolation.
        case Kind::Scale: item.scale = t == 1 ? s.x : item.scaleFrom + (s.x - item.scaleFrom) * float(t); break;
        case Kind::Fade: {
            const double v = item.opacityFrom + (double(s.x) - item.opacityFrom) * t;
            // Halfway from 255 to 128 the value is 191.5, which rounds to 192.
            item.opacity = uint8_t(std::clamp(std::lround(v), 0L, 255L));
            break;
        }
    }
}

void PlainWorkload::frame() {
    for (Item& item : items_) {
        double dt = kFrame;
        for (;;) {
            const Step& s = kCycle[item.step];
            item.elapsed += dt;
            // Summed frame times can fall a hair short of the duration; the tolerance keeps that
            // from costing an extra frame.
            const bool finished = item.elapsed >= s.duration - 1e-7;
            apply(item, finished ? 1.0 : item.elapsed / s.duration);
            if (!finished) break;
            // Time left over goes into the next step: 0.51 s spent on a 0.5 s step starts the next
            // one at 0.01 s. With nothing left, the next step waits for the next frame.
            dt = std::max(0.0, item.elapsed - s.duration);
            item.step = (item.step + 1) % kSteps;
            begin(item);
            if (dt <= 0) break;
        }
    }
}

// Gives the benchmarks a result to consume, so the compiler can't drop the loop as unused.
float PlainWorkload::checksum() const {
    float sum = 0;
    for (const Item& item : items_) sum += item.position.x + item.scale + item.opacity;
    return sum;
}

}  // namespace bench
