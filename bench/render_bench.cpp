// Drawing cost and texture memory of the SDL backend, on the software
// renderer (the same target everywhere, no display needed).
//
// Sprites: N rotated sprites of one image drawn through the whole engine
// (visit, transforms, batching) against the very same quads handed to SDL in
// one raw SDL_RenderGeometry call. Goal: engine / raw ≤ 1.25.
//
// Texture memory on a tall phone: each level's in the fit layout against the
// exact one. Goal: fit / exact <= 1.15.
//
// Texture memory: every scene in the scene table visited one after the other
// must never hold more texture memory than the largest scene alone. Scenes
// not built yet are skipped, so the list below can name them all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "engine/assets.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/random.h"
#include "engine/render/sdl/offscreen_target.h"
#include "engine/sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 768, kHeight = 1024;

// Every screen and level of the game, in the order a player meets them.
const char* const kScenes[] = {"LoadingScreen", "MainScreen", "SubLevelScreen", "LevelScreen", "Ad_Popup",
                               "HandBack",      "Elbow",      "Finger",         "Morvane",     "NailSurgery",
                               "FrontHand"};

std::shared_ptr<Texture> ballImage(SdlRenderer& r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 180, 60, 200));
    auto texture = r.createTexture(s, "ball.png");
    SDL_FreeSurface(s);
    return texture;
}

// The engine and N sprites on an offscreen frame.
struct SpriteScene {
    explicit SpriteScene(int n) : target(OffscreenTarget::create(kWidth, kHeight)) {
        rt = std::make_unique<HeadlessRuntime>(Size{kWidth, kHeight}, TargetPlatform::Desktop, &target->renderer());
        image = ballImage(target->renderer());
        scene = Scene::create("Sprites");
        Random::shared().seed(7);
        for (int i = 0; i < n; ++i) {
            Ptr<Sprite> s = Sprite::create();
            s->setTexture(image, "ball.png");
            s->setPosition(float(Random::shared().intIn(0, kWidth)), float(Random::shared().intIn(0, kHeight)));
            // Turned, so neither path can take a quad for a plain rectangle copy.
            s->setRotation(float(Random::shared().intIn(5, 85)));
            scene->addChild(s.get());
        }
        Director::instance().runWithScene(scene.get());
        rt->step();
    }
    ~SpriteScene() {
        scene = nullptr;
        image = nullptr;
        rt.reset();
    }
    // The quads as the engine places them, for the raw call.
    void quads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
        const Mat3 toScreen{{1, 0, 0, 0, -1, float(kHeight), 0, 0, 1}};
        for (const auto& child : scene->children()) {
            const Mat3 m = toScreen * child->nodeToParentTransform();
            const Vec2 corners[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
            const SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            const int base = int(vertices.size());
            for (int k = 0; k < 4; ++k) {
                const Vec2 p = m.apply(corners[k]);
                vertices.push_back({{p.x, p.y}, {255, 255, 255, 255}, uvs[k]});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
    }

    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<HeadlessRuntime> rt;
    std::shared_ptr<Texture> image;
    Ptr<Scene> scene;
};

// Both ways frame by frame in turn, so a busy machine slows both alike.
void BM_SpritesEngineVsRawGeometry(benchmark::State& state) {
    SpriteScene s(int(state.range(0)));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    s.quads(vertices, indices);
    SDL_Renderer* r = s.target->renderer().handle();
    SDL_Texture* texture = static_cast<const SdlTexture*>(s.image.get())->handle();
    using Clock = std::chrono::steady_clock;
    Clock::duration engine{}, raw{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Director::instance().drawScene();
        SDL_RenderFlush(r);
        const auto t1 = Clock::now();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        SDL_RenderFlush(r);
        const auto t2 = Clock::now();
        engine += t1 - t0;
        raw += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["engine_ms"] = std::chrono::duration<double, std::milli>(engine).count() / n;
    state.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw).count() / n;
    state.counters["ratio"] = raw.count() > 0 ? double(engine.count()) / double(raw.count()) : 0;  // goal <= 1.25
    state.counters["draw_calls"] = s.target->renderer().drawCalls();
}

BENCHMARK(BM_SpritesEngineVsRawGeometry)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The game on an offscreen frame, so textures are real SDL textures (loaded
// by the nodes; the frames themselves need not be drawn).
struct Game {
    explicit Game(Size screen = {kWidth, kHeight}, TargetPlatform platform = TargetPlatform::Desktop,
                  ScreenLayout layout = ScreenLayout::Exact)
        : target(OffscreenTarget::create(int(screen.width), int(screen.height))) {
        target->renderer().setDrawing(false);
        resetSharedGlobals();
        Assets::setRoot(MORVANE_BENCH_ASSETS);
        rt = std::make_unique<HeadlessRuntime>(screen, platform, &target->renderer());
        app.setLayout(layout);
        rt->launch(app);
        rt->advance(0.5);
    }
    // Shows the scene and returns the texture memory once it runs alone; false if it is not built yet.
    // A level is made as the game makes it, with the pictures it reads ahead.
    bool visit(const char* name, size_t& bytes) {
        Ptr<Scene> next;
        for (const LevelEntry& level : gameLevels())
            if (level.className == name) next = createLevelScene(level.number);
        if (!next) next = createScene(name);
        if (!next) return false;
        Director::instance().replaceScene(next.get());
        next = nullptr;
        rt->advance(0.5);
        bytes = target->renderer().textureBytes();
        return true;
    }

    std::unique_ptr<OffscreenTarget> target;
    GameApp app;
    std::unique_ptr<HeadlessRuntime> rt;
};

void BM_SceneTextureMemory(benchmark::State& state) {
    size_t largest = 0, peak = 0, last = 0;
    int scenes = 0;
    for (auto _ : state) {
        largest = 0;
        scenes = 0;
        for (const char* name : kScenes) {
            Game alone;
            size_t bytes = 0;
            if (!alone.visit(name, bytes)) continue;
            largest = std::max(largest, bytes);
            ++scenes;
        }
        Game tour;
        peak = 0;
        for (const char* name : kScenes) {
            size_t bytes = 0;
            if (tour.visit(name, bytes)) peak = std::max(peak, bytes);
        }
        last = tour.target->renderer().textureBytes();
    }
    state.counters["scenes"] = scenes;
    state.counters["largest_scene_bytes"] = double(largest);
    state.counters["tour_peak_bytes"] = double(peak);
    state.counters["after_tour_bytes"] = double(last);
}

BENCHMARK(BM_SceneTextureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each level side by side: its scene built cold (its pictures read from disk
// into textures for the first time), and the texture memory it holds once it
// runs alone. The warm creation is in the level benchmarks.
void BM_LevelSceneCold(benchmark::State& state, const char* name) {
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        Ptr<Scene> scene = createScene(name);
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene = nullptr;
        game->visit(name, bytes);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["texture_bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(BM_LevelSceneCold, HandBack, "HandBack")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSceneCold, Elbow, "Elbow")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSceneCold, Finger, "Finger")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSceneCold, Morvane, "Morvane")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSceneCold, NailSurgery, "NailSurgery")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSceneCold, FrontHand, "FrontHand")->Iterations(5)->Unit(benchmark::kMillisecond);

// The texture memory each level holds on a tall phone (1440x3200) in the fit
// layout against the exact one: the pictures reach the screen's edges in both
// by drawing the same textures again, so the two stay within 15 % (goal).
void BM_LevelTexturesOnAPhone(benchmark::State& state, const char* name) {
    size_t fit = 0, exact = 0;
    for (auto _ : state) {
        Game inFit({1440, 3200}, TargetPlatform::Android, ScreenLayout::Fit);
        inFit.visit(name, fit);
        Game inExact({1440, 3200}, TargetPlatform::Android, ScreenLayout::Exact);
        inExact.visit(name, exact);
    }
    state.counters["fit_bytes"] = double(fit);
    state.counters["exact_bytes"] = double(exact);
    state.counters["fit_over_exact"] = exact ? double(fit) / double(exact) : 0;  // goal <= 1.15
}
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, HandBack, "HandBack")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, Elbow, "Elbow")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, Finger, "Finger")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, Morvane, "Morvane")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, NailSurgery, "NailSurgery")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelTexturesOnAPhone, FrontHand, "FrontHand")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
