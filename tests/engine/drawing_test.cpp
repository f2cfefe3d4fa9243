// What a frame shows, seen through a renderer that writes down its quads and
// clips: draw order, visibility, solid rectangles and clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "test_support.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

// Builds small scenes, steps a frame and reads what the recording renderer was given: quads with
// their corners, colours and image names, and clip rectangles. The recording covers the latest
// frame only, so a test changes a node, steps again and compares. World positions run up from the
// bottom while recorded ones are screen pixels running down from the top, hence the 1024 - y in
// the expected values. The constructor writes the images first, since the sprites are created from
// them.
class Drawing : public enginetest::DrawingTest {
protected:
    Drawing() {
        for (const char* name : {"parent.png", "behind.png", "front.png"}) assets.addPng(name, 10, 10);
    }
    enginetest::AssetRoot assets;
};

TEST_F(Drawing, NegativeZDrawsBehindTheParentAndZCanChange) {
    Sprite* parent = add(Sprite::create("parent.png"));
    Ptr<Sprite> behind = Sprite::create("behind.png");
    Ptr<Sprite> front = Sprite::create("front.png");
    // The front child is added first on purpose, so that the order drawn can come only from z and
    // not from the order of adding.
    parent->addChild(front.get(), 1);
    parent->addChild(behind.get(), -1);
    runtime.step();
    EXPECT_EQ(drawn.images(), (Names{"behind.png", "parent.png", "front.png"}));
    // 2 is above the 1 of the front child, so the node moves from before its parent to last. The
    // next frame must already use the new order.
    behind->setLocalZOrder(2);
    runtime.step();
    EXPECT_EQ(drawn.images(), (Names{"parent.png", "front.png", "behind.png"}));
}

TEST_F(Drawing, HiddenNodeHidesItsChildrenAndClearSpritesAreSkipped) {
    Sprite* parent = add(Sprite::create("parent.png"));
    parent->addChild(Sprite::create("front.png").get());
    Sprite* clear = add(Sprite::create("behind.png"));
    // Opacity 0 leaves the sprite out of the frame altogether instead of sending an invisible
    // quad.
    clear->setOpacity(0);
    runtime.step();
    EXPECT_EQ(drawn.images(), (Names{"parent.png", "front.png"}));
    // The child's own visible flag is untouched: hiding the parent is enough to drop the whole
    // branch.
    parent->setVisible(false);
    runtime.step();
    EXPECT_TRUE(drawn.images().empty());
}

// The image is 10 by 10, so scale 3 makes it 30 by 30. It is anchored at its middle, which puts
// the edges 15 from (100, 200): x from 85 to 115 and y from 185 to 215.
TEST_F(Drawing, SpriteCornersFollowPositionScaleAndAnchor) {
    Sprite* s = add(Sprite::create("parent.png"));
    s->setPosition(100, 200);
    s->setScale(3);
    runtime.step();
    ASSERT_EQ(drawn.quads.size(), 1u);
    const auto& q = drawn.quads[0];
    // Bottom-left and top-right corners in screen pixels (y down from the top of a 1024 high screen).
    EXPECT_FLOAT_EQ(q.corners[0].x, 85);
    EXPECT_FLOAT_EQ(q.corners[0].y, 1024 - 185);
    EXPECT_FLOAT_EQ(q.corners[2].x, 115);
    EXPECT_FLOAT_EQ(q.corners[2].y, 1024 - 215);
}

// Opacity goes into the alpha of the corner colour alone. The red, green and blue values arrive as
// set and are not multiplied by it.
TEST_F(Drawing, OpacityTintsTheQuad) {
    Sprite* s = add(Sprite::create("parent.png"));
    s->setOpacity(252);
    s->setColor({10, 20, 30});
    runtime.step();
    ASSERT_EQ(drawn.quads.size(), 1u);
    const Color4B c = drawn.quads[0].corners[0].color;
    EXPECT_EQ(c, (Color4B{10, 20, 30, 252}));
}

TEST_F(Drawing, DrawNodeFillsItsRectangles) {
    Ptr<DrawNode> d = DrawNode::create();
    // The two points are opposite corners in any order: here the larger one comes first and the
    // rectangle still starts at (10, 20).
    d->drawSolidRect({30, 40}, {10, 20}, {255, 0, 0, 200});
    d->drawSolidRect({50, 50}, {60, 70}, {0, 255, 0, 255});
    // The extent spans both rectangles, with its left edge from the first and its top from the
    // second.
    EXPECT_NEAR(d->extent().minX(), 10, 1e-4);
    EXPECT_NEAR(d->extent().maxY(), 70, 1e-4);
    scene->addChild(d.get());
    runtime.step();
    ASSERT_EQ(drawn.quads.size(), 2u);
    EXPECT_EQ(drawn.quads[0].texture, "");
    EXPECT_FLOAT_EQ(drawn.quads[0].corners[0].x, 10);
    EXPECT_FLOAT_EQ(drawn.quads[0].corners[0].y, 1024 - 20);
    EXPECT_EQ(drawn.quads[0].corners[0].color, (Color4B{255, 0, 0, 200}));
    d->clear();
    runtime.step();
    EXPECT_TRUE(drawn.quads.empty());
}

// The stencil's rectangle is placed by its own position and then by the clipping node's: 100 + 10
// = 110 across, and its top at 200 + 20 + 50 = 270. It moves 50 in 30 frames, so the clip must be
// worked out anew each frame.
TEST_F(Drawing, ClippingFollowsAStencilThatMoves) {
    Ptr<DrawNode> stencil = DrawNode::create();
    stencil->drawSolidRect({0, 0}, {100, 50}, {255, 255, 255, 255});
    stencil->setPosition(10, 20);
    Ptr<ClippingNode> clip = ClippingNode::create(stencil.get());
    clip->setPosition(100, 200);
    clip->addChild(Sprite::create("front.png").get());
    scene->addChild(clip.get());
    // The stencil is handed over at creation and not added as a child, yet its actions have to run
    // for the clip to move.
    stencil->runAction(moveBy(0.5, {50, 0}));
    runtime.step();
    ASSERT_EQ(drawn.clips.size(), 1u);
    EXPECT_NEAR(drawn.clips[0].minX(), 110 + 50.0 / 30, 1e-3);
    EXPECT_NEAR(drawn.clips[0].minY(), 1024 - 270, 1e-3);
    EXPECT_NEAR(drawn.clips[0].size.width, 100, 1e-3);
    EXPECT_NEAR(drawn.clips[0].size.height, 50, 1e-3);
    EXPECT_EQ(drawn.images(), Names{"front.png"});
    runtime.step(29);
    EXPECT_NEAR(drawn.clips[0].minX(), 160, 1e-3);
    // The stencil itself is never drawn.
    EXPECT_EQ(drawn.quads.size(), 1u);
}

TEST_F(Drawing, ClippingWithAnEmptyStencilShowsNothing) {
    // A DrawNode without rectangles covers no area, and that means nothing shows, not that
    // clipping is switched off.
    Ptr<ClippingNode> clip = ClippingNode::create(DrawNode::create().get());
    clip->addChild(Sprite::create("front.png").get());
    scene->addChild(clip.get());
    runtime.step();
    EXPECT_TRUE(drawn.images().empty());
}

// The sprite is 100 wide, and turned 60 degrees about the upright axis it shows 100 * cos(60°) =
// 50. The tolerance of 5 leaves room for perspective.
TEST_F(Drawing, TiltNarrowsTheDrawnImage) {
    Sprite* s = add(Sprite::create("parent.png"));
    s->setPosition(384, 512);
    s->setScale(10);
    s->setRotation3D({0, 60, 0});
    runtime.step();
    ASSERT_EQ(drawn.quads.size(), 1u);
    const auto& q = drawn.quads[0];
    // With perspective the near edge is taller than the far one, but the width is about halved.
    const float width = std::max(q.corners[1].x, q.corners[2].x) - std::min(q.corners[0].x, q.corners[3].x);
    EXPECT_NEAR(width, 50, 5);
    // Compares the heights of the right and left edges. They would be equal in a flat projection.
    EXPECT_NE(q.corners[1].y - q.corners[2].y, q.corners[0].y - q.corners[3].y);
}

}  // namespace
