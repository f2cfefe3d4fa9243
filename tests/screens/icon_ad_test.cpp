// The icon ad on the title, character select and level select screens: its
// decoration is shown with the ad and parked when the ad is hidden on every
// way out of the screen; with no icon ad loaded neither happens.
#include <functional>

#include <gtest/gtest.h>

#include "tests/screens/menu_fixture.h"

using engine::Vec2;

namespace {

struct WayOut {
    const char* name;
    const char* screen;
    Vec2 frameAt;         // where the decoration stands
    double readyAfter;    // seconds until the touched button answers
    Vec2 tapAt;           // the touch that leaves; none for the back key
    bool backKey;
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

const WayOut kWaysOut[] = {
    {"TitlePlay", "MainScreen", {668, -15}, 2.5, {150, 225}, false},
    {"CharacterHome", "SubLevelScreen", {100, -15}, 0, {60, 960}, false},
    {"CharacterBack", "SubLevelScreen", {100, -15}, 0, {}, true},
    {"CharacterChosen", "SubLevelScreen", {100, -15}, 0, {200, 500}, false},
    {"LevelHome", "LevelScreen", {100, -15}, 0, {60, 960}, false},
    {"LevelBack", "LevelScreen", {100, -15}, 0, {}, true},
    {"LevelTile", "LevelScreen", {100, -15}, 1.1, {215, 640}, false},
};

class IconAd : public MenuFixture, public ::testing::WithParamInterface<WayOut> {
protected:
    // Leaves the way the case says, within the same frame, so the screen is still there to look at.
    void leave() {
        if (GetParam().backKey) rt().keyRelease(engine::kKeyBack);
        else rt().tap(GetParam().tapAt);
    }
    std::vector<nlohmann::ordered_json> iconCalls() const { return adCalls("showIconAd"); }
};

INSTANTIATE_TEST_SUITE_P(EveryWayOut, IconAd, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(IconAd, DecorationIsShownThenParkedWithTheAdHidden) {
    openScreen(GetParam().screen, "icon");
    engine::Sprite* frame = sprite("AdIConPop.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->position(), GetParam().frameAt);
    EXPECT_EQ(frame->localZOrder(), 5);
    ASSERT_EQ(iconCalls().size(), 1u);
    EXPECT_GT(iconCalls()[0]["args"][2].get<int>(), 0);  // a real icon rectangle
    seconds(GetParam().readyAfter);
    leave();
    EXPECT_EQ(frame->position(), kParked);
    // The next screen, built at once, may show its own icon after this.
    ASSERT_GE(iconCalls().size(), 2u);
    EXPECT_EQ(iconCalls()[1]["args"][2], 0);  // a zero-sized rectangle hides the icon
    EXPECT_EQ(iconCalls()[1]["args"][3], 0);
}

TEST_P(IconAd, NothingShowsOrHidesWithoutAnIconAd) {
    openScreen(GetParam().screen);
    EXPECT_FALSE(sprite("AdIConPop.png"));
    seconds(GetParam().readyAfter);
    leave();
    frames(1);
    EXPECT_TRUE(iconCalls().empty());
}

}  // namespace
