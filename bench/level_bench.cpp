// The levels: how long each scene takes to build once its images are cached
// (goal 3 ms or less), and one frame of its busiest stage (goal 50 µs or
// less, and no heap allocation in the frames between its timed steps):
// level 1's germ game with germs falling, level 2's and level 4's drills at
// work, level 3's dropper dripping in the close-up, a drop of level 5's
// dropper, level 6's vacuum sucking up a speck while a drop still fades.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/GameApp.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "app/cli/Autoplay.h"
#include "engine/assets.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/random.h"
#include "levels/frame/TreatmentScene.h"

using namespace engine;

namespace {

// The game launched headless with the generated assets, a level entered once.
struct Game {
    explicit Game(int level) : rt({768, 1024}, TargetPlatform::Desktop) {
        resetSharedGlobals();
        Assets::setRoot(MORVANE_BENCH_ASSETS);
        Random::shared().seed(1);
        rt.launch(app);
        startInLevel(level, 1);
        rt.step();
    }
    TreatmentScene* level() const {
        return dynamic_cast<TreatmentScene*>(Director::instance().runningScene()->children().front().get());
    }
    // Played by the hints until `until` holds.
    template <class Until>
    void playUntil(Until until) {
        Autoplay player;
        while (!until(*level())) {
            player.step();
            rt.step();
        }
    }
    HeadlessRuntime rt;
    GameApp app;
};

// Frames of the running level; the allocations they make are counted.
void measureFrames(benchmark::State& state) {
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

void SceneCreation(benchmark::State& state, int level, const char* name) {
    Game game(level);
    for (auto _ : state) {
        Ptr<Scene> scene = createScene(name);
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene->cleanup();
        scene = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(SceneCreation, HandBack, 1, "HandBack")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneCreation, Elbow, 2, "Elbow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneCreation, Finger, 3, "Finger")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneCreation, Morvane, 4, "Morvane")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneCreation, NailSurgery, 5, "NailSurgery")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneCreation, FrontHand, 6, "FrontHand")->Unit(benchmark::kMillisecond);

void HandBackGermGameFrame(benchmark::State& state) {
    Game game(1);
    // Played by the hints up to the germ game, then left alone with germs falling.
    game.playUntil([](const TreatmentScene& level) { return level.stageReached() >= 6; });
    game.rt.advance(8);
    // A new germ every 2 s is built from sprites, and the patient changes mood
    // every few seconds; the frames in between should allocate nothing.
    measureFrames(state);
}
BENCHMARK(HandBackGermGameFrame)->Unit(benchmark::kMicrosecond);

void ElbowDrillFrame(benchmark::State& state) {
    Game game(2);
    // The drill has met the hole: it drills, shakes and stops over ten seconds,
    // its tip animated and the hole growing.
    game.playUntil([](const TreatmentScene& level) { return level.stage(14).stepDone; });
    game.rt.advance(1);
    measureFrames(state);
}
// The drilling lasts about 600 frames: the measured ones stay inside it.
BENCHMARK(ElbowDrillFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void FingerDripFrame(benchmark::State& state) {
    Game game(3);
    // The sixth drop falls: the dropper squeezes, its liquid sinks, the spot
    // fades, and the five drops before it still lie on the layer.
    game.playUntil([](TreatmentScene& level) {
        int drops = 0;
        for (const auto& child : level.children()) drops += child->imageName() == "MVR_010421_V3DropperDrop.png";
        return drops == 6;
    });
    measureFrames(state);
}
// A drop's step lasts 120 frames: the measured ones stay inside it.
BENCHMARK(FingerDripFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);

void MorvaneDrillFrame(benchmark::State& state) {
    Game game(4);
    // The first tap on the drill: it spins and shakes for 2 s over the plate,
    // the hole growing under it, with the plate, screws and scissors in the cut.
    game.playUntil([](const TreatmentScene& level) { return level.stageReached() == 11 && level.isTouchLocked(); });
    game.rt.advance(0.1);
    measureFrames(state);
}
// The run lasts 120 frames: the measured ones stay inside it.
BENCHMARK(MorvaneDrillFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);

void NailSurgeryDropFrame(benchmark::State& state) {
    Game game(5);
    // The first drop was tapped: it falls and fades, the spot fades, the
    // liquid goes down, the glass is squeezed, and the burst follows.
    game.playUntil([](const TreatmentScene& level) { return level.stageReached() == 4 && level.isTouchLocked(); });
    measureFrames(state);
}
// One drop lasts 90 frames to its burst.
BENCHMARK(NailSurgeryDropFrame)->Unit(benchmark::kMicrosecond)->Iterations(90);

void FrontHandVacuumFrame(benchmark::State& state) {
    Game game(6);
    // The first speck is tapped: it shrinks for 2 s under the nozzle, with the
    // tray, panels and spent drops still on the layer and the patient in his moods.
    game.playUntil([](const TreatmentScene& level) { return level.stageReached() >= 6 && level.isTouchLocked(); });
    game.rt.advance(0.1);
    measureFrames(state);
}
// The suck lasts 120 frames: the measured ones stay inside it.
BENCHMARK(FrontHandVacuumFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
