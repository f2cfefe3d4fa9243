// Scenes and layers: full-screen nodes whose content size is the design
// size. Their origin stays at their position and they scale about their
// anchor point, which is how a squeezed layout shrinks a whole screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/render/renderer.h"

namespace engine {

class Layer : public Node {
public:
    static Ptr<Layer> create() { return make<Layer>(); }
    Layer() {
        setIgnoreAnchorPointForPosition(true);
        setAnchorPoint({0.5f, 0.5f});
        setContentSize(Director::instance().visibleSize());
    }
    const char* className() const override { return "Layer"; }
};

class Scene : public Node {
public:
    // The name is what the trace reports when the scene starts running.
    static Ptr<Scene> create(std::string name = "Scene") {
        Ptr<Scene> scene = make<Scene>();
        scene->setName(std::move(name));
        return scene;
    }
    Scene() {
        setIgnoreAnchorPointForPosition(true);
        setAnchorPoint({0.5f, 0.5f});
        setContentSize(Director::instance().visibleSize());
    }
    const char* className() const override { return "Scene"; }

    // A scene pushed over another that lets it show through (a popup over
    // its dimmed level): the director draws the scene beneath first, as it
    // stands, paused.
    void setShowsSceneBeneath(bool shows) { showsSceneBeneath_ = shows; }
    bool showsSceneBeneath() const { return showsSceneBeneath_; }

    // Textures kept for the scene's whole life, shown yet or not: a level's
    // pictures read as it is made, so that none is decoded and uploaded in
    // the middle of its play (the cache lets go of them with the scene).
    void holdTextures(std::vector<std::shared_ptr<Texture>> textures) { heldTextures_ = std::move(textures); }

private:
    bool showsSceneBeneath_ = false;
    std::vector<std::shared_ptr<Texture>> heldTextures_;
};

// A scene holding one layer of the given class: how every screen is built.
template <class L>
Ptr<Scene> sceneWithLayer(std::string name) {
    Ptr<Scene> scene = Scene::create(std::move(name));
    scene->addChild(make<L>().get());
    return scene;
}

}  // namespace engine
