/*
 * Brings the engine up headless for one test, drives it with touches, and answers questions from
 * the trace gathered on the way. boot() must come first, since the input helpers use the runtime
 * it makes; launch() is boot() followed by the game's own start. Trace events reach trace_ through
 * a sink that holds this fixture, so TearDown() unhooks it before the fixture goes away.
 */
#include "tests/support/game_fixture.h"

#include "app/DesktopAds.h"
#include "app/Scenes.h"
#include "app/cli/Session.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "engine/assets.h"
#include "engine/random.h"
#include "engine/trace.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

std::vector<int> gameLevelNumbers() {
    registerScenes();
    std::vector<int> numbers;
    for (const LevelEntry& level : gameLevels()) numbers.push_back(level.number);
    return numbers;
}

void GameFixture::boot(Size screen, TargetPlatform platform, const std::string& adList) {
    resetSharedGlobals();
    createToolkit();
    Assets::setRoot(assetRoot_);
    // A fixed seed makes draws from the shared generator repeat from run to run.
    Random::shared().seed(1);
    runtime_ = std::make_unique<HeadlessRuntime>(screen, platform, renderer_);
    Trace::setClock([] { return Director::instance().time(); });
    Trace::setSink([this](const nlohmann::ordered_json& e) { trace_.push_back(e); });
    traceSceneChanges();
    ads_ = connectSimulatedAds(adList);
}

void GameFixture::launch(Size screen, TargetPlatform platform, const std::string& adList) {
    boot(screen, platform, adList);
    runtime_->launch(app_);
}

void GameFixture::TearDown() {
    Trace::setSink(nullptr);
    Director::instance().setSceneObserver(nullptr);
    disconnectAds();
    runtime_.reset();
    ads_.reset();
}

void GameFixture::tap(Vec2 world) {
    runtime_->touchDown(runtime_->toPixels(world));
    runtime_->step();
    runtime_->touchUp(runtime_->toPixels(world));
}

void GameFixture::drag(Vec2 from, Vec2 to, int steps) {
    runtime_->touchDown(runtime_->toPixels(from));
    // With 4 steps the moves fall at 1/4, 1/2, 3/4 and the end, a frame before each; 0 steps skips
    // the loop and its division.
    for (int i = 1; i <= steps; ++i) {
        runtime_->step();
        runtime_->touchMove(runtime_->toPixels(from + (to - from) * (float(i) / float(steps))));
    }
    runtime_->step();
    runtime_->touchUp(runtime_->toPixels(to));
}

// An entry without an "ev" field reads as "", so it matches only when the empty kind is asked for.
std::vector<nlohmann::ordered_json> GameFixture::events(const std::string& ev) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : trace_)
        if (e.value("ev", "") == ev) out.push_back(e);
    return out;
}

std::vector<nlohmann::ordered_json> GameFixture::adCalls(const std::string& java) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : events("ad"))
        if (java.empty() || e.value("java", "") == java) out.push_back(e);
    return out;
}

std::string GameFixture::runningSceneName() const {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->name() : std::string();
}
