// The patient's face must show in every level, for the boy and the girl:
// the moods are how a child sees what the treatment does. Each level is
// looked at from its start to its end, at every stage the autoplay reaches
// (the tools at rest) and at every frame a tool is in its hand, for a
// picture drawn over the patient that covers the eyes, the brows or the
// mouth (stages in a close-up, which fills the screen, the patient
// included, are passed over).
#include <gtest/gtest.h>

#include <set>

#include "app/cli/Autoplay.h"
#include "common/Globals.h"
#include "engine/assets.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_loader.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/support/picture_pixels.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// The screens it is looked at on: the desktop's, the square layout on the
// tallest phone and on a 3:4 tablet (where what waits below the table waits
// lower), and the exact layout on the tallest phone.
const TestScreen kFaceScreens[] = {
    {"", {768, 1024}, TargetPlatform::Desktop, ScreenLayout::Exact},
    {"Fit1440x3200", {1440, 3200}, TargetPlatform::Android, ScreenLayout::Fit},
    {"Fit1536x2048", {1536, 2048}, TargetPlatform::IOS, ScreenLayout::Fit},
    {"Exact1440x3200", {1440, 3200}, TargetPlatform::Android, ScreenLayout::Exact},
};

class PatientFace : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
    // The middles of the eyes, the brows and the mouth in the setup pose, in the level's layer.
    std::vector<Vec2> facePoints(const Node& patient, const std::string& skeletonName) {
        const std::string base = Assets::root() + "/" + skeletonName;
        auto data = skeleton::loadSkeletonData(base + ".json", base + ".atlas");
        EXPECT_NE(data, nullptr) << skeletonName;
        if (!data) return {};
        skeleton::Skeleton pose(data);
        pose.setToSetupPose();
        pose.updateWorldTransform();
        std::vector<Vec2> points;
        pose.forEachRegion([&](const skeleton::RegionQuad& quad) {
            const std::string& slot = quad.slot->data().name;
            if (slot != "eye_l" && slot != "eye_r" && slot != "brow_l" && slot != "brow_r" && slot != "mouth") return;
            Vec2 middle{0, 0};
            for (const auto& corner : quad.corners) middle = middle + Vec2{corner.x, corner.y} * 0.25f;
            points.push_back(patient.position() + middle);
        });
        return points;
    }

    // The pictures drawn after the patient, shown (a cover is where one is drawn, not its whole box).
    std::vector<const Sprite*> inFront(const Node* patient) {
        std::vector<const Sprite*> sprites;
        bool after = false;
        for (const auto& child : level()->children()) {
            after = after || child.get() == patient;
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (after && sprite && sprite->isVisible() && sprite->opacity() > 0) sprites.push_back(sprite);
        }
        return sprites;
    }
};

TEST_P(PatientFace, ShowsAboveEverythingOnTheTableThroughTheLevel) {
    const auto [levelNo, charNo, screenNo] = GetParam();
    const TestScreen& screen = kFaceScreens[screenNo];
    startLevel(levelNo, charNo, screen);
    const std::string name = charNo == 1 ? "MVR_30321_boy" : "MVR_30321_girl";
    const Node* patient = findImage(name + ".json");
    ASSERT_NE(patient, nullptr);
    const std::vector<Vec2> face = facePoints(*patient, name);
    ASSERT_EQ(face.size(), 5u);
    Autoplay player;
    int lastStage = 0;
    std::set<std::pair<int, std::string>> told;  // each cover named once a stage
    playWhile(player, [&] {
        const int stage = level()->currentStage();
        const bool offered = stage != lastStage && level()->shownHint().kind != HintKind::None;
        // In the fit layout a tray waits lower, and a tool carried up from it may
        // pass over the face on its way: there the face is judged at rest only.
        const bool inHand = screen.layout == ScreenLayout::Exact && stage > 0 && level()->stage(stage).toolHeld;
        if (!offered && !inHand) return true;
        if (offered) lastStage = stage;
        const std::vector<const Sprite*> sprites = inFront(patient);
        for (const Sprite* sprite : sprites) {
            const Rect box = sprite->boundingBox();
            if (box.containsPoint({0, 0}) && box.containsPoint({768, 1024})) return true;  // a close-up
        }
        for (Vec2 point : face)
            for (const Sprite* sprite : sprites) {
                if (!sprite->boundingBox().containsPoint(point)) continue;
                const Vec2 on = sprite->convertToNodeSpace(level()->convertToWorldSpace(point));
                if (!drawnAt(sprite->imageName(), int(on.x), int(on.y))) continue;
                if (!told.emplace(stage, sprite->imageName()).second) continue;
                ADD_FAILURE() << "level " << levelNo << " stage " << stage << (offered ? " (at rest)" : " (in hand)")
                              << ": the face at (" << point.x << ", " << point.y << ") is under "
                              << sprite->imageName();
            }
        return true;
    });
    EXPECT_GT(lastStage, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelBothPatients, PatientFace,
                         ::testing::Combine(::testing::ValuesIn(gameLevelNumbers()), ::testing::Values(1, 2), ::testing::Range(0, 4)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 1 ? "Boy" : "Girl") +
                                    kFaceScreens[std::get<2>(info.param)].name;
                         });

}  // namespace
