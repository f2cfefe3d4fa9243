// Small scenes drawn through the engine onto the software renderer and
// compared with reference images, with a few exact pixel checks that say
// what each picture must show.
#include <cmath>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/progress_timer.h"
#include "tests/render/offscreen_scene.h"
#include "tests/render/reference_image.h"

using namespace engine;

namespace {

// Red, green, blue or white part of the test image, or the black of an empty frame.
enum class Part { Red, Green, Blue, White, Black, Other };

Part partOf(SDL_Color c) {
    auto near = [&](int r, int g, int b) { return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40; };
    if (near(220, 30, 30)) return Part::Red;
    if (near(30, 200, 30)) return Part::Green;
    if (near(30, 30, 220)) return Part::Blue;
    if (near(255, 255, 255)) return Part::White;
    if (near(0, 0, 0)) return Part::Black;
    return Part::Other;
}

// A solid rectangle in world units (origin bottom-left).
Ptr<DrawNode> solid(Vec2 from, Vec2 to, Color4B colour) {
    Ptr<DrawNode> d = DrawNode::create();
    d->drawSolidRect(from, to, colour);
    return d;
}

using Drawing = OffscreenScene;

TEST_F(Drawing, UprightSpriteSitsOnItsAnchorTheRightWayUp) {
    scene_->addChild(sprite({80, 80}).get());
    draw();
    // 64 × 32 centred on (80, 80): screen x 48–112, y 64–96 (y runs down).
    EXPECT_EQ(partOf(pixel(51, 67)), Part::White);
    EXPECT_EQ(partOf(pixel(60, 85)), Part::Red);
    EXPECT_EQ(partOf(pixel(100, 70)), Part::Green);
    EXPECT_EQ(partOf(pixel(100, 90)), Part::Blue);
    EXPECT_EQ(partOf(pixel(46, 80)), Part::Black);
    EXPECT_EQ(partOf(pixel(114, 80)), Part::Black);
    EXPECT_EQ(partOf(pixel(80, 62)), Part::Black);
    EXPECT_EQ(partOf(pixel(80, 98)), Part::Black);
}

TEST_F(Drawing, AnchorAtTheCornerPlacesTheImageFromThePosition) {
    auto s = sprite({10, 10});
    s->setAnchorPoint({0, 0});
    scene_->addChild(s.get());
    draw();
    // The bottom-left corner at world (10, 10) is screen (10, 150).
    EXPECT_EQ(partOf(pixel(12, 148)), Part::Red);
    EXPECT_EQ(partOf(pixel(12, 121)), Part::White);
    EXPECT_EQ(partOf(pixel(8, 148)), Part::Black);
    EXPECT_EQ(partOf(pixel(12, 152)), Part::Black);
}

TEST_F(Drawing, RotatedAndScaledSprite) {
    auto s = sprite({80, 80});
    s->setRotation(30);
    s->setScale(1.5f, 0.75f);
    scene_->addChild(s.get());
    auto flipped = sprite({40, 130});
    flipped->setScale(-0.5f, 0.5f);
    scene_->addChild(flipped.get());
    draw();
    // Clockwise on screen: the left (red) end goes up-left, the right end down-right.
    EXPECT_EQ(partOf(pixel(80 - 30, 80 - 14)), Part::Red);
    EXPECT_EQ(partOf(pixel(80 + 27, 80 + 23)), Part::Blue);
    // Mirrored: red on the right.
    EXPECT_EQ(partOf(pixel(40 + 10, 30)), Part::Red);
    EXPECT_TRUE(matchesReference(draw(), "rotated_scaled_sprite"));
}

TEST_F(Drawing, OpacityBlendsOverWhatIsBehind) {
    scene_->addChild(solid({0, 0}, {160, 160}, {128, 128, 128, 255}).get());
    auto opaque = sprite({80, 120});
    auto faint = sprite({80, 40});
    faint->setOpacity(96);
    auto hidden = sprite({80, 80});
    hidden->setOpacity(0);
    scene_->addChild(opaque.get());
    scene_->addChild(faint.get());
    scene_->addChild(hidden.get());
    draw();
    EXPECT_EQ(partOf(pixel(60, 45)), Part::Red);
    const SDL_Color c = pixel(60, 125);  // the faint sprite's red half
    EXPECT_NEAR(c.r, (220 * 96 + 128 * 159) / 255, 4);
    EXPECT_NEAR(c.g, (30 * 96 + 128 * 159) / 255, 4);
    const SDL_Color behind = pixel(60, 85);
    EXPECT_NEAR(behind.r, 128, 2);
    EXPECT_TRUE(matchesReference(draw(), "opacity"));
}

TEST_F(Drawing, ParentChainZOrderAndVisibility) {
    Ptr<Node> parent = Node::create();
    parent->setPosition(80, 80);
    parent->setRotation(90);
    parent->setScale(0.75f);
    auto below = sprite({0, 0});
    below->setColor({255, 255, 0});
    auto above = sprite({20, 10});
    auto hidden = sprite({-30, -30});
    hidden->setVisible(false);
    parent->addChild(above.get(), 1);
    parent->addChild(below.get(), -1);
    parent->addChild(hidden.get());
    parent->addChild(solid({-10, -10}, {10, 10}, {255, 255, 255, 255}).get());
    scene_->addChild(parent.get());
    EXPECT_TRUE(matchesReference(draw(), "parent_chain"));
}

TEST_F(Drawing, ClippedChildUnderAMovingStencil) {
    Ptr<DrawNode> window = DrawNode::create();
    window->drawSolidRect({0, 0}, {50, 40}, {0, 255, 0, 255});
    window->setPosition(15, 20);
    Ptr<ClippingNode> clip = ClippingNode::create(window.get());
    auto big = sprite({80, 80});
    big->setScale(2.5f, 5.0f);
    clip->addChild(big.get());
    scene_->addChild(clip.get());
    draw();
    // Only the stencil's rectangle, world (15, 20)–(65, 60) = screen x 15–65, y 100–140, shows.
    EXPECT_NE(partOf(pixel(40, 120)), Part::Black);
    EXPECT_EQ(partOf(pixel(12, 120)), Part::Black);
    EXPECT_EQ(partOf(pixel(68, 120)), Part::Black);
    EXPECT_EQ(partOf(pixel(40, 97)), Part::Black);
    EXPECT_EQ(partOf(pixel(40, 143)), Part::Black);
    EXPECT_TRUE(matchesReference(draw(), "clip_stencil_first"));

    window->setPosition(90, 100);
    draw();
    EXPECT_EQ(partOf(pixel(40, 120)), Part::Black);
    EXPECT_NE(partOf(pixel(115, 40)), Part::Black);
    EXPECT_TRUE(matchesReference(draw(), "clip_stencil_moved"));
}

TEST_F(Drawing, ProgressBarsRevealOnlyTheirPart) {
    const float percents[3] = {0, 37, 100};
    Ptr<ProgressTimer> horizontal[3], vertical[3];
    for (int i = 0; i < 3; ++i) {
        horizontal[i] = ProgressTimer::create(sprite({0, 0}).get());
        horizontal[i]->setMidpoint({0, 0.5f});
        horizontal[i]->setBarChangeRate({1, 0});
        horizontal[i]->setPercentage(percents[i]);
        horizontal[i]->setPosition(40, 130 - 40 * float(i));
        scene_->addChild(horizontal[i].get());
        vertical[i] = ProgressTimer::create(sprite({0, 0}).get());
        vertical[i]->setMidpoint({0.5f, 0});
        vertical[i]->setBarChangeRate({0, 1});
        vertical[i]->setPercentage(percents[i]);
        vertical[i]->setPosition(120, 130 - 40 * float(i));
        scene_->addChild(vertical[i].get());
    }
    draw();
    // Horizontal bars span x 8–72; 37 % reveals 23.7 pixels from the left.
    EXPECT_EQ(partOf(pixel(40, 30)), Part::Black);  // 0 %
    EXPECT_EQ(partOf(pixel(30, 75)), Part::Red);
    EXPECT_EQ(partOf(pixel(8 + 22, 75)), Part::Red);
    EXPECT_EQ(partOf(pixel(8 + 26, 75)), Part::Black);
    EXPECT_EQ(partOf(pixel(70, 115)), Part::Blue);  // 100 %
    // Vertical bars span y 14–46 (for 130) on screen; 37 % reveals 11.8 pixels from the bottom.
    const int bottom = 160 - 90 + 16;  // the 37 % bar's bottom edge on screen
    EXPECT_EQ(partOf(pixel(140, bottom - 2)), Part::Blue);
    EXPECT_EQ(partOf(pixel(140, bottom - 10)), Part::Blue);
    EXPECT_EQ(partOf(pixel(140, bottom - 14)), Part::Black);
    EXPECT_EQ(partOf(pixel(100, 160 - 130 + 16 - 2)), Part::Black);  // 0 %
    EXPECT_EQ(partOf(pixel(92, 160 - 50 - 13)), Part::White);         // 100 %: the top-left corner shows
    EXPECT_TRUE(matchesReference(draw(), "progress_bars"));
}

TEST_F(Drawing, TiltAboutTheHorizontalAndVerticalAxesInPerspective) {
    auto forward = sprite({80, 115});
    forward->setScale(1.5f);
    forward->setRotation3D({50, 0, 0});
    auto sideways = sprite({80, 40});
    sideways->setScale(1.4f);
    sideways->setRotation3D({0, 50, 0});
    scene_->addChild(forward.get());
    scene_->addChild(sideways.get());
    draw();
    // Tilted about the horizontal axis the picture is a trapezoid: one edge shorter than the other.
    auto widthAt = [&](int y) {
        int n = 0;
        for (int x = 0; x < kSize; ++x) n += partOf(pixel(x, y)) != Part::Black;
        return n;
    };
    const int top = 160 - 115 - 9, bottom = 160 - 115 + 9;
    EXPECT_GT(std::abs(widthAt(top) - widthAt(bottom)), 6);
    EXPECT_TRUE(matchesReference(draw(), "tilt"));
}

TEST_F(Drawing, FadeGoesThroughBlack) {
    scene_->addChild(solid({0, 0}, {160, 160}, {255, 255, 255, 255}).get());
    draw();
    Ptr<Scene> next = Scene::create("Next");
    next->addChild(solid({0, 0}, {160, 160}, {255, 255, 255, 255}).get());
    Director::instance().replaceScene(next.get(), 1.0f);
    draw();  // the fade starts
    for (int i = 0; i < 14; ++i) draw();
    // A quarter through: half way to black.
    EXPECT_NEAR(pixel(80, 80).r, 128, 8);
    for (int i = 0; i < 15; ++i) draw();
    EXPECT_LT(pixel(80, 80).r, 8);
    for (int i = 0; i < 15; ++i) draw();
    EXPECT_NEAR(pixel(80, 80).r, 128, 8);
    for (int i = 0; i < 20; ++i) draw();
    EXPECT_EQ(pixel(80, 80).r, 255);
}

// A popup pushed over a paused scene: only one that lets the scene beneath
// show through has it drawn, dimmed by what the popup lays over it.
TEST_F(Drawing, APushedSceneShowsTheSceneBeneathOnlyWhenItSaysSo) {
    scene_->addChild(solid({0, 0}, {160, 160}, {220, 30, 30, 255}).get());
    draw();
    for (bool through : {false, true}) {
        Ptr<Scene> popup = Scene::create("Popup");
        popup->setShowsSceneBeneath(through);
        popup->addChild(solid({0, 0}, {160, 160}, {0, 0, 0, 128}).get());
        Director::instance().pushScene(popup.get());
        draw();
        const SDL_Color c = pixel(80, 80);
        if (through) {
            EXPECT_NEAR(c.r, 220 * 127 / 255, 4);
        } else {
            EXPECT_EQ(c.r, 0);
        }
        Director::instance().popScene();
        draw();
    }
}

}  // namespace
