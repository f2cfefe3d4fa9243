// The patient's arms stay on the screen through every mood: each animation
// of both skeletons, posed from start to end where the levels stand them,
// keeps the arms, sleeves and hands (raised for joy, or moved crying)
// between the screen's left and right edges.
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_loader.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

struct Placement {
    const char* skeleton;
    Vec2 at;  // in the level's layer
};

// Levels 1, 3, 5, 6, then levels 2 and 4 (Part of the treatment frame's table).
const Placement kPlacements[] = {
    {"MVR_30321_boy", {590, 25}},
    {"MVR_30321_girl", {590, -50}},
    {"MVR_30321_boy", {505, 135}},
    {"MVR_30321_girl", {543, 8}},
};

class PatientOnScreen : public GameFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(PatientOnScreen, EveryMoodKeepsThePatientBetweenTheEdges) {
    boot();
    const Placement placement = GetParam();
    const std::string base = Assets::root() + "/" + placement.skeleton;
    auto data = skeleton::loadSkeletonData(base + ".json", base + ".atlas");
    ASSERT_NE(data, nullptr);
    skeleton::Skeleton pose(data);
    for (const auto& animation : data->animations)
        for (int step = 0; step <= 60; ++step) {
            const float t = animation.duration * float(step) / 60;
            pose.setToSetupPose();
            animation.apply(t, pose);
            pose.updateWorldTransform();
            float left = 1e9f, right = -1e9f;
            std::string_view leftSlot, rightSlot;
            pose.forEachRegion([&](const skeleton::RegionQuad& quad) {
                const std::string_view slot = quad.slot->data().name;
                if (quad.color.a <= 0 || (slot.find("arm") == slot.npos && slot.find("hand") == slot.npos &&
                                          slot.find("slive") == slot.npos))
                    return;
                for (const auto& corner : quad.corners) {
                    const float x = placement.at.x + corner.x;
                    if (x < left) left = x, leftSlot = quad.slot->data().name;
                    if (x > right) right = x, rightSlot = quad.slot->data().name;
                }
            });
            EXPECT_GE(left, 0) << placement.skeleton << " " << animation.name << " at " << t << " s: " << leftSlot;
            EXPECT_LE(right, 768) << placement.skeleton << " " << animation.name << " at " << t << " s: "
                                  << rightSlot;
        }
}

INSTANTIATE_TEST_SUITE_P(WhereTheLevelsStandThem, PatientOnScreen, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             return std::string(info.index % 2 ? "Girl" : "Boy") +
                                    (info.index < 2 ? "BesideTheTable" : "BehindTheHand");
                         });

}  // namespace
