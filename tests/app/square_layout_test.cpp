// The fit layout: on every portrait screen from a 3:4 tablet to a 9:22 phone
// a design unit is square on the screen, the whole design width (or, wider
// than 3:4, the whole height) shows, and the extra length goes to the edge
// items through the offsets the squeezed layout uses.
#include <cmath>

#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

struct Screen {
    const char* name;
    Size pixels;
    TargetPlatform platform;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

const Screen kScreens[] = {
    {"Tablet768x1024", {768, 1024}, TargetPlatform::Android},   {"Phone720x1600", {720, 1600}, TargetPlatform::Android},
    {"Phone1080x1920", {1080, 1920}, TargetPlatform::Android},  {"Phone1080x2340", {1080, 2340}, TargetPlatform::Android},
    {"Phone1440x3200", {1440, 3200}, TargetPlatform::Android},  {"IPad1536x2048", {1536, 2048}, TargetPlatform::IOS},
    {"IPhone1170x2532", {1170, 2532}, TargetPlatform::IOS},     {"Phone9x22", {900, 2200}, TargetPlatform::Android},
    {"Wide1600x2000", {1600, 2000}, TargetPlatform::Android},   {"Desktop1080x1920", {1080, 1920}, TargetPlatform::Desktop},
};

// A point of a layer on the screen, in pixels (y down).
Vec2 onScreen(const Node& node, Vec2 local) { return Director::instance().worldToScreen(node.convertToWorldSpace(local)); }

class SquareLayout : public GameFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void start(const std::string& ads = "") {
        app_.setLayout(ScreenLayout::Fit);
        launch(GetParam().pixels, GetParam().platform, ads);
        frames(1);
    }
};

TEST_P(SquareLayout, KeepsUnitsSquareAndTheDesignWhole) {
    start();
    const Size px = GetParam().pixels;
    Layer* l = layer<LoadingScreen>();
    ASSERT_NE(l, nullptr);
    const Vec2 origin = onScreen(*l, {0, 0}), corner = onScreen(*l, {768, 1024});
    const float perUnitX = (corner.x - origin.x) / 768, perUnitY = (origin.y - corner.y) / 1024;
    EXPECT_NEAR(perUnitX, perUnitY, perUnitX * 1e-4f);
    // The design's width fills the screen, or, on a screen wider than 3:4, its height does.
    const bool wide = px.width / px.height > 0.75f;
    if (wide) EXPECT_NEAR(origin.y - corner.y, px.height, 0.5f);
    else EXPECT_NEAR(corner.x - origin.x, px.width, 0.5f);
    // Centred on the screen, so the extra length is shared by both ends.
    EXPECT_NEAR(origin.x + corner.x, px.width, 0.5f);
    EXPECT_NEAR(origin.y + corner.y, px.height, 0.5f);
    // The offsets reach the screen's edges and never past them.
    const float extraY = (px.height / perUnitY - 1024) / 2, extraX = (px.width / perUnitX - 768) / 2;
    EXPECT_LE(float(ToolPosI5), extraY);
    EXPECT_GT(float(ToolPosI5), extraY - 1);
    EXPECT_LE(float(BtnPosI5), extraX);
    EXPECT_GT(float(BtnPosI5), extraX - 1);
}

// The title's round sound switch stays round: its drawn width and height agree.
TEST_P(SquareLayout, KeepsARoundButtonRound) {
    start();
    Director::instance().replaceScene(createScene("MainScreen").get());
    frames(2);
    Node* button = nullptr;
    for (const auto& child : layer<MainScreen>()->children())
        if (child->imageName() == "MVR_010421MSSoundOn.png") button = child.get();
    ASSERT_NE(button, nullptr);
    const Size size = button->contentSize();
    const Vec2 a = onScreen(*button, {0, 0}), b = onScreen(*button, {size.width, size.height});
    const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
    ASSERT_GT(w, 0);
    EXPECT_NEAR(h / w, size.height / size.width, 0.02f) << w << " x " << h << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Screens, SquareLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

class SquareLayoutBanner : public GameFixture {};

// A banner the ad service already shows is made room for when a scene is
// laid out: the design's top lies below it, and units stay square.
TEST_F(SquareLayoutBanner, LaysTheSceneOutBelowABannerAlreadyShown) {
    app_.setLayout(ScreenLayout::Fit);
    launch({1440, 3200}, TargetPlatform::Android, "banner=150@0");
    frames(1);
    Layer* l = layer<LoadingScreen>();
    ASSERT_NE(l, nullptr);
    const float perUnit = 1440.0f / 768;
    const float shownAbove = onScreen(*l, {0, 1024 + float(ToolPosI5)}).y;
    EXPECT_GE(shownAbove, 150 - 0.5f);
    EXPECT_NEAR(ToolPosI5, std::floor((3050 / perUnit - 1024) / 2), 0.5);
    EXPECT_NEAR(onScreen(*l, {0, -float(ToolPosI5)}).y, 3200, perUnit);
}

// A banner that comes later shrinks the scene, units still square, into the
// screen below it, once.
TEST_F(SquareLayoutBanner, ShrinksTheSceneBelowABannerThatComesLater) {
    app_.setLayout(ScreenLayout::Fit);
    launch({1440, 3200}, TargetPlatform::Android, "banner=150@2.5");
    frames(1);
    Layer* l = layer<LoadingScreen>();
    ASSERT_NE(l, nullptr);
    const int offset = ToolPosI5;
    EXPECT_LT(onScreen(*l, {0, 1024 + float(offset)}).y, 1.0f);
    seconds(3);
    const Vec2 top = onScreen(*l, {0, 1024 + float(offset)}), bottom = onScreen(*l, {0, -float(offset)});
    EXPECT_NEAR(top.y, 150, 1.0f);
    EXPECT_NEAR(bottom.y, 3200, 1.0f);
    const Vec2 o = onScreen(*l, {0, 0}), c = onScreen(*l, {768, 1024});
    EXPECT_NEAR((c.x - o.x) / 768, (o.y - c.y) / 1024, 1e-3f);
    const float scaleY = l->scaleY();
    seconds(3);
    EXPECT_EQ(l->scaleY(), scaleY);
}

// The exact layout stays the default of a run.
TEST_F(SquareLayoutBanner, IsNotTheDefault) {
    launch({1080, 1920}, TargetPlatform::Android);
    frames(1);
    EXPECT_EQ(Layout, ScreenLayout::Exact);
    EXPECT_EQ(ToolPosI5, 120);
    EXPECT_EQ(layer<LoadingScreen>()->scaleY(), 0.8f);
}

}  // namespace
