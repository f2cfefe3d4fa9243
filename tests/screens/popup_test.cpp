// The leave-level popup over a paused scene: what it pauses, what no, back
// and yes each bring back or discard, and that leaving leaves nothing behind.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "tests/screens/menu_fixture.h"
#include "tests/support/picture_pixels.h"

using engine::Audio;
using engine::Director;
using engine::Node;
using engine::Ptr;
using engine::Scene;
using engine::Vec2;

namespace {

constexpr Vec2 kYes{100, 10}, kNo{668, 10}, kMore{384, 10};
// A tool sound the levels loop while a stage runs.
constexpr const char* kLevelLoop = "Common_IcePackSnd.mp3";

class Popup : public MenuFixture {
protected:
    // A stand-in for a treatment level: a node that walks 60 units a second
    // and a looping sound, as a level's tool sounds loop.
    Ptr<Scene> makeLevel(const std::string& name = "TestLevel") {
        Ptr<Scene> scene = Scene::create(name);
        Ptr<engine::Layer> layer = engine::Layer::create();
        scene->addChild(layer.get());
        Ptr<Node> walker = Node::create();
        layer->addChild(walker.get());
        walker->runAction(engine::repeatForever(engine::moveBy(1.0, {60, 0})));
        walker_ = walker.get();
        return scene;
    }
    void openLevel() {
        launch();
        frames(1);
        Director::instance().replaceScene(makeLevel().get());
        frames(1);
        Audio::play(kLevelLoop, true, 1.0f);
        seconds(0.5);
    }
    // What a level does on its back key or level button.
    void pushPopup() {
        Ptr<Scene> popup = createScene("Ad_Popup");
        ASSERT_TRUE(popup);
        Director::instance().pushScene(popup.get());
        frames(1);
        ASSERT_EQ(runningSceneName(), "Ad_Popup");
    }
    const engine::RecordingAudio::Sound* playing(const std::string& file) {
        for (const auto& s : audio().playing())
            if (s.file == file) return &s;
        return nullptr;
    }
    std::vector<std::string> adNames() const {
        std::vector<std::string> names;
        for (const auto& e : adCalls()) names.push_back(e["java"]);
        return names;
    }

    Node* walker_ = nullptr;
};

TEST_F(Popup, OpeningPausesTheLevelAndItsSoundsAndShowsTheRectangleBanner) {
    openLevel();
    const size_t adsBefore = adCalls().size();
    const size_t heightAsks = adCalls("bannerHeight").size();
    pushPopup();
    EXPECT_EQ(audio().count("pauseAll"), 1);
    ASSERT_TRUE(playing(kLevelLoop));
    EXPECT_TRUE(playing(kLevelLoop)->paused);
    EXPECT_TRUE(playing(kBackgroundMusic)->paused);
    const std::vector<std::string> names = adNames();
    ASSERT_EQ(names.size(), adsBefore + 2);
    EXPECT_EQ(names[adsBefore], "hideBanner");
    EXPECT_EQ(names[adsBefore + 1], "showRectangleBanner");
    EXPECT_EQ(adCalls("showRectangleBanner")[0]["args"], nlohmann::json::array({1}));
    const float x = walker_->position().x;
    seconds(2);
    EXPECT_EQ(walker_->position().x, x);
    // The popup makes no room for the top banner: it never asks its height.
    EXPECT_EQ(adCalls("bannerHeight").size(), heightAsks);
}

// No and the back key close the popup alike: the level carries on where it was, with its sounds.
class PopupClose : public Popup, public ::testing::WithParamInterface<bool> {
protected:
    void close() {
        if (GetParam()) tap(kNo);
        else back();
        frames(1);
    }
};

INSTANTIATE_TEST_SUITE_P(NoAndBack, PopupClose, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "NoButton" : "BackKey"; });

TEST_P(PopupClose, ResumesTheLevelAndItsSounds) {
    openLevel();
    pushPopup();
    const float x = walker_->position().x;
    seconds(1);
    const size_t adsBefore = adCalls().size();
    close();
    ASSERT_EQ(runningSceneName(), "TestLevel");
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
    EXPECT_EQ(audio().count("resumeAll"), 1);
    ASSERT_TRUE(playing(kLevelLoop));
    EXPECT_FALSE(playing(kLevelLoop)->paused);
    EXPECT_FALSE(playing(kBackgroundMusic)->paused);
    const std::vector<std::string> names = adNames();
    ASSERT_GE(names.size(), adsBefore + 2);
    EXPECT_EQ(names[adsBefore], "rectangleBannerHide");
    EXPECT_EQ(names[adsBefore + 1], "bannerAdTop");
    EXPECT_EQ(plays("Other button.mp3"), GetParam() ? 1 : 0);
    // The walker lost no time and skipped none: it goes on from where it stood
    // (a tap's two frames at most), and a second later it is a second's walk further.
    EXPECT_NEAR(walker_->position().x, x, 2.1);
    const float resumed = walker_->position().x;
    seconds(1);
    EXPECT_NEAR(walker_->position().x, resumed + 60, 0.01);
}

TEST_F(Popup, YesLeavesWithOnlyTheMusicPlayingFromItsStart) {
    openLevel();
    pushPopup();
    const int musicPlays = plays(kBackgroundMusic);
    const size_t adsBefore = adCalls().size();
    tap(kYes);
    frames(1);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
    ASSERT_EQ(audio().playing().size(), 1u);
    EXPECT_EQ(audio().playing()[0].file, kBackgroundMusic);
    EXPECT_FALSE(audio().playing()[0].paused);
    EXPECT_EQ(plays(kBackgroundMusic), musicPlays + 1);
    const std::vector<std::string> names = adNames();
    ASSERT_GE(names.size(), adsBefore + 2);
    EXPECT_EQ(names[adsBefore], "rectangleBannerHide");
    EXPECT_EQ(names[adsBefore + 1], "bannerAdTop");
}

TEST_F(Popup, YesWithTheSoundOffStillRestartsTheMusicSilently) {
    openLevel();
    MUSIC = 0;
    pushPopup();
    tap(kYes);
    frames(1);
    ASSERT_EQ(audio().playing().size(), 1u);
    EXPECT_EQ(audio().playing()[0].file, kBackgroundMusic);
    EXPECT_EQ(audio().playing()[0].volume, 0.0f);
}

TEST_F(Popup, YesDiscardsEveryPausedSceneBeneath) {
    openLevel();
    // Two scenes under the popup: the level and one pushed over it.
    Director::instance().pushScene(makeLevel("Second").get());
    frames(1);
    pushPopup();
    ASSERT_EQ(Director::instance().sceneStack().size(), 3u);
    tap(kYes);
    frames(1);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
}

// Touches and the back key reach the popup until its scene is gone (the
// next frame); only the first choice counts, so the scene under the level stays.
class PopupSecondChoice : public Popup, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(NoThen, PopupSecondChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BackKey" : "NoAgain"; });

TEST_P(PopupSecondChoice, PopsOnlyThePopup) {
    openLevel();
    Director::instance().pushScene(makeLevel("Level").get());
    frames(1);
    pushPopup();
    rt().tap(kNo);
    if (GetParam()) rt().keyRelease(engine::kKeyBack);
    else rt().tap(kNo);
    frames(1);
    EXPECT_EQ(runningSceneName(), "Level");
    EXPECT_EQ(Director::instance().sceneStack().size(), 2u);
    EXPECT_EQ(audio().count("resumeAll"), 1);
}

TEST_F(Popup, BackAfterYesNeitherPopsNorQuits) {
    launch();
    frames(1);
    // The title screen under the level: its back key would end the game.
    Director::instance().replaceScene(createScene("MainScreen").get());
    frames(1);
    Director::instance().pushScene(makeLevel().get());
    frames(1);
    pushPopup();
    rt().tap(kYes);
    rt().keyRelease(engine::kKeyBack);
    rt().tap(kNo);
    frames(1);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
    EXPECT_FALSE(Director::instance().hasEnded());
    EXPECT_EQ(audio().count("resumeAll"), 0);
}

TEST_F(Popup, MoreGamesAnswersOnlyBetweenItsPresses) {
    openLevel();
    pushPopup();
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    seconds(0.3);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    seconds(0.5);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 2u);
    EXPECT_EQ(runningSceneName(), "Ad_Popup");
}

TEST_F(Popup, LeavingFiftyTimesLeavesNoNodeBehind) {
    launch();
    frames(1);
    long after = 0;
    for (int trip = 1; trip <= 50; ++trip) {
        Director::instance().replaceScene(makeLevel().get());
        frames(1);
        pushPopup();
        tap(kYes);
        frames(2);
        ASSERT_EQ(runningSceneName(), "LevelScreen");
        ASSERT_EQ(Director::instance().sceneStack().size(), 1u);
        if (trip == 1) after = Node::liveCount();
    }
    EXPECT_EQ(Node::liveCount(), after);
}

TEST_F(Popup, StayingFiftyTimesLeavesNoNodeBehind) {
    openLevel();
    long after = 0;
    for (int trip = 1; trip <= 50; ++trip) {
        pushPopup();
        tap(kNo);
        frames(2);
        ASSERT_EQ(runningSceneName(), "TestLevel");
        if (trip == 1) after = Node::liveCount();
    }
    EXPECT_EQ(Node::liveCount(), after);
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
}

// On a 1080 x 1920 phone (about 400 dots an inch, squeezed): the level
// stays in sight under a shade over the whole screen, and each answer, where
// the popup places it, is drawn whole on the screen and at least 9 mm
// across and high, for a child's finger.
TEST_F(Popup, OnAPhoneTheLevelShowsDimmedAndTheAnswersAreBigEnoughForAFinger) {
    launch({1080, 1920}, engine::TargetPlatform::Android);
    frames(1);
    Director::instance().replaceScene(makeLevel().get());
    frames(1);
    pushPopup();
    EXPECT_TRUE(Director::instance().runningScene()->showsSceneBeneath());
    const Node* shade = node("AdPopupShade.png");
    ASSERT_NE(shade, nullptr);
    const engine::Rect box = shade->boundingBox();
    const Vec2 near = shade->parent()->convertToWorldSpace({box.minX(), box.minY()});
    const Vec2 far = shade->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    EXPECT_LE(near.x, 0);
    EXPECT_LE(near.y, 0);
    EXPECT_GE(far.x, 768);
    EXPECT_GE(far.y, 1024);

    const float pxPerUnitX = 1080.0f / 768, pxPerUnitY = 1920.0f / 1024;
    const float nineMm = 9 / 25.4f * 400;
    for (auto [image, at] : {std::pair{"AdPopupYes.png", kYes}, {"AdPopupMoreGames.png", kMore}, {"AdPopupNo.png", kNo}}) {
        const engine::Sprite* answer = sprite(image);
        ASSERT_NE(answer, nullptr) << image;
        EXPECT_EQ(answer->position(), at) << image;
        const engine::Rect drawn = drawnBox(image);
        const Vec2 low = answer->convertToWorldSpace({drawn.minX(), drawn.minY()});
        const Vec2 high = answer->convertToWorldSpace({drawn.maxX() + 1, drawn.maxY() + 1});
        EXPECT_GE((high.x - low.x) * pxPerUnitX, nineMm) << image;
        EXPECT_GE((high.y - low.y) * pxPerUnitY, nineMm) << image;
        EXPECT_GE(low.x, 0) << image;
        EXPECT_GE(low.y, 0) << image;
        EXPECT_LE(high.x, 768) << image;
    }
}

}  // namespace
