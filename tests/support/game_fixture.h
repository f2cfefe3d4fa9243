// A whole game on the headless backend for tests: generated assets, fresh
// globals, the simulated ad service and a trace recorded in memory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/simulated/simulated_ad_host.h"
#include "app/GameApp.h"
#include "engine/platform/headless/headless_runtime.h"

// The numbers of the game's levels, from the level list as start-up fills
// it: the cases of a table that runs over every level.
std::vector<int> gameLevelNumbers();

class GameFixture : public ::testing::Test {
protected:
    // Starts the engine (not the game): screen, platform and ad list as given.
    void boot(engine::Size screen = {768, 1024}, engine::TargetPlatform platform = engine::TargetPlatform::Desktop,
              const std::string& adList = "");
    // Boots and launches the game as the platform would.
    void launch(engine::Size screen = {768, 1024}, engine::TargetPlatform platform = engine::TargetPlatform::Desktop,
                const std::string& adList = "");
    void TearDown() override;

    engine::HeadlessRuntime& rt() { return *runtime_; }
    engine::RecordingAudio& audio() { return runtime_->audio(); }
    void seconds(double s) { runtime_->advance(s); }
    void frames(int n) { runtime_->step(n); }
    // Touch down and up at a point in design units, one frame apart.
    void tap(engine::Vec2 world);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    void back() { runtime_->keyRelease(6); }

    // The trace so far, and the events of one kind (and, if given, one value of one field).
    const std::vector<nlohmann::ordered_json>& trace() const { return trace_; }
    std::vector<nlohmann::ordered_json> events(const std::string& ev) const;
    std::vector<nlohmann::ordered_json> adCalls(const std::string& java = "") const;
    std::string runningSceneName() const;
    // The running scene's first layer, cast to the screen class.
    template <class T>
    T* layer() const;

    GameApp app_;
    // The asset folder the game is booted with: the generated one unless a test gives its own.
    std::string assetRoot_ = MORVANE_TEST_ASSETS;
    // What draws the frames: nothing unless a test gives a renderer.
    engine::Renderer* renderer_ = nullptr;

private:
    std::unique_ptr<engine::HeadlessRuntime> runtime_;
    std::unique_ptr<ads::SimulatedAdHost> ads_;
    std::vector<nlohmann::ordered_json> trace_;
};

#include "engine/director.h"
#include "engine/scene.h"

template <class T>
T* GameFixture::layer() const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* t = dynamic_cast<T*>(child.get())) return t;
    return nullptr;
}
