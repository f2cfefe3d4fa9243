// The tool a stage's hint points at is there to be taken: when the hint
// comes up, what is drawn of it (not its picture's empty margin) lies whole
// on the screen, and its sides it does not cross while it is carried along
// the hint to the hint's end, in every level, on the desktop and on tall
// phones in both layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "app/cli/Autoplay.h"
#include "common/Globals.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/support/picture_pixels.h"

using namespace engine;

namespace {

const TestScreen kScreens[] = {
    {"Desktop", {768, 1024}, TargetPlatform::Desktop},
    {"Phone", {1080, 1920}, TargetPlatform::Android},
    {"TallPhone", {1440, 3200}, TargetPlatform::Android},
    {"TallPhoneFit", {1440, 3200}, TargetPlatform::Android, ScreenLayout::Fit},
};

// The vacuums, whose hoses run on past the screen's bottom to their machine.
bool reachesOffTheScreen(const std::string& image) {
    return image == "MVR_010421_V1UseTool5.png" || image == "MVR_010421_V3DustRemover.png";
}

// The sprite the hint starts from: a tray icon or panel, or a tool left lying (a tap on it).
const Sprite* hintedTool(const Stage& stage, const Hint& hint) {
    if (hint.kind == HintKind::Tap) {
        const Node* tapped = stage.hintTarget ? stage.hintTarget : nullptr;
        if (!tapped && !stage.targets.empty()) tapped = stage.targets.front();
        if (tapped && (tapped == stage.tool || tapped == stage.icon)) return dynamic_cast<const Sprite*>(tapped);
        return nullptr;
    }
    return dynamic_cast<const Sprite*>(stage.hintFrom ? stage.hintFrom : stage.icon);
}

// The drawn pixels of a picture, a grid of them 4 apart, read once per picture.
const std::vector<Vec2>& drawnGrid(const std::string& image) {
    static std::map<std::string, std::vector<Vec2>> grids;
    auto [at, added] = grids.try_emplace(image);
    if (!added) return at->second;
    const Rect drawn = drawnBox(image);
    for (float y = drawn.minY(); y <= drawn.maxY(); y += 4)
        for (float x = drawn.minX(); x <= drawn.maxX(); x += 4)
            if (drawnAt(image, int(x), int(y))) at->second.push_back({x + 0.5f, y + 0.5f});
    return at->second;
}

// A drawn pixel of the sprite off the screen (world units), if there is one.
std::optional<Vec2> drawnOff(const Sprite& tool, const Rect& onScreen) {
    for (const Vec2 p : drawnGrid(tool.imageName())) {
        const Vec2 world = tool.convertToWorldSpace(p);
        if (!onScreen.containsPoint(world)) return world;
    }
    return std::nullopt;
}

// The share of the sprite's drawing that lies off the screen (0: whole on it).
float shareOff(const Sprite& tool, const Rect& onScreen) {
    const std::vector<Vec2>& grid = drawnGrid(tool.imageName());
    const auto off = std::count_if(grid.begin(), grid.end(),
                                   [&](Vec2 p) { return !onScreen.containsPoint(tool.convertToWorldSpace(p)); });
    return grid.empty() ? 0 : float(off) / float(grid.size());
}

class HintedToolOnScreen : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, TestScreen>> {};

TEST_P(HintedToolOnScreen, WhatTheHintPointsAtIsWholeOnTheScreen) {
    const auto [levelNo, screen] = GetParam();
    startLevel(levelNo, 1, screen);
    const Size visible = Director::instance().visibleSize();
    // An outline's soft edge may pass the screen's by a fraction.
    const Rect onScreen{-1, -1, visible.width + 2, visible.height + 2};
    // Carried up from a tray along the bottom, a tool crosses that edge; on the
    // way to the hint's end, once it is between the sides (one picked up at a
    // panel by a side may start a little past it), it stays there, but for a
    // tip swung past one as it turns in the hand (a tenth of its drawing at most).
    const Rect between{onScreen.minX(), -1e6f, onScreen.size.width, 2e6f};
    constexpr float kTip = 0.1f;
    Autoplay player;
    int lastStage = 0, tools = 0, carried = 0;
    // The stage whose tool is watched while the finger carries it along the hint.
    int watched = 0;
    bool inside = false;
    playWhile(player, [&] {
        const int number = level()->currentStage();
        const Hint hint = level()->shownHint();
        if (number != watched) watched = 0;
        const Stage* held = watched ? &level()->stage(watched) : nullptr;
        if (held && held->toolHeld && held->tool->isVisible()) {
            ++carried;
            const float past = shareOff(*held->tool, between);
            inside = inside || past == 0;
            if (inside && past > kTip) {
                ADD_FAILURE() << "level " << levelNo << " stage " << number << ": " << held->tool->imageName()
                              << ", carried along the hint, lies " << past * 100 << " % past a side of a screen of "
                              << visible.width << " x " << visible.height;
                watched = 0;  // once a stage
            }
        }
        if (number == lastStage || hint.kind == HintKind::None) return true;
        lastStage = number;
        watched = 0;
        const Stage& stage = level()->stage(number);
        const Sprite* tool = hintedTool(stage, hint);
        if (!tool || !tool->isVisible() || reachesOffTheScreen(tool->imageName())) return true;
        ++tools;
        if (hint.kind != HintKind::Tap && stage.tool && !reachesOffTheScreen(stage.tool->imageName()))
            watched = number, inside = false;
        const auto off = drawnOff(*tool, onScreen);
        EXPECT_FALSE(off) << "level " << levelNo << " stage " << number << ": " << tool->imageName()
                          << " is drawn at (" << (off ? off->x : 0) << ", " << (off ? off->y : 0)
                          << "), off a screen of " << visible.width << " x " << visible.height;
        return true;
    });
    EXPECT_TRUE(level()->isComplete());
    EXPECT_GT(tools, 0);
    EXPECT_GT(carried, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelEveryScreen, HintedToolOnScreen,
                         ::testing::Combine(::testing::ValuesIn(gameLevelNumbers()), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
