// Posing: world transforms down the bone chain, each timeline kind and curve,
// and the regions handed to the renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "tests/skeleton/test_skeleton.h"

namespace engine::skeleton {
namespace {

// Applies the bone's world matrix: (a, c) is where its x axis points, (b, d) its y axis, and
// worldX and worldY its origin.
Vec2 toWorld(const Bone& bone, Vec2 p) {
    return {bone.a * p.x + bone.b * p.y + bone.worldX, bone.c * p.x + bone.d * p.y + bone.worldY};
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class PoseTest : public ::testing::Test {
protected:
    // Only the bones are reset, so slot colours and attachments carry over from an earlier call in
    // the same test. The world transforms have to be computed last, from the pose that apply
    // leaves behind. The assertion leaves this helper only, not the test that called it.
    void poseAt(const char* animation, float time) {
        skeleton.setBonesToSetupPose();
        const Animation* found = data->findAnimation(animation);
        ASSERT_NE(found, nullptr);
        found->apply(time, skeleton);
        skeleton.updateWorldTransform();
    }

    // Members are initialised in this order, and each needs the one before: the skeleton is built
    // from the data, and the references point into the skeleton.
    std::shared_ptr<const SkeletonData> data = test::loadTestSkeleton();
    Skeleton skeleton{data};
    Bone& body = *skeleton.findBone("body");
    Bone& arm = *skeleton.findBone("arm");
};

// No update is called here, so a newly built skeleton must already have its world transforms. The
// body's y axis points to world -x, which takes the arm's (0, 1) from x = 10 to 9.
TEST_F(PoseTest, SetupPoseFollowsTheParentChain) {
    // body: at (10, 20) turned a quarter; arm: 100 along the body's x axis, stretched twice along its own.
    expectNear(toWorld(body, {0, 0}), {10, 20});
    expectNear(toWorld(body, {1, 0}), {10, 21});
    expectNear(toWorld(arm, {0, 0}), {10, 120});
    expectNear(toWorld(arm, {1, 0}), {10, 122});
    expectNear(toWorld(arm, {0, 1}), {9, 120});
    EXPECT_EQ(skeleton.findBone("nobody"), nullptr);
}

struct WaveCase {
    float time;
    float armRotation, armScaleX, armScaleY, bodyX, bodyY;
};

// Translation adds to the setup value and scale multiplies it. At 0.5 s the body has made a
// quarter of its (10, -20) move, giving (12.5, 15). The time of 9 s lies past the end and holds
// the last pose, since apply does not loop by itself here.
TEST_F(PoseTest, RotateTranslateAndScaleInterpolateFromTheSetupPose) {
    const WaveCase cases[] = {
        {0.0f, 0, 2, 1, 10, 20},        {0.5f, 45, 4, 0.75f, 12.5f, 15}, {1.0f, 90, 6, 0.5f, 15, 10},
        {1.5f, 90, 6, 0.5f, 17.5f, 5},  {2.0f, 90, 6, 0.5f, 20, 0},      {9.0f, 90, 6, 0.5f, 20, 0},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.time);
        poseAt("wave", c.time);
        EXPECT_NEAR(arm.rotation, c.armRotation, 1e-4f);
        EXPECT_NEAR(arm.scaleX, c.armScaleX, 1e-4f);
        EXPECT_NEAR(arm.scaleY, c.armScaleY, 1e-4f);
        EXPECT_NEAR(body.x, c.bodyX, 1e-4f);
        EXPECT_NEAR(body.y, c.bodyY, 1e-4f);
    }
    poseAt("wave", 1.0f);
    // The arm turned 90 more degrees and is 6 times as long along its x axis.
    expectNear(toWorld(arm, {1, 0}), {15 - 6, 10 + 100});
}

// The angle runs on to 360 and is not wrapped back to 0, so code that compares rotations must
// allow for values outside one turn.
TEST_F(PoseTest, RotationBetweenKeysTakesTheShortWay) {
    poseAt("turn", 0.25f);
    EXPECT_NEAR(arm.rotation, 355, 1e-3f);
    poseAt("turn", 0.5f);
    EXPECT_NEAR(arm.rotation, 360, 1e-3f);
}

// The new value counts from the key's own time onwards: 0.999 s still gives 0 and 1.0 s gives 45.
TEST_F(PoseTest, SteppedKeyHoldsUntilTheNextKey) {
    poseAt("step", 0.5f);
    EXPECT_FLOAT_EQ(arm.rotation, 0);
    poseAt("step", 0.999f);
    EXPECT_FLOAT_EQ(arm.rotation, 0);
    poseAt("step", 1.0f);
    EXPECT_FLOAT_EQ(arm.rotation, 45);
}

TEST_F(PoseTest, BezierCurveInBothNotations) {
    // Curve (0.5, 0) (0.5, 1): at parameter 1/2 it passes (0.5, 0.5), at 1/4 (0.296875, 0.15625).
    for (const char* animation : {"ease", "ease_38"}) {
        SCOPED_TRACE(animation);
        poseAt(animation, 0.5f);
        EXPECT_NEAR(arm.rotation, 50, 1e-3f);
        poseAt(animation, 0.296875f);
        // The wider tolerance leaves room for a curve that is evaluated approximately, yet still
        // tells it from a straight line, which would give about 29.7.
        EXPECT_NEAR(arm.rotation, 15.625f, 0.5f);
        poseAt(animation, 1.0f);
        EXPECT_NEAR(arm.rotation, 100, 1e-3f);
    }
}

// Colours blend between keys while attachments switch only at a key, so at 0.25 s the red has
// fallen to 0.75 but the eyes are still open. An attachment key can also clear the slot, which
// leaves a null attachment at 1 s.
TEST_F(PoseTest, ColourAndAttachmentTimelines) {
    Slot& eyes = *skeleton.findSlot("eyes");
    Slot& sleeve = *skeleton.findSlot("L_slive");
    poseAt("blink", 0.25f);
    EXPECT_EQ(eyes.attachment()->name, "eyes_open");
    EXPECT_NEAR(sleeve.color().r, 0.75f, 1e-5f);
    EXPECT_NEAR(sleeve.color().g, 0, 1e-5f);
    EXPECT_NEAR(sleeve.color().b, 0.25f, 1e-5f);
    EXPECT_NEAR(sleeve.color().a, 128 / 255.0f + (1 - 128 / 255.0f) * 0.25f, 1e-5f);
    poseAt("blink", 0.5f);
    EXPECT_EQ(eyes.attachment()->name, "eyes_closed");
    poseAt("blink", 1.0f);
    EXPECT_EQ(eyes.attachment(), nullptr);
    EXPECT_FLOAT_EQ(sleeve.color().b, 1);

    // Unlike the bone reset in poseAt, this also restores colours and attachments.
    skeleton.setToSetupPose();
    EXPECT_EQ(eyes.attachment()->name, "eyes_open");
    EXPECT_FLOAT_EQ(sleeve.color().r, 1);
    EXPECT_EQ(skeleton.findSlot("nobody"), nullptr);
}

TEST_F(PoseTest, RegionsWalkInDrawOrderWithCornersUvsAndColour) {
    skeleton.findSlot("L_slive")->setColor({1, 0.5f, 0.25f, 0.5f});
    std::vector<RegionQuad> quads;
    skeleton.forEachRegion([&](const RegionQuad& quad) { quads.push_back(quad); });
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].slot->data().name, "torso");
    EXPECT_EQ(quads[1].slot->data().name, "L_slive");
    EXPECT_EQ(quads[2].slot->data().name, "eyes");
    EXPECT_EQ(quads[1].page, 0);
    EXPECT_EQ(quads[1].pageImage, "body.png");
    EXPECT_FLOAT_EQ(quads[1].color.g, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);

    // The sleeve is 40 x 20, centred 20 along the arm: bottom-left, top-left, top-right, bottom-right.
    expectNear(quads[1].corners[0], {20, 120});
    expectNear(quads[1].corners[1], {0, 120});
    expectNear(quads[1].corners[2], {0, 200});
    expectNear(quads[1].corners[3], {20, 200});

    // The torso sits upright on its page: v grows downwards from the page's top.
    expectNear(quads[0].uvs[0], {0, 32 / 128.0f});
    expectNear(quads[0].uvs[1], {0, 0});
    expectNear(quads[0].uvs[2], {64 / 256.0f, 0});
    expectNear(quads[0].uvs[3], {64 / 256.0f, 32 / 128.0f});
    // The arm is stored turned a quarter counter-clockwise in a 20 x 40 footprint
    // at (64, 0): the image's top-left corner is the footprint's bottom-left.
    const float u = 64 / 256.0f, u2 = 84 / 256.0f, v2 = 40 / 128.0f;
    expectNear(quads[1].uvs[0], {u2, v2});
    expectNear(quads[1].uvs[1], {u, v2});
    expectNear(quads[1].uvs[2], {u, 0});
    expectNear(quads[1].uvs[3], {u2, 0});
}

// The torso, 64 by 32 and turned a quarter around (10, 20), sets three sides: 10 ± 16 gives -6 and
// 26, and 20 - 32 gives -12. The sleeve's far end sets the top at 200.
TEST_F(PoseTest, BoundsCoverEveryRegionShown) {
    const Bounds box = skeleton.bounds();
    EXPECT_NEAR(box.minX, -6, 1e-4f);
    EXPECT_NEAR(box.minY, -12, 1e-4f);
    EXPECT_NEAR(box.maxX, 26, 1e-4f);
    EXPECT_NEAR(box.maxY, 200, 1e-4f);
    EXPECT_NEAR(box.width(), 32, 1e-4f);
    // The width and height in the data come from the file and are independent of the box measured
    // above, which is only 32 wide.
    EXPECT_FLOAT_EQ(data->width, 200);
    EXPECT_FLOAT_EQ(data->height, 300);
}

// The only slot has no attachment, so no corner is ever added to the box. The result must then be
// zeros and not the starting values of a minimum and maximum search.
TEST(Bounds, AreZeroWhenNothingIsShown) {
    const auto data = loadSkeletonDataFromText(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}]})",
                                               "p.png\nsize: 4,4\n", 1, "empty");
    ASSERT_NE(data, nullptr);
    const Bounds box = Skeleton(data).bounds();
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.maxX, 0);
    EXPECT_EQ(box.minY, 0);
    EXPECT_EQ(box.maxY, 0);
}

}  // namespace
}  // namespace engine::skeleton
