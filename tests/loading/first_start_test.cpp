/*
 * Follows the loading screen at first start, from its layout through the filling bar to the
 * reveal, the rolling in of the two buttons and their presses. The tests share one timeline: the
 * bar is full at 6.2 s, the reveal comes at 6.25 s and the buttons are ready by 7.55 s. A button's
 * opacity doubles as its state: 255 while it can't be pressed, 254 when ready, 253 while a press
 * is being handled. Tests that tap therefore first move the clock to 7.6 s, unless they check that
 * an early tap is ignored.
 */
#include "engine/progress_timer.h"
#include "tests/loading/loading_fixture.h"

using namespace engine;

namespace {

class FirstStart : public Loading {
protected:
    // The cast is unchecked, so kBar must name a ProgressTimer; a missing node stays null and is
    // caught by the caller.
    ProgressTimer* bar() { return static_cast<ProgressTimer*>(node(kBar)); }
    // A tap where the node is now, wherever its parents put it.
    void tapOn(const std::string& image) {
        Node* n = node(image);
        ASSERT_NE(n, nullptr) << image;
        // A position is in the parent's space, so the parent converts it, which takes in any scale
        // or shift of the layer. A failed assert above leaves only this helper, and the calling
        // test goes on.
        tap(n->parent()->convertToWorldSpace(n->position()));
    }
};

struct Placed {
    std::string image;
    Vec2 position;
};

}  // namespace

TEST_F(FirstStart, TheScreenIsBuiltInItsPlaces) {
    start();
    ASSERT_NE(screen(), nullptr);
    const Placed placed[] = {
        {"MVR_010421LoadingBG.png", {384, 512}},      {"MVR_010421MSTitle.png", {372, 850}},
        {"MVR_010421LoadingText2.png", {384, 375}},   {kBar, {384, 275}},
        {kPlay, {300, -225}},                          {kMore, {1050, 275}},
    };
    for (const auto& p : placed) {
        Node* n = node(p.image);
        ASSERT_NE(n, nullptr) << p.image;
        EXPECT_EQ(n->parent(), screen()) << p.image;
        EXPECT_EQ(n->position().x, p.position.x) << p.image;
        EXPECT_NEAR(n->position().y, p.position.y, 5) << p.image;  // the more-games button hops in place
        EXPECT_EQ(n->opacity(), 255) << p.image;
    }
    EXPECT_EQ(node("MVR_010421LoadingText1.png"), nullptr);
    Node* caption = node("MVR_010421LoadingText2.png");
    ASSERT_EQ(caption->children().size(), 1u);
    // The dots already show the first frame of their animation.
    Node* dots = caption->children().front().get();
    EXPECT_EQ(dots->imageName(), "MVR_010421LoadingText4.png");
    EXPECT_EQ(dots->position().x, caption->contentSize().width / 2);
    EXPECT_EQ(dots->position().y, caption->contentSize().height / 2);
    EXPECT_EQ(node("AdIConPop.png"), nullptr);
}

struct Fill {
    double t;
    float percent;
};

TEST_F(FirstStart, TheBarFillsOnePercentEvery60msAndEndsAtExactly100) {
    start();
    // The figures fit a start at 0.2 s and whole steps of 0.06 s: at 1.0 s, 0.8 / 0.06 = 13.3
    // gives 13, and at 6.2 s, 6.0 / 0.06 gives 100. The pairs at 4.98 and 5.0 s, and at 6.18 and
    // 6.2 s, sit on either side of a step.
    const Fill timeline[] = {{0.2, 0},   {0.24, 0},  {0.27, 1},  {1.0, 13},  {4.98, 79},
                             {5.0, 80},  {6.18, 99}, {6.2, 100}, {6.24, 100}};
    for (const auto& f : timeline) {
        at(f.t);
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(bar()->percentage(), f.percent) << "at " << f.t << " s";
    }
    // Long after the last step the value must not run past 100.
    at(10);
    EXPECT_EQ(bar()->percentage(), 100.0f);
}

TEST_F(FirstStart, TheRevealAt625sSlidesTheCaptionAndBarAway) {
    start();
    at(6.24);
    EXPECT_EQ(audio().count("play", "exit_sfx.mp3"), 0);
    EXPECT_EQ(node("MVR_010421LoadingText2.png")->position().x, 384.0f);
    at(6.3);
    // Two plays of the same sound fall between 6.24 and 6.3 s.
    EXPECT_EQ(audio().count("play", "exit_sfx.mp3"), 2);
    at(7);
    // The caption leaves to the left and the bar to the right, each keeping its height.
    EXPECT_NEAR(node("MVR_010421LoadingText2.png")->position().x, -1000, 1e-3);
    EXPECT_EQ(node("MVR_010421LoadingText2.png")->position().y, 375.0f);
    EXPECT_NEAR(bar()->position().x, 2000, 1e-3);
    EXPECT_EQ(bar()->position().y, 275.0f);
}

TEST_F(FirstStart, TheButtonsAreReadyOnlyOnceTheyHaveRolledIn) {
    start();
    at(7.45);
    EXPECT_EQ(node(kPlay)->opacity(), 255);
    EXPECT_EQ(node(kMore)->opacity(), 255);
    // Just before the end Play is still below its resting height of 275, and its opacity must not
    // change until it arrives.
    EXPECT_LT(node(kPlay)->position().y, 275.0f);
    at(7.55);
    EXPECT_EQ(node(kPlay)->opacity(), 254);
    EXPECT_EQ(node(kMore)->opacity(), 254);
    EXPECT_NEAR(node(kPlay)->position().x, 300, 1e-3);
    EXPECT_NEAR(node(kPlay)->position().y, 275, 1e-3);
    // Play makes one full turn on its way in.
    EXPECT_NEAR(node(kPlay)->rotation(), 360, 1e-3);
    EXPECT_NEAR(node(kMore)->position().x, 550, 0.01);
}

TEST_F(FirstStart, PlayIsIgnoredWhileItRollsIn) {
    start();
    // One moment before the reveal and three after it. The buttons move between them, so each tap
    // is aimed at where the button is at that time.
    for (double t : {5.0, 6.9, 7.2, 7.45}) {
        at(t);
        tapOn(kPlay);
        tapOn(kMore);
    }
    EXPECT_EQ(presses(), 0);
    EXPECT_TRUE(adCalls("moreApps").empty());
    at(7.6);
    // Both still become ready, so the early taps neither used up a press nor blocked a later one.
    EXPECT_EQ(node(kPlay)->opacity(), 254);
    EXPECT_EQ(node(kMore)->opacity(), 254);
}

TEST_F(FirstStart, PlayCanBePressedOnlyOnce) {
    start();
    at(7.6);
    tap({300, 275});
    EXPECT_EQ(presses(), 1);
    EXPECT_EQ(audio().calls().back().volume, 1.0f);
    EXPECT_EQ(node(kPlay)->opacity(), 253);
    at(7.8);
    // The second tap comes 0.2 s after the first, while the button is still shrunk by its press
    // animation, and adds no press.
    tap({300, 275});
    EXPECT_EQ(presses(), 1);
    EXPECT_LT(node(kPlay)->scale(), 1.0f);
    EXPECT_TRUE(adCalls("moreApps").empty());
}

TEST_F(FirstStart, PlayLeadsToTheTitleScreen) {
    start();
    at(7.6);
    tap({300, 275});
    at(8.5);  // the press ends at 8.3 s, then a 1 s fade
    EXPECT_TRUE(Director::instance().isInTransition());
    // The press ends at 8.3 s and the fade at 9.3 s, so the title screen is running by now.
    at(9.5);
    EXPECT_EQ(runningSceneName(), "MainScreen");
}

TEST_F(FirstStart, OnASqueezedScreenTheButtonsAreFoundWhereTheyAreDrawn) {
    start(0, "banner=50@0", {1080, 1920}, TargetPlatform::Android);
    at(7.6);
    // The test rests on the layer being squeezed: on an unscaled screen the tap at (300, 200)
    // could hit Play, whose centre is at (300, 275).
    ASSERT_LT(screen()->scaleY(), 0.8f);
    // Inside Play's box in the layer's own units, but not where the squeezed,
    // lifted layer draws it.
    tap({300, 200});
    EXPECT_EQ(presses(), 0);
    tapOn(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    tapOn(kPlay);
    // One press from the more-games button and one from Play.
    EXPECT_EQ(presses(), 2);
    EXPECT_EQ(node(kPlay)->opacity(), 253);
}

TEST_F(FirstStart, TheMoreGamesButtonCanBePressedAgainAfterItsAnimation) {
    start();
    at(7.6);
    tap({550, 275});
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    EXPECT_EQ(presses(), 1);
    EXPECT_EQ(node(kMore)->opacity(), 253);
    // A tap during the animation is dropped, not queued: the count is still one. At 8.35 s the
    // opacity is back to 254 and the next tap counts.
    at(7.8);
    tap({550, 275});
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    at(8.35);
    EXPECT_EQ(node(kMore)->opacity(), 254);
    tap({550, 275});
    EXPECT_EQ(adCalls("moreApps").size(), 2u);
    EXPECT_EQ(presses(), 2);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
}

TEST_F(FirstStart, ALoadedIconAdIsShownAtTheRevealAndHiddenByPlay) {
    start(0, "icon");
    at(6.24);
    // One frame or so before the reveal, neither the ad nor its frame may exist.
    EXPECT_TRUE(adCalls("showIconAd").empty());
    EXPECT_EQ(node("AdIConPop.png"), nullptr);
    at(6.27);
    auto shown = adCalls("showIconAd");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0]["t"].get<double>(), 6.25, 1.0 / 60);
    // (100, 100) 90 × 80 on the unscaled portrait screen: left 55, top 1024 − 140.
    EXPECT_EQ(shown[0]["args"], nlohmann::ordered_json({55, 884, 90, 80}));
    Node* frame = node("AdIConPop.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->position().x, 100.0f);
    EXPECT_EQ(frame->position().y, -15.0f);
    EXPECT_EQ(frame->localZOrder(), 5);

    at(7.6);
    tap({300, 275});
    shown = adCalls("showIconAd");
    ASSERT_EQ(shown.size(), 2u);
    // The last two arguments are width and height, so Play hides the ad by showing it again at
    // size 0 by 0. The frame is not removed but moved to kParked, which is why the pointer taken
    // earlier can still be read.
    EXPECT_EQ(shown[1]["args"][2], 0);
    EXPECT_EQ(shown[1]["args"][3], 0);
    EXPECT_EQ(frame->position().x, kParked.x);
    EXPECT_EQ(frame->position().y, kParked.y);
}

TEST_F(FirstStart, WithoutAnIconAdThereIsNoDecorationAndNothingToHide) {
    start(0, "");
    at(7.6);
    // The screen did ask whether an icon was loaded, so the missing frame follows from the answer
    // and not from a skipped question.
    EXPECT_FALSE(adCalls("isIconLoaded").empty());
    EXPECT_EQ(node("AdIConPop.png"), nullptr);
    tap({300, 275});
    EXPECT_EQ(presses(), 1);
    EXPECT_TRUE(adCalls("showIconAd").empty());
}

TEST_F(FirstStart, TheBackKeyDoesNothing) {
    start();
    // The key is tried while the bar fills and again once the buttons are ready; Play must stay at
    // 254, still open to a press.
    at(3);
    back();
    at(7.6);
    back();
    frames(2);
    EXPECT_EQ(runningSceneName(), "LoadingScreen");
    EXPECT_EQ(events("scene").size(), 1u);
    EXPECT_EQ(presses(), 0);
    EXPECT_EQ(node(kPlay)->opacity(), 254);
}
