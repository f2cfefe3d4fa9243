// Level 1: how long the HandBack scene takes to build once its images are
// cached (goal 3 ms or less), and one frame of its busiest stage, the germ
// game with germs falling (goal 50 µs or less, and no heap allocation).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/GameApp.h"
#include "app/Globals.h"
#include "app/SceneTable.h"
#include "app/cli/Autoplay.h"
#include "engine/assets.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/random.h"
#include "levels/HandBack.h"

using namespace engine;

namespace {

// The game launched headless with the generated assets, level 1 entered once.
struct Game {
    Game() : rt({768, 1024}, TargetPlatform::Desktop) {
        resetSharedGlobals();
        Assets::setRoot(MORVANE_BENCH_ASSETS);
        Random::shared().seed(1);
        rt.launch(app);
        startInLevel(1, 1);
        rt.step();
    }
    HeadlessRuntime rt;
    GameApp app;
};

void HandBackSceneCreation(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        Ptr<Scene> scene = createScene("HandBack");
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene->cleanup();
        scene = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(HandBackSceneCreation)->Unit(benchmark::kMillisecond);

void HandBackGermGameFrame(benchmark::State& state) {
    Game game;
    // Played by the hints up to the germ game, then left alone with germs falling.
    Autoplay player;
    auto* level = dynamic_cast<HandBack*>(Director::instance().runningScene()->children().front().get());
    while (level->stageReached() < 6) {
        player.step();
        game.rt.step();
    }
    game.rt.advance(8);
    // A new germ every 2 s is built from sprites, and the patient changes mood
    // every few seconds; the frames in between should allocate nothing.
    long frames = 0, allocatingFrames = 0;
    const long start = long(bench::allocationCount());
    for (auto _ : state) {
        const long before = long(bench::allocationCount());
        Director::instance().mainLoop(HeadlessRuntime::kFrame);
        ++frames;
        if (long(bench::allocationCount()) != before) ++allocatingFrames;
    }
    state.counters["allocs_per_frame"] = double(long(bench::allocationCount()) - start) / double(frames);
    state.counters["allocating_frames"] = double(allocatingFrames) / double(frames);
}
BENCHMARK(HandBackGermGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
