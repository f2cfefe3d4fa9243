// The X-ray shows the body it is held over. The scanner's picture frames
// the window the bones are clipped to: wherever the child slides the
// scanner, the bones show on its glass and nowhere beside it (the window is
// measured where the scan stage puts it for a touch, in the scanner
// picture's own space: clear glass inside, the drawn rim just outside it on
// every side). And the bones lie inside the drawn hand or arm, for each
// patient, as the level places both.
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "tests/levels/picture_alpha.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

constexpr const char* kScanner = "MVR_010421_V2XrayU.png";

ClippingNode* clipOf(Node* scene) {
    for (const Ptr<Node>& child : scene->children())
        if (auto* clip = dynamic_cast<ClippingNode*>(child.get()); clip && clip->stencil()) return clip;
    return nullptr;
}

class XrayWindow : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(XrayWindow, TheScannersRimFramesTheClipWindow) {
    startLevel(GetParam());
    TreatmentScene* scene = level();
    const Stage* scan = nullptr;
    for (int n = 1; n <= scene->stageCount(); ++n)
        if (scene->stage(n).tool && scene->stage(n).tool->imageName() == kScanner) scan = &scene->stage(n);
    ASSERT_NE(scan, nullptr);
    ClippingNode* clip = clipOf(scene);
    ASSERT_NE(clip, nullptr);

    // The scanner held at a touch away from the break, and the window moved there by the stage.
    const Vec2 touch{300, 450};
    scan->tool->setPosition(touch);
    // The handler is given its own row, as the frame gives it.
    scan->work(const_cast<Stage&>(*scan), touch);
    DrawNode* window = clip->stencil();
    const Rect r = window->extent();
    auto inScanner = [&](Vec2 local) {
        return scan->tool->convertToNodeSpace(clip->convertToWorldSpace(window->position() + local));
    };
    const Vec2 low = inScanner(r.origin), high = inScanner({r.maxX(), r.maxY()});

    const Alpha alpha(kScanner);
    ASSERT_GT(alpha.width(), 0);
    constexpr float kRim = 5;
    ASSERT_GE(low.x, kRim);
    ASSERT_GE(low.y, kRim);
    ASSERT_LE(high.x, alpha.width() - kRim);
    ASSERT_LE(high.y, alpha.height() - kRim);
    // The rim: opaque just outside every side of the window.
    for (float x = low.x; x <= high.x; x += 4) {
        EXPECT_GT(alpha.at(x, low.y - kRim), 200) << "below the window at x " << x;
        EXPECT_GT(alpha.at(x, high.y + kRim), 200) << "above the window at x " << x;
    }
    for (float y = low.y; y <= high.y; y += 4) {
        EXPECT_GT(alpha.at(low.x - kRim, y), 200) << "left of the window at y " << y;
        EXPECT_GT(alpha.at(high.x + kRim, y), 200) << "right of the window at y " << y;
    }
    // The glass: the bones behind show through nearly all of it.
    int covered = 0, all = 0;
    for (float y = low.y + 3; y < high.y - 3; y += 2)
        for (float x = low.x + 3; x < high.x - 3; x += 2, ++all)
            if (alpha.at(x, y) > 128) ++covered;
    EXPECT_LT(covered * 10, all) << covered << " of " << all << " points of the glass are covered";
}

struct Body {
    int level, patient;
    const char* skin;
};

class XrayBones : public LevelFixture, public ::testing::WithParamInterface<Body> {};

TEST_P(XrayBones, LieInsideTheDrawnBody) {
    const Body body = GetParam();
    startLevel(body.level, body.patient);
    ClippingNode* clip = clipOf(level());
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->children().empty());
    Node* bones = clip->children().front().get();
    Node* skin = findImage(body.skin);
    ASSERT_NE(skin, nullptr);
    const Alpha boneAlpha(bones->imageName()), skinAlpha(body.skin);
    ASSERT_GT(boneAlpha.width(), 0);
    ASSERT_GT(skinAlpha.width(), 0);
    int outside = 0, all = 0;
    for (int y = 0; y < boneAlpha.height(); y += 3)
        for (int x = 0; x < boneAlpha.width(); x += 3) {
            if (boneAlpha.at(float(x), float(y)) < 200) continue;
            ++all;
            const Vec2 onSkin = skin->convertToNodeSpace(bones->convertToWorldSpace({float(x), float(y)}));
            if (skinAlpha.at(onSkin.x, onSkin.y) == 0) ++outside;
        }
    ASSERT_GT(all, 0);
    EXPECT_LT(outside * 50, all) << outside << " of " << all << " bone points of " << bones->imageName()
                                 << " lie off " << body.skin;
}

INSTANTIATE_TEST_SUITE_P(Levels, XrayBones,
                         ::testing::Values(Body{2, 1, "MVR_010421_V2Hand1.png"}, Body{2, 2, "MVR_010421_V2Hand2.png"},
                                           Body{3, 1, "MVR_010421_V3Hand.png"}, Body{3, 2, "MVR_010421_V3Hand.png"},
                                           Body{4, 1, "MVR_010421_V4Hand1.png"}, Body{4, 2, "MVR_010421_V4Hand2.png"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Patient" +
                                    std::to_string(info.param.patient);
                         });

INSTANTIATE_TEST_SUITE_P(Levels, XrayWindow, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
