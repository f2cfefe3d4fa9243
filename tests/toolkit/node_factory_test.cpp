/*
 * Checks the toolkit calls that build sprites, progress bars and skeletons and attach them to a
 * parent. Tables pair each overload with the state its node should have, and one loop runs the
 * same checks on every row, so a new overload needs only a new row. The nodes are read straight
 * after creation, mostly without running a frame. Image sizes come from the generated assets, so
 * some tests first make sure that an image really loaded.
 */
#include <functional>

#include "engine/progress_timer.h"
#include "tests/toolkit/toolkit_fixture.h"

using namespace engine;

namespace {

class NodeFactory : public Toolkit {};

constexpr const char* kImage = "MVR_010421LoadingPlayBtn.png";

}  // namespace

TEST_F(NodeFactory, GetCenterIsHalfTheContentSizeWhateverTheScale) {
    Sprite* node = gen().GetSprite(parent(), 2.0f);
    node->setContentSize({200, 100});
    // At scale 2 the node appears 400 by 200, yet the centre is (100, 50): the result is in the
    // node's own space, where its children are placed.
    const Vec2 c = gen().GetCenter(node);
    EXPECT_EQ(c.x, 100.0f);
    EXPECT_EQ(c.y, 50.0f);
}

TEST_F(NodeFactory, GetCenterOfAnImageIsTheMiddleOfItsPixels) {
    Sprite* image = gen().GetSprite(parent(), 3.0f, kImage, {10, 10});
    const Size s = image->contentSize();
    // Without an image the size would be 0 and the checks below would pass as 0 == 0, proving
    // nothing.
    ASSERT_GT(s.width, 0) << "the generated assets are missing";
    const Vec2 c = gen().GetCenter(image);
    EXPECT_EQ(c.x, s.width / 2);
    EXPECT_EQ(c.y, s.height / 2);
}

// One overload and what its sprite should look like. Fields for arguments the overload doesn't
// take hold the expected defaults: z 0, scale 1, opacity 255. An empty image stands for a sprite
// made without one.
struct SpriteForm {
    const char* form;
    std::function<Sprite*(GeneratorClass2&, Node*)> make;
    std::string image;
    int z;
    float scale;
    Vec2 position;
    int opacity;
};

TEST_F(NodeFactory, EveryGetSpriteFormAttachesScalesPlacesAndFades) {
    // The default position depends on the overload: with an image but no position the sprite is
    // parked at kParked, while without an image it stays at (0, 0).
    const SpriteForm forms[] = {
        {"(parent, scale, image, position)",
         [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 1.5f, kImage, {10, 20}); }, kImage, 0, 1.5f,
         {10, 20}, 255},
        {"(parent, scale, image, position, z)",
         [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 0.5f, kImage, {30, 40}, 7); }, kImage, 7, 0.5f,
         {30, 40}, 255},
        {"(parent, scale, image, position, z, opacity)",
         [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 1.0f, kImage, {50, 60}, -2, 0); }, kImage, -2, 1.0f,
         {50, 60}, 0},
        {"(parent, scale, image)", [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 2.0f, kImage); }, kImage,
         0, 2.0f, kParked, 255},
        {"(parent, image)", [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, std::string(kImage)); }, kImage,
         0, 1.0f, kParked, 255},
        {"(parent, scale)", [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 0.25f); }, "", 0, 0.25f, {0, 0},
         255},
        {"(parent)", [](GeneratorClass2& g, Node* p) { return g.GetSprite(p); }, "", 0, 1.0f, {0, 0}, 255},
        {"(parent, scale, position, z)",
         [](GeneratorClass2& g, Node* p) { return g.GetSprite(p, 3.0f, Vec2{70, 80}, 4); }, "", 4, 3.0f, {70, 80},
         255},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        Sprite* s = f.make(gen(), parent());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->parent(), parent());
        EXPECT_EQ(s->imageName(), f.image);
        EXPECT_EQ(s->localZOrder(), f.z);
        EXPECT_EQ(s->scaleX(), f.scale);
        EXPECT_EQ(s->scaleY(), f.scale);
        EXPECT_EQ(s->position().x, f.position.x);
        EXPECT_EQ(s->position().y, f.position.y);
        EXPECT_EQ(s->opacity(), f.opacity);
        EXPECT_EQ(s->anchorPoint().x, 0.5f);
        EXPECT_EQ(s->anchorPoint().y, 0.5f);
    }
}

TEST_F(NodeFactory, AnOpacityIsKeptAsTheExactByte) {
    // Values next to both ends are included because a conversion through a percentage or a
    // fraction could shift them by one; 254 must not come back as 253 or 255.
    for (int opacity : {0, 1, 253, 254, 255})
        EXPECT_EQ(gen().GetSprite(parent(), 1.0f, kImage, {0, 0}, 0, opacity)->opacity(), opacity);
}

// The geometry that makes a bar fill in its direction. midpoint is the fixed edge and rate the
// axis that grows: (0, 0.5) with (1, 0) fills from the left, (0.5, 0) with (0, 1) from the bottom.
// framed tells whether a frame child is expected.
struct BarForm {
    const char* form;
    std::function<ProgressTimer*(GeneratorClass2&, Node*)> make;
    Vec2 midpoint, rate;
    bool framed;
};

constexpr const char* kFrame = "MVR_010421LoadingProgressB.png";
constexpr const char* kFill = "MVR_010421LoadingProgressF.png";

TEST_F(NodeFactory, ProgressBarsFillFromTheirEdgeBehindAFrameAndStartEmpty) {
    const BarForm forms[] = {
        {"horizontal with frame",
         [](GeneratorClass2& g, Node* p) { return g.GetHorizontalProgress(p, 1.5f, kFrame, kFill, {384, 275}); },
         {0, 0.5f}, {1, 0}, true},
        {"vertical with frame",
         [](GeneratorClass2& g, Node* p) { return g.GetVerticalProgress(p, 1.5f, kFrame, kFill, {384, 275}); },
         {0.5f, 0}, {0, 1}, true},
        {"horizontal",
         [](GeneratorClass2& g, Node* p) { return g.GetHorizontalProgress(p, 1.5f, std::string(kFill), {384, 275}); },
         {0, 0.5f}, {1, 0}, false},
        {"vertical",
         [](GeneratorClass2& g, Node* p) { return g.GetVerticalProgress(p, 1.5f, std::string(kFill), {384, 275}); },
         {0.5f, 0}, {0, 1}, false},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        ProgressTimer* bar = f.make(gen(), parent());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->parent(), parent());
        EXPECT_EQ(bar->localZOrder(), 0);
        EXPECT_EQ(bar->scale(), 1.5f);
        EXPECT_EQ(bar->position().x, 384.0f);
        EXPECT_EQ(bar->position().y, 275.0f);
        // The bar's own image is the fill, not the frame, although the framed overloads take the
        // frame first; swapped arguments would show here.
        EXPECT_EQ(bar->imageName(), kFill);
        EXPECT_EQ(bar->midpoint().x, f.midpoint.x);
        EXPECT_EQ(bar->midpoint().y, f.midpoint.y);
        EXPECT_EQ(bar->barChangeRate().x, f.rate.x);
        EXPECT_EQ(bar->barChangeRate().y, f.rate.y);

        const Size s = bar->contentSize();
        ASSERT_GT(s.width, 0) << "the generated assets are missing";
        // 0 % shows nothing; 100 % the whole fill image.
        EXPECT_EQ(bar->percentage(), 0.0f);
        const Rect empty = bar->visibleRect();
        // Uses the area because an empty bar may keep one side: a horizontal one can have no width
        // but its full height.
        EXPECT_EQ(empty.size.width * empty.size.height, 0.0f);
        bar->setPercentage(100);
        const Rect full = bar->visibleRect();
        EXPECT_EQ(full.size.width, s.width);
        EXPECT_EQ(full.size.height, s.height);

        ASSERT_EQ(bar->children().size(), f.framed ? 1u : 0u);
        if (f.framed) {
            // The frame is a child of the bar, so it shares the bar's scale of 1.5 and its centre
            // is half the unscaled content size. Its z of -1 draws it behind the fill, which would
            // otherwise be covered.
            Node* frame = bar->children().front().get();
            EXPECT_EQ(frame->imageName(), kFrame);
            EXPECT_EQ(frame->localZOrder(), -1);
            EXPECT_EQ(frame->position().x, s.width / 2);
            EXPECT_EQ(frame->position().y, s.height / 2);
            EXPECT_EQ(frame->opacity(), 255);
            EXPECT_TRUE(frame->isVisible());
        }
    }
}

TEST_F(NodeFactory, ASkeletonPlaysItsAnimationLoopingOnTrackOne) {
    SkeletonAnimation* doctor = gen().GetSpineAnimation(parent(), 0.5f, "MVR_30321_main", {384, 300}, "Idle_happy");
    ASSERT_NE(doctor, nullptr);
    EXPECT_EQ(doctor->parent(), parent());
    EXPECT_EQ(doctor->scale(), 0.5f);
    EXPECT_EQ(doctor->position().x, 384.0f);
    EXPECT_EQ(doctor->position().y, 300.0f);
    // Track 0 stays empty and the animation runs on track 1. Code that wants to replace it must
    // use track 1 too.
    EXPECT_EQ(doctor->current(0), nullptr);
    const auto* playing = doctor->current(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animation().name, "Idle_happy");
    EXPECT_TRUE(playing->loop());
    // A caller's animation on track 1 takes its place.
    doctor->setAnimation(1, "Pain_1", false);
    EXPECT_EQ(doctor->current(1)->animation().name, "Pain_1");
}

TEST_F(NodeFactory, AMissingImageGivesAnEmptyNodeNotACrash) {
    Sprite* s = gen().GetSprite(parent(), 1.0f, "no such image.png", {1, 2});
    // Callers get a usable node of size 0 rather than null, so the result alone doesn't tell them
    // that the image is missing.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize().width, 0.0f);
    // Runs two frames with the empty sprite in the scene, so that handling it there is covered as
    // well as creating it.
    frames(2);
}
