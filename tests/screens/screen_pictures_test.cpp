// What a child sees of the menus' pictures, judged on their drawn pixels
// (the boxes are the hit tests' business): the leave popup's answers stand
// whole on the screen, the character select's heads stay clear of its
// title, and every tile preview plays inside its tile.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_loader.h"
#include "engine/sprite.h"
#include "tests/screens/menu_fixture.h"
#include "tests/support/picture_pixels.h"

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

// The box round what a sprite draws, in its parent's space.
Rect drawnInParent(const Sprite& sprite) {
    const Rect own = drawnBox(sprite.imageName());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 corner : {own.origin, Vec2{own.maxX(), own.minY()}, Vec2{own.minX(), own.maxY()},
                        Vec2{own.maxX(), own.maxY()}}) {
        const Vec2 at = sprite.parent()->convertToNodeSpace(sprite.convertToWorldSpace(corner));
        x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

class ScreenPictures : public MenuFixture {};

TEST_F(ScreenPictures, TheLeavePopupsAnswersStandWholeOnTheScreen) {
    openScreen("Ad_Popup");
    for (const char* image : {"AdPopupYes.png", "AdPopupNo.png", "AdPopupMoreGames.png"}) {
        auto* button = dynamic_cast<Sprite*>(node(image));
        ASSERT_NE(button, nullptr) << image;
        const Rect drawn = drawnInParent(*button);
        EXPECT_GE(drawn.minY(), 0) << image;
        EXPECT_GE(drawn.minX(), 0) << image;
        EXPECT_LE(drawn.maxX(), 768) << image;
        // What is drawn is what is pressed.
        EXPECT_TRUE(button->boundingBox().containsPoint({drawn.midX(), drawn.midY()})) << image;
    }
}

TEST_F(ScreenPictures, TheCharacterSelectsHeadsStayBelowItsTitle) {
    openScreen("SubLevelScreen");
    auto* title = dynamic_cast<Sprite*>(node("MVR_010421SLSTitle.png"));
    ASSERT_NE(title, nullptr);
    const float titleBottom = drawnInParent(*title).minY();
    for (const char* name : {"MVR_30321_boy_c", "MVR_30321_girl_c"}) {
        Node* character = node(std::string(name) + ".json");
        ASSERT_NE(character, nullptr) << name;
        const std::string base = engine::Assets::root() + "/" + name;
        auto data = engine::skeleton::loadSkeletonData(base + ".json", base + ".atlas");
        ASSERT_NE(data, nullptr) << name;
        engine::skeleton::Skeleton pose(data);
        pose.setToSetupPose();
        pose.updateWorldTransform();
        EXPECT_LT(character->position().y + pose.bounds().maxY, titleBottom) << name;
    }
}

TEST_F(ScreenPictures, EveryPreviewPlaysInsideItsTile) {
    openScreen("LevelScreen");
    // The longest preview loop lasts 8.5 s.
    for (int step = 0; step < 90; ++step) {
        for (int n = 0; n < 6; ++n) {
            Node* tile = node("MVR_010421LSFrameShd.png", n);
            ASSERT_NE(tile, nullptr);
            const Rect frame{0, 0, tile->contentSize().width, tile->contentSize().height};
            for (const auto& child : tile->children()) {
                auto* sprite = dynamic_cast<const Sprite*>(child.get());
                if (!sprite || !sprite->isVisible() || sprite->opacity() == 0) continue;
                const Rect drawn = drawnInParent(*sprite);
                EXPECT_TRUE(drawn.minX() >= frame.minX() - 1 && drawn.minY() >= frame.minY() - 1 &&
                            drawn.maxX() <= frame.maxX() + 1 && drawn.maxY() <= frame.maxY() + 1)
                    << "tile " << n + 1 << " at " << step * 0.1 << " s: " << sprite->imageName() << " drawn from ("
                    << drawn.minX() << ", " << drawn.minY() << ") to (" << drawn.maxX() << ", " << drawn.maxY() << ")";
            }
        }
        seconds(0.1);
    }
}

}  // namespace
