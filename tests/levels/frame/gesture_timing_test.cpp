// A hint carries its gesture's timing, and the autoplay plays what it says:
// a tool held still on its target as long as the row's hold, or rubbed to
// and fro as long as the row's rub. A level of one stage, built here, whose
// tool never finishes its work, so each gesture is seen whole.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/cli/Autoplay.h"
#include "common/Globals.h"
#include "engine/director.h"
#include "levels/frame/TreatmentScene.h"
#include "tests/levels/frame/level_fixture.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

class OneStage : public TreatmentLevel<OneStage> {
public:
    static constexpr const char* kName = "OneStage";
    static inline Gesture gesture{};
    // When the tool's moves came, and when it went back.
    static inline std::vector<double> moves;
    static inline std::optional<double> returnedAt;

    OneStage()
        : TreatmentLevel({.level = 1,
                          .boyAt = {590, 25},
                          .girlAt = {590, -50},
                          .hideSleeve = false,
                          .panel = {"MVR_010421_V1PnlTool14%i.png", 320, -390, 100, 50},
                          .opening = [this] { panels().enterLeft(stages[0].icon); },
                          .bandageToolBack = [] {}}) {}

protected:
    void createLevelNodes() override {
        table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});
        Sprite* target = Gen->GetSprite(this, 1, "MVR_010421_V1RedInj1.png", {384, 600});
        stages = {{.kind = StageKind::Rub,
                   .icon = trayIcon("MVR_010421_V1PnlTool1.png", 190),
                   .tool = heldTool("MVR_010421_V1UseTool1.png", 0),
                   .targets = {target},
                   .back = ReturnForm::Custom,
                   .work = [](Stage&, Vec2) { moves.push_back(Director::instance().time()); },
                   .returned =
                       [this](Stage& st) {
                           if (!returnedAt) returnedAt = Director::instance().time();
                           plainReturn(st);
                       },
                   .gesture = gesture}};
    }
};

class GestureTiming : public LevelFixture {
protected:
    // Plays the one stage with `g` until its tool has gone back once.
    void play(Gesture g) {
        OneStage::gesture = g;
        OneStage::moves.clear();
        OneStage::returnedAt.reset();
        launch();
        Director::instance().replaceScene(OneStage::scene().get(), 0);
        frames(1);
        Autoplay player;
        playWhile(player, [this] { return level()->shownHint().kind == HintKind::None; });
        offered = level()->shownHint();
        playWhile(player, [] { return !OneStage::returnedAt; });
        ASSERT_TRUE(OneStage::returnedAt);
        ASSERT_FALSE(OneStage::moves.empty());
    }
    static constexpr double kFrame = 1.0 / 60;
    Hint offered;  // the stage's hint, as first shown
};

TEST_F(GestureTiming, AHeldToolStaysStillOnItsTargetAsLongAsTheHold) {
    play({.work = Gesture::Work::Hold, .seconds = 2});
    // The last move is the landing; then nothing moves until the finger is lifted.
    EXPECT_NEAR(*OneStage::returnedAt - OneStage::moves.back(), 2.0, 2 * kFrame);
    EXPECT_EQ(offered.kind, HintKind::Move);
    EXPECT_EQ(offered.gesture.work, Gesture::Work::Hold);
    EXPECT_EQ(offered.gesture.seconds, 2.0f);
}

TEST_F(GestureTiming, ARubbedToolMovesOnItsTargetAsLongAsTheRub) {
    play({.work = Gesture::Work::Rub, .seconds = 3});
    // Slide and landing take 18 frames; the rub moves every frame after them up to the lift.
    const double first = OneStage::moves.front(), last = OneStage::moves.back();
    EXPECT_NEAR(last - first, 3.0 + 17 * kFrame, 2 * kFrame);
    EXPECT_NEAR(*OneStage::returnedAt - last, kFrame, kFrame);
}

}  // namespace
