// The tool a stage's hint points at is there to be taken: when the hint
// comes up, what is drawn of it (not its picture's empty margin) lies whole
// on the screen, in every level, on the desktop and on tall phones.
#include <gtest/gtest.h>

#include "app/cli/Autoplay.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/support/picture_pixels.h"

using namespace engine;

namespace {

struct Screen {
    const char* name;
    Size size;
    TargetPlatform platform;
};

const Screen kScreens[] = {
    {"Desktop", {768, 1024}, TargetPlatform::Desktop},
    {"Phone", {1080, 1920}, TargetPlatform::Android},
    {"TallPhone", {1440, 3200}, TargetPlatform::Android},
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

class HintedToolOnScreen : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, Screen>> {};

TEST_P(HintedToolOnScreen, WhatTheHintPointsAtIsWholeOnTheScreen) {
    const auto [levelNo, screen] = GetParam();
    startLevel(levelNo, 1, screen.size, screen.platform);
    const Size visible = Director::instance().visibleSize();
    // An outline's soft edge may pass the screen's by a fraction.
    const Rect onScreen{-1, -1, visible.width + 2, visible.height + 2};
    Autoplay player;
    int lastStage = 0, tools = 0;
    playWhile(player, [&] {
        const int number = level()->currentStage();
        const Hint hint = level()->shownHint();
        if (number == lastStage || hint.kind == HintKind::None) return true;
        lastStage = number;
        const Sprite* tool = hintedTool(level()->stage(number), hint);
        if (!tool || !tool->isVisible() || reachesOffTheScreen(tool->imageName())) return true;
        ++tools;
        // Every drawn pixel (a grid of them, 4 apart), on the screen (world units).
        const Rect drawn = drawnBox(tool->imageName());
        Vec2 farthest{};
        bool off = false;
        for (float y = drawn.minY(); y <= drawn.maxY() && !off; y += 4)
            for (float x = drawn.minX(); x <= drawn.maxX() && !off; x += 4) {
                if (!drawnAt(tool->imageName(), int(x), int(y))) continue;
                farthest = tool->convertToWorldSpace({x + 0.5f, y + 0.5f});
                off = !onScreen.containsPoint(farthest);
            }
        EXPECT_FALSE(off) << "level " << levelNo << " stage " << number << ": " << tool->imageName()
                          << " is drawn at (" << farthest.x << ", " << farthest.y << "), off a screen of "
                          << visible.width << " x " << visible.height;
        return true;
    });
    EXPECT_TRUE(level()->isComplete());
    EXPECT_GT(tools, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelEveryScreen, HintedToolOnScreen,
                         ::testing::Combine(::testing::ValuesIn(gameLevelNumbers()), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
