// Heap allocations in a steady-state frame. Goal: none.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "workload.h"

namespace {

void FrameAllocations(benchmark::State& state) {
    bench::EngineWorkload engine(int(state.range(0)));
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) engine.frame();
    const uint64_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(FrameAllocations)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
