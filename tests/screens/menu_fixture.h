// The menu tests' view of a running game: open a screen directly, and find
// its nodes by image name the way a player sees them.
#pragma once
#include <string>

#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/sprite.h"
#include "tests/support/game_fixture.h"

class MenuFixture : public GameFixture {
protected:
    // Launches the game and replaces the loading screen by the named screen at once.
    void openScreen(const std::string& name, const std::string& adList = "",
                    engine::TargetPlatform platform = engine::TargetPlatform::Desktop) {
        launch({768, 1024}, platform, adList);
        frames(1);
        show(name);
    }
    // Replaces the running screen by the named one, through the scene table.
    void show(const std::string& name) {
        engine::Ptr<engine::Scene> next = createScene(name);
        ASSERT_TRUE(next) << name;
        engine::Director::instance().replaceScene(next.get(), 0);
        frames(1);
        ASSERT_EQ(runningSceneName(), name);
    }

    // The nth node (0 first) showing `image` under `root`, depth first in drawing order.
    static engine::Node* find(engine::Node* root, const std::string& image, int nth = 0) {
        int seen = 0;
        return findFrom(root, image, nth, seen);
    }
    // The same in the running scene.
    engine::Node* node(const std::string& image, int nth = 0) const {
        return find(engine::Director::instance().runningScene(), image, nth);
    }
    engine::Sprite* sprite(const std::string& image, int nth = 0) const {
        return dynamic_cast<engine::Sprite*>(node(image, nth));
    }

    int plays(const std::string& file) { return audio().count("play", file); }

private:
    static engine::Node* findFrom(engine::Node* at, const std::string& image, int nth, int& seen) {
        if (!at) return nullptr;
        if (at->imageName() == image && seen++ == nth) return at;
        for (const auto& child : at->children())
            if (engine::Node* hit = findFrom(child.get(), image, nth, seen)) return hit;
        return nullptr;
    }
};
