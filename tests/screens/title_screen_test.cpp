// The title screen: entry timings, the sound switch, the once-a-run overlay
// ad, the title's hop, Play and the back key.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/audio/audio.h"
#include "engine/skeleton_animation.h"
#include "screens/MainScreen.h"
#include "tests/screens/menu_fixture.h"

using engine::Audio;
using engine::Director;
using engine::Vec2;

namespace {

constexpr Vec2 kPlay{150, 225}, kSound{150, 600}, kMore{150, 430}, kTitle{372, 850};

class TitleScreen : public MenuFixture {
protected:
    // Every entry animation has ended.
    void openReady(const std::string& adList = "") {
        openScreen("MainScreen", adList);
        seconds(2.5);
    }
    int stopAllCalls() { return audio().count("stopAll"); }
};

TEST_F(TitleScreen, ButtonsAnswerOnlyOnceTheyHaveLanded) {
    openScreen("MainScreen");
    seconds(1.0);  // the sound switch is still rolling in (ready at 1.2 s)
    tap(kSound);
    EXPECT_EQ(MUSIC, 1);
    seconds(0.5);
    tap(kSound);
    EXPECT_EQ(MUSIC, 0);
}

TEST_F(TitleScreen, SoundOffStopsEverySoundAndTheMusic) {
    openReady();
    Audio::play("Common_IcePackSnd.mp3", true, 1.0f);
    ASSERT_TRUE(audio().isPlaying(kBackgroundMusic));
    tap(kSound);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_TRUE(audio().playing().empty());
    // The switch's own click is started first and cut off with the rest.
    const auto& calls = audio().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].file, "Other button.mp3");
    EXPECT_EQ(calls.back().op, "stopAll");
    EXPECT_TRUE(sprite("MVR_010421MSSoundOff.png"));
}

TEST_F(TitleScreen, SoundOnRestartsTheMusicFromItsStart) {
    openReady();
    tap(kSound);
    seconds(1);
    tap(kSound);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(plays(kBackgroundMusic), 2);  // a new play, not a resume
    ASSERT_EQ(audio().playing().size(), 1u);
    EXPECT_EQ(audio().playing()[0].file, kBackgroundMusic);
    EXPECT_TRUE(audio().playing()[0].loop);
    EXPECT_EQ(audio().playing()[0].volume, 1.0f);
    EXPECT_TRUE(sprite("MVR_010421MSSoundOn.png"));
}

TEST_F(TitleScreen, TheSwitchShowsTheSettingItWasLeftAt) {
    openScreen("MainScreen");
    for (int music : {0, 1}) {
        SCOPED_TRACE(music);
        MUSIC = music;
        show("MainScreen");
        EXPECT_TRUE(sprite(music ? "MVR_010421MSSoundOn.png" : "MVR_010421MSSoundOff.png"));
        EXPECT_FALSE(sprite(music ? "MVR_010421MSSoundOff.png" : "MVR_010421MSSoundOn.png"));
    }
}

TEST_F(TitleScreen, OverlayAdIsShownAtMostOncePerRun) {
    openReady("overlay");
    EXPECT_EQ(adCalls("ShowAlertAD").size(), 1u);
    EXPECT_TRUE(Is_Alert_Ad);
    // Away and back twice: the overlay stays shown only the first time.
    for (int i = 0; i < 2; ++i) {
        tap(kPlay);
        seconds(1);
        ASSERT_EQ(runningSceneName(), "SubLevelScreen");
        back();
        frames(1);
        ASSERT_EQ(runningSceneName(), "MainScreen");
        seconds(2.5);
    }
    EXPECT_EQ(adCalls("ShowAlertAD").size(), 1u);
}

TEST_F(TitleScreen, NoOverlayAdWhenNoneIsReady) {
    openReady();
    EXPECT_TRUE(adCalls("ShowAlertAD").empty());
    EXPECT_FALSE(Is_Alert_Ad);
}

TEST_F(TitleScreen, PlayTouchedTwiceChangesTheSceneOnce) {
    openReady();
    tap(kPlay);
    seconds(0.1);
    tap(kPlay);
    seconds(1);
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
    EXPECT_EQ(events("scene").size(), 3u);  // loading, title, character select
}

TEST_F(TitleScreen, PlayBurstsWithACheerAndNoVoiceLine) {
    openReady();
    tap(kPlay);
    int cheers = 0;
    for (const auto& call : audio().calls())
        if (call.file.rfind("EventCompleteSFX", 0) == 0) ++cheers;
    EXPECT_EQ(cheers, 1);
    for (const auto& call : audio().calls()) EXPECT_NE(call.file.rfind("vac_snd_", 0), 0u) << call.file;
    engine::Sprite* play = sprite("MVR_010421MSPlayBtn.png");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->localZOrder(), 10);
    EXPECT_EQ(play->opacity(), 253);
}

TEST_F(TitleScreen, TheTitleHopsAgainOnlyWhenItsHopHasEnded) {
    openReady();
    ASSERT_EQ(plays("MVR_010421TitleVoice1.mp3"), 1);
    tap(kTitle);
    EXPECT_EQ(plays("MVR_010421TitleVoice2.mp3"), 1);
    seconds(0.5);
    tap(kTitle);  // still hopping: two actions run on it
    EXPECT_EQ(plays("MVR_010421TitleVoice2.mp3"), 1);
    seconds(1.6);  // hop 0.8 s, wait 1 s, fade back 0.1 s
    tap(kTitle);
    EXPECT_EQ(plays("MVR_010421TitleVoice2.mp3"), 2);
}

TEST_F(TitleScreen, MoreGamesOpensThePageAndIsReadyAgain) {
    openReady();
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    EXPECT_EQ(plays("Tap Button.mp3"), 1);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    seconds(0.8);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 2u);
}

TEST_F(TitleScreen, BackKeyEndsTheGame) {
    openScreen("MainScreen");
    back();
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(TitleScreen, ThePatientKeepsReacting) {
    openScreen("MainScreen");
    auto* character = dynamic_cast<engine::SkeletonAnimation*>(node("MVR_30321_main.json"));
    ASSERT_TRUE(character);
    const std::vector<std::string> reactions = {"Angry_2", "Look_down", "Pain_1", "Pain_5", "Random", "Wiard_2"};
    // A cycle lasts its reaction (1.4 to 2 s), "Idle_happy" (1.6 s) and two rounds of "Idle_eb_happy" (2 s):
    // 7 to 7.6 s, so 40 s hold exactly six reactions, the first at once.
    int started = 0;
    std::string last;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        const auto* entry = character->current(1);
        ASSERT_TRUE(entry);
        const std::string name = entry->animation().name;
        const bool reaction = std::find(reactions.begin(), reactions.end(), name) != reactions.end();
        if (reaction && name != last) ++started;
        if (!reaction) {
            EXPECT_TRUE(name == "Idle_happy" || name == "Idle_eb_happy") << name;
        }
        last = name;
        frames(1);
    }
    EXPECT_EQ(started, 6);
}

}  // namespace
