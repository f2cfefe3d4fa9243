// One frame of the engine with N nodes each running a looping sequence of
// moves, scales and fades, against the same arithmetic on plain structs.
// Goal: the engine within 3× the plain loop, and linear in N.
#include <benchmark/benchmark.h>

#include <chrono>

#include "workload.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per frame of the plain loop, timed over enough frames to be steady.
double plainSecondsPerFrame(int nodes) {
    bench::PlainWorkload plain(nodes);
    for (int i = 0; i < 200; ++i) plain.frame();
    const int frames = std::max(200, 2'000'000 / nodes);
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) plain.frame();
    const std::chrono::duration<double> spent = Clock::now() - start;
    benchmark::DoNotOptimize(plain.checksum());
    return spent.count() / frames;
}

void EngineUpdate(benchmark::State& state) {
    const int nodes = int(state.range(0));
    const double plain = plainSecondsPerFrame(nodes);
    bench::EngineWorkload engine(nodes);
    const auto start = Clock::now();
    for (auto _ : state) engine.frame();
    const std::chrono::duration<double> spent = Clock::now() - start;
    const double perFrame = spent.count() / double(state.iterations());
    state.counters["ns_per_node"] = perFrame * 1e9 / nodes;
    state.counters["plain_ns_per_node"] = plain * 1e9 / nodes;
    state.counters["ratio_to_plain"] = perFrame / plain;
}
BENCHMARK(EngineUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void PlainUpdate(benchmark::State& state) {
    const int nodes = int(state.range(0));
    bench::PlainWorkload plain(nodes);
    for (auto _ : state) {
        plain.frame();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(plain.checksum());
    state.counters["ns_per_node"] = benchmark::Counter(double(state.iterations()) * nodes,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
