// Shared pieces of the engine tests: a fresh engine with one running scene,
// a renderer that writes down what a frame shows, and a throw-away asset
// root filled with tiny PNG files.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/render/null/null_renderer.h"
#include "engine/scene.h"

namespace enginetest {

// Knows image sizes like the null renderer, but says it draws, so the
// director visits the scene, and keeps every quad and clip of the last frame.
class RecordingRenderer : public engine::NullRenderer {
public:
    struct Quad {
        std::string texture;  // empty for solid colour
        engine::Vertex corners[4];
    };

    bool draws() const override { return true; }
    void beginFrame(int, int) override {
        quads.clear();
        clips.clear();
    }
    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, int count, const int*,
                       int) override;
    void pushClip(const engine::Rect& r) override { clips.push_back(r); }

    // Textured quads of the last frame by image name, in drawing order.
    std::vector<std::string> images() const;

    std::vector<Quad> quads;
    std::vector<engine::Rect> clips;
};

// An RGBA PNG of one colour, valid to any reader.
std::string pngBytes(int width, int height);

// A temporary asset root for the lifetime of a test; the previous root comes back afterwards.
class AssetRoot {
public:
    AssetRoot();
    ~AssetRoot();
    AssetRoot(const AssetRoot&) = delete;
    AssetRoot& operator=(const AssetRoot&) = delete;

    void addPng(const std::string& name, int width, int height);
    void addFile(const std::string& name, const std::string& bytes);
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::string previous_;
};

// A fresh engine on the headless runtime with one scene already running.
class EngineTest : public ::testing::Test {
protected:
    static constexpr engine::Size kScreen{768, 1024};

    EngineTest() : EngineTest(nullptr) {}
    explicit EngineTest(engine::Renderer* renderer);

    engine::Director& director() { return engine::Director::instance(); }
    // Adds a node to the running scene.
    template <class T>
    T* add(const engine::Ptr<T>& node, int z = 0) {
        scene->addChild(node.get(), z);
        return node.get();
    }
    // Replaces the running scene with a new one and lets the switch happen.
    engine::Scene* switchToNewScene();

    // Touches in design units.
    void down(engine::Vec2 at, int id = 0) { runtime.touchDown(runtime.toPixels(at), id); }
    void move(engine::Vec2 at, int id = 0) { runtime.touchMove(runtime.toPixels(at), id); }
    void up(engine::Vec2 at, int id = 0) { runtime.touchUp(runtime.toPixels(at), id); }

    engine::HeadlessRuntime runtime;
    engine::Scene* scene = nullptr;
};

// The recording renderer has to exist before the runtime that draws with it,
// so it lives in a base that is built first.
struct RendererHolder {
    RecordingRenderer drawn;
};

class DrawingTest : protected RendererHolder, public EngineTest {
protected:
    DrawingTest() : EngineTest(&drawn) {}
};

}  // namespace enginetest
