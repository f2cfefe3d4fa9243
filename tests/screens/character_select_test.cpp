// The character select screen: the two touch rectangles, one choice per
// visit, the corner buttons, the back key and the characters' fidgets.
#include <gtest/gtest.h>

#include "engine/skeleton_animation.h"
#include "tests/screens/menu_fixture.h"

using engine::Vec2;

namespace {

// Drives the character select screen with taps, the back key and passing time, and checks the
// running scene, the global CharNo and the state of the nodes. Each test opens the screen for
// itself. A tap on a character records the choice and makes it show at once, but the scene changes
// only half a second later, so tests move time on before they ask for its name.
constexpr Vec2 kHome{60, 960}, kMore{700, 960};

class CharacterSelect : public MenuFixture {};

struct Pick {
    Vec2 at;
    int charNo;  // 0: nobody
};

// GoogleTest finds this by its name and argument type, so a failure shows the point and the number
// and not raw bytes.
void PrintTo(const Pick& p, std::ostream* os) { *os << "(" << p.at.x << ", " << p.at.y << ") -> " << p.charNo; }

class CharacterPick : public CharacterSelect, public ::testing::WithParamInterface<Pick> {};

// The rectangles decide, not the pictures: their far corners choose too, the gap between them nobody.
INSTANTIATE_TEST_SUITE_P(Rectangles, CharacterPick,
                         ::testing::Values(Pick{{40, 700}, 1}, Pick{{360, 280}, 1}, Pick{{35, 275}, 1},
                                           Pick{{425, 700}, 2}, Pick{{745, 280}, 2}, Pick{{750, 705}, 2},
                                           Pick{{390, 500}, 0}, Pick{{200, 270}, 0}, Pick{{600, 710}, 0}));

TEST_P(CharacterPick, ChoosesByRectangle) {
    openScreen("SubLevelScreen");
    CharNo = 0;  // no patient yet, so a choice of either shows
    tap(GetParam().at);
    // Goes past the switch at 0.5 s; after a tap that chose nobody the same wait shows that the
    // screen stays.
    seconds(0.6);
    EXPECT_EQ(CharNo, GetParam().charNo);
    EXPECT_EQ(runningSceneName(), GetParam().charNo ? "LevelScreen" : "SubLevelScreen");
}

TEST_F(CharacterSelect, TheChosenCharacterBurstsAndTheOtherIsIgnored) {
    openScreen("SubLevelScreen");
    auto* boy = node("MVR_30321_boy_c.json");
    auto* girl = node("MVR_30321_girl_c.json");
    ASSERT_TRUE(boy && girl);
    tap({200, 500});
    // 254 marks the character as chosen, while the other keeps 255 and so shows that the second
    // tap did nothing.
    EXPECT_EQ(boy->opacity(), 254);
    EXPECT_TRUE(node("EventParticle1.plist") || node("EventParticle2.plist"));
    tap({600, 500});
    EXPECT_EQ(girl->opacity(), 255);
    EXPECT_EQ(CharNo, 1);
    frames(20);  // still before the switch at 0.5 s
    EXPECT_EQ(runningSceneName(), "SubLevelScreen");
    seconds(0.3);
    EXPECT_EQ(runningSceneName(), "LevelScreen");
}

TEST_F(CharacterSelect, HomeStillAnswersAfterAChoice) {
    openScreen("SubLevelScreen");
    tap({200, 500});
    // Still before the switch to the level screen, so home can take its place.
    seconds(0.2);
    tap(kHome);
    seconds(1);
    EXPECT_EQ(runningSceneName(), "MainScreen");
}

TEST_F(CharacterSelect, BackKeyLeadsToTheTitle) {
    openScreen("SubLevelScreen");
    back();
    frames(1);
    EXPECT_EQ(runningSceneName(), "MainScreen");
}

TEST_F(CharacterSelect, MoreGamesFadesBackBeforeItAnswersAgain) {
    openScreen("SubLevelScreen");
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    EXPECT_EQ(sprite("UI_MoreGames.png")->opacity(), 250);
    // Press and fade take 0.7 + 0.5 = 1.2 s: at 0.9 s the button is still busy, and 0.4 s later,
    // at 1.3 s, it is ready.
    seconds(0.9);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 1u);
    seconds(0.4);  // press 0.7 s, fade 0.5 s
    EXPECT_EQ(sprite("UI_MoreGames.png")->opacity(), 255);
    tap(kMore);
    EXPECT_EQ(adCalls("moreApps").size(), 2u);
}

TEST_F(CharacterSelect, CornerButtonsFollowTheSqueezedLayout) {
    openScreen("SubLevelScreen", "", engine::TargetPlatform::Android);
    EXPECT_EQ(sprite("UI_Home.png")->position(), (Vec2{60, 1080}));
    // The more-games button has begun its hop.
    EXPECT_NEAR(sprite("UI_MoreGames.png")->position().x, 700, 0.01);
    EXPECT_NEAR(sprite("UI_MoreGames.png")->position().y, 1080, 1);
    EXPECT_EQ(sprite("UI_Home.png")->localZOrder(), 100);
}

TEST_F(CharacterSelect, BothCharactersFidgetOnTheirOwn) {
    openScreen("SubLevelScreen");
    const std::vector<std::string> fidgets = {"Laugh", "Look_down", "Look_left", "Look_right", "Random", "Smile"};
    for (const char* file : {"MVR_30321_boy_c.json", "MVR_30321_girl_c.json"}) {
        SCOPED_TRACE(file);
        auto* character = dynamic_cast<engine::SkeletonAnimation*>(node(file));
        ASSERT_TRUE(character);
        const auto* entry = character->current(1);
        ASSERT_TRUE(entry);
        EXPECT_NE(std::find(fidgets.begin(), fidgets.end(), entry->animation().name), fidgets.end());
    }
    auto* layer = node("MVR_010421SLSBG.png")->parent();
    EXPECT_TRUE(layer->isScheduled("Character1Idle"));
    EXPECT_TRUE(layer->isScheduled("Character2Idle"));
    // Each cycle is 7 to 7.6 s: by 40 s both have started their sixth fidget and not their seventh.
    int started[2] = {0, 0};
    std::string last[2];
    // The first fidget is on from the start, so the sixth begins after five cycles, at 35 to 38 s,
    // and the seventh after six, at 42 s or later.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        for (int i = 0; i < 2; ++i) {
            auto* character = dynamic_cast<engine::SkeletonAnimation*>(
                node(i == 0 ? "MVR_30321_boy_c.json" : "MVR_30321_girl_c.json"));
            const std::string name = character->current(1)->animation().name;
            // Only a change of name counts, so a fidget that lasts many frames is counted once.
            if (name != last[i] && std::find(fidgets.begin(), fidgets.end(), name) != fidgets.end()) ++started[i];
            last[i] = name;
        }
        frames(1);
    }
    EXPECT_EQ(started[0], 6);
    EXPECT_EQ(started[1], 6);
}

}  // namespace
