// An engine running one empty scene with one layer, and a toolkit object to
// build on it; the game itself is not started.
#pragma once
#include "common/Globals.h"
#include "engine/scene.h"
#include "tests/support/game_fixture.h"
#include "toolkit/GeneratorClass2.h"

class Toolkit : public GameFixture {
protected:
    // The layer joins the scene before the scene runs, and one frame passes before the toolkit
    // object is made, so a test's body starts with its scene running.
    void SetUp() override {
        boot();
        scene_ = engine::Scene::create("Toolkit");
        layer_ = engine::Layer::create();
        scene_->addChild(layer_.get());
        engine::Director::instance().runWithScene(scene_.get());
        frames(1);
        // Held by the fixture and not added to the layer, so it never turns up in what tagged()
        // and ofClass() return.
        gen_ = engine::make<GeneratorClass2>();
    }

    engine::Layer* parent() { return layer_.get(); }
    GeneratorClass2& gen() { return *gen_; }

    // Looks at the layer's own children only, in their order, not at their children. The pointers
    // own nothing, and no match gives an empty list.
    std::vector<engine::Node*> tagged(int tag) {
        std::vector<engine::Node*> out;
        for (const auto& child : layer_->children())
            if (child->tag() == tag) out.push_back(child.get());
        return out;
    }
    std::vector<engine::Node*> ofClass(const std::string& name) {
        std::vector<engine::Node*> out;
        for (const auto& child : layer_->children())
            if (child->className() == name) out.push_back(child.get());
        return out;
    }

private:
    engine::Ptr<engine::Scene> scene_;
    engine::Ptr<engine::Layer> layer_;
    engine::Ptr<GeneratorClass2> gen_;
};
