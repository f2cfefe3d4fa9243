// Heap allocations in a steady-state frame. Goal: none.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "workload.h"

namespace {

using namespace engine;

// Besides the busy nodes: timers, eases, jumps, turns, spawns, speed and callbacks, as a level runs them.
void addTheRestOfAFrame(Scene* scene, int& ticks) {
    for (int i = 0; i < 20; ++i) {
        Ptr<Node> n = Node::create();
        scene->addChild(n.get());
        n->schedule([&ticks](float) { ++ticks; }, 0, "frame");
        n->schedule([&ticks](float) { ++ticks; }, 0.25f, "beat");
        // The jump takes back the 5 points of the move, so the nodes don't drift however long the
        // benchmark runs.
        n->runAction(repeatForever(sequence(easeBackOut(moveBy(0.3, {5, 0})), jumpBy(0.4, {-5, 0}, 10, 2),
                                            easeElasticOut(rotateBy(0.2, 90)), callback([&ticks] { ++ticks; }))));
        n->runAction(speed(repeatForever(spawn(easeSineOut(scaleTo(0.5, 1.1f)), fadeTo(0.5, 250))), 1.5));
    }
}

void FrameAllocations(benchmark::State& state) {
    // The workload comes first because its constructor starts the scene that runningScene()
    // returns below.
    bench::EngineWorkload engine(int(state.range(0)));
    int ticks = 0;
    addTheRestOfAFrame(Director::instance().runningScene(), ticks);
    // The workload's own warm-up ran before the extra nodes existed, so their first frames are run
    // here, ahead of the first reading of the counter.
    for (int i = 0; i < 200; ++i) engine.frame();
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) engine.frame();
    const uint64_t allocations = bench::allocationCount() - before;
    benchmark::DoNotOptimize(ticks);
    // An average over the measured frames: 3 allocations in 300 frames show as 0.01, so even a
    // rare one keeps the result above zero.
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(FrameAllocations)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
