/*
 * Checks how a layer is squeezed to 0.8 on phone screens, down or across by screen shape, and how
 * a tall layer also gives up the banner's share of the height. Some tests launch the game with a
 * list of ads, let frames or seconds pass, then read the loading screen's scale, anchor and
 * position. Others set the global screen values and call the layout functions on a bare layer. The
 * traced bannerHeight calls show when the ad service was asked.
 */
#include "ads/Quillop.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "engine/scene.h"
#include "screens/LoadingScreen.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

class DeviceLayout : public GameFixture {
protected:
    // Can be null when the loading screen is not running, so the tests assert the result before
    // using it.
    Layer* screen() { return layer<LoadingScreen>(); }
};

constexpr Size kPortrait{1080, 1920};
constexpr Size kLandscape{1920, 1080};

}  // namespace

TEST_F(DeviceLayout, PortraitSqueezesVerticallyAndMakesRoomForTheBanner) {
    launch(kPortrait, TargetPlatform::Android, "banner=50@0");
    frames(1);
    Layer* l = screen();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->scaleX(), 1.0f);
    // The banner's share is taken off the scale: 50 / 1920 = 0.026, leaving about 0.774.
    EXPECT_FLOAT_EQ(l->scaleY(), 0.8f - 50.0f / 1920.0f);
    EXPECT_EQ(l->anchorPoint().x, 0.5f);
    // The anchor moves to the bottom edge and the layer is lifted by 100, so the layer shrinks
    // towards the bottom and then shifts up as a whole.
    EXPECT_EQ(l->anchorPoint().y, 0.0f);
    EXPECT_EQ(l->position().x, 0.0f);
    EXPECT_EQ(l->position().y, 100.0f);
    // Both offsets go to 120 on a phone in either orientation and stay 0 on the desktop.
    EXPECT_EQ(BtnPosI5, 120);
    EXPECT_EQ(ToolPosI5, 120);
}

TEST_F(DeviceLayout, LandscapeSqueezesHorizontallyAndLeavesTheBannerAlone) {
    launch(kLandscape, TargetPlatform::Android, "banner=50@0");
    // Three seconds leave room for the once-a-second check to run, so the empty call list below
    // also rules out a later ask.
    seconds(3);
    Layer* l = screen();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->scaleX(), 0.8f);
    EXPECT_EQ(l->scaleY(), 1.0f);
    EXPECT_EQ(l->anchorPoint().y, 0.5f);
    EXPECT_EQ(l->position().y, 0.0f);
    EXPECT_TRUE(adCalls("bannerHeight").empty());
    EXPECT_EQ(BtnPosI5, 120);
    EXPECT_EQ(ToolPosI5, 120);
}

TEST_F(DeviceLayout, ADesktopScreenIsNotSqueezed) {
    // A banner is listed on purpose: the platform alone must keep the layout from asking for it.
    launch({768, 1024}, TargetPlatform::Desktop, "banner=50@0");
    seconds(2);
    Layer* l = screen();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->scaleX(), 1.0f);
    EXPECT_EQ(l->scaleY(), 1.0f);
    EXPECT_EQ(l->position().y, 0.0f);
    EXPECT_EQ(BtnPosI5, 0);
    EXPECT_EQ(ToolPosI5, 0);
    EXPECT_TRUE(adCalls("bannerHeight").empty());
}

TEST_F(DeviceLayout, WithoutABannerTheLayerIsLiftedAndAskedAgainEverySecond) {
    launch(kPortrait, TargetPlatform::Android, "");
    frames(1);
    Layer* l = screen();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->scaleY(), 0.8f);
    EXPECT_EQ(l->anchorPoint().y, 0.0f);
    EXPECT_EQ(l->position().y, 100.0f);
    EXPECT_EQ(adCalls("bannerHeight").size(), 1u);
    seconds(3.5);
    // One ask in the first frame, then one at about 1, 2 and 3 seconds, makes four after 3.5
    // seconds.
    EXPECT_EQ(adCalls("bannerHeight").size(), 4u);
    EXPECT_EQ(l->scaleY(), 0.8f);
}

TEST_F(DeviceLayout, ABannerArrivingLaterIsMadeRoomForOnce) {
    launch(kPortrait, TargetPlatform::Android, "banner=60@2.5");
    frames(1);
    Layer* l = screen();
    ASSERT_NE(l, nullptr);
    seconds(2.2);
    // The asks so far came before the banner's arrival at 2.5 seconds, so the plain squeeze still
    // stands.
    EXPECT_EQ(l->scaleY(), 0.8f);
    seconds(1);  // the check at 3 s sees the banner
    // 60 / 1920 = 0.03125, so the fitted scale is 0.76875.
    const float fitted = 0.8f - 60.0f / 1920.0f;
    EXPECT_FLOAT_EQ(l->scaleY(), fitted);
    const size_t asked = adCalls("bannerHeight").size();
    EXPECT_EQ(asked, 4u);
    // Five more seconds must bring neither another ask nor a second subtraction: once a height is
    // found, the repeated check ends.
    seconds(5);
    EXPECT_FLOAT_EQ(l->scaleY(), fitted);
    EXPECT_EQ(l->position().y, 100.0f);
    EXPECT_EQ(adCalls("bannerHeight").size(), asked);
}

namespace {

// An ad service whose banner height reply is whatever the test says.
class BannerReply final : public ads::JavaBridge {
public:
    explicit BannerReply(std::string reply) : reply_(std::move(reply)) {}
    bool callStaticVoid(const char*, const char*, const char*, std::span<const int>) override { return true; }
    std::optional<std::string> callStaticString(const char*, const char* method, const char*) override {
        // Counts the height question alone, though any string method gets the same reply.
        if (std::string(method) == "bannerHeight") ++asked;
        return reply_;
    }
    int asked = 0;

private:
    std::string reply_;
};

// The ad service's raw text and the vertical scale expected from it.
struct Reply {
    std::string text;
    float scaleY;
};

}  // namespace

class BannerHeightReply : public GameFixture, public ::testing::WithParamInterface<Reply> {};

// A height from the host outside 0 … half the screen is clamped, so the
// scene stays upright and on screen whatever the ad service says.
TEST_P(BannerHeightReply, TheSqueezeStaysWithinHalfTheScreen) {
    boot(kPortrait, TargetPlatform::Android);
    BannerReply host(GetParam().text);
    Quillop::setBridge(&host);
    // The layout reads these globals, so they are set by hand to those of a tall phone before it
    // is called.
    WinSize = kPortrait;
    Device_Resosultion_Height = kPortrait.height;
    iPhone5 = true;
    Ptr<Layer> l = Layer::create();
    applyDeviceLayout(l.get());
    // No frame runs in this test, so the single ask comes from applyDeviceLayout() itself.
    EXPECT_EQ(host.asked, 1);
    EXPECT_FLOAT_EQ(l->scaleY(), GetParam().scaleY);
    EXPECT_GT(l->scaleY(), 0.0f);
    EXPECT_EQ(l->position().y, 100.0f);
    // The host is a local, so the bridge must let go of it before the test returns.
    Quillop::setBridge(nullptr);
}

// Half of 1920 is 960, and 960 / 1920 = 0.5 takes 0.8 down to 0.3, the lowest scale possible. 5000
// and 2147483647 are cut to 960 and end there too. "-50" and an empty reply count as 0 and leave
// 0.8.
INSTANTIATE_TEST_SUITE_P(Replies, BannerHeightReply,
                         ::testing::Values(Reply{"50", 0.8f - 50.0f / 1920.0f}, Reply{"0", 0.8f},
                                           Reply{"-50", 0.8f}, Reply{"960", 0.3f}, Reply{"5000", 0.3f},
                                           Reply{"2147483647", 0.3f}, Reply{"", 0.8f}));

TEST_F(DeviceLayout, AScreenHeightOfZeroLeavesTheLayerAlone) {
    boot(kPortrait, TargetPlatform::Android, "banner=50@0");
    WinSize = {768, 1024};
    // The banner's share is a division by this height. With 0 the squeeze is still applied, but
    // the fitting, the lift and the question to the ad service are skipped.
    Device_Resosultion_Height = 0;
    iPhone5 = true;
    Ptr<Layer> l = Layer::create();
    applyDeviceLayout(l.get());
    EXPECT_EQ(l->scaleY(), 0.8f);
    EXPECT_EQ(l->anchorPoint().y, 0.5f);
    EXPECT_EQ(l->position().y, 0.0f);
    EXPECT_TRUE(adCalls("bannerHeight").empty());
}

TEST_F(DeviceLayout, OnlyALayerAtTheSqueezedScaleIsFitted) {
    boot(kPortrait, TargetPlatform::Android, "banner=50@0");
    Device_Resosultion_Height = kPortrait.height;
    // GetBannerHeight() recognises a squeezed layer by its scale. Values 0.01 below and 0.02 above
    // 0.8 are already too far off, so the layer is not moved and the service is not asked.
    for (float scale : {1.0f, 0.79f, 0.82f}) {
        Ptr<Layer> l = Layer::create();
        l->setScaleY(scale);
        GetBannerHeight(l.get());
        EXPECT_EQ(l->scaleY(), scale);
        EXPECT_EQ(l->position().y, 0.0f);
    }
    EXPECT_TRUE(adCalls("bannerHeight").empty());
}

TEST_F(DeviceLayout, TheTitleFormSqueezesVerticallyEvenOnALandscapeScreen) {
    launch(kLandscape, TargetPlatform::Android, "banner=50@0");
    Ptr<Layer> l = Layer::create();
    applyTitleDeviceLayout(l.get());
    EXPECT_EQ(l->scaleX(), 1.0f);
    // The share is measured against this screen's height of 1080: 50 / 1080 = 0.046, leaving about
    // 0.754.
    EXPECT_FLOAT_EQ(l->scaleY(), 0.8f - 50.0f / 1080.0f);
    EXPECT_EQ(l->position().y, 100.0f);
}

TEST_F(DeviceLayout, TheSqueezeOnlyFormNeverAsksForTheBanner) {
    launch(kPortrait, TargetPlatform::Android, "banner=50@0");
    // The launched loading screen may have asked already, so the count is compared with this one
    // and not with zero.
    const size_t asked = adCalls("bannerHeight").size();
    Ptr<Layer> l = Layer::create();
    applySqueezeOnly(l.get());
    EXPECT_EQ(l->scaleY(), 0.8f);
    EXPECT_EQ(l->position().y, 0.0f);
    // No running action means that no repeated banner check was left on the layer.
    EXPECT_EQ(l->numberOfRunningActions(), 0);
    EXPECT_EQ(adCalls("bannerHeight").size(), asked);
}
