// On a tall phone every screen of the game and every stage of every level
// reaches each edge of the screen with its pictures: no black row or column
// at the top, the bottom or the sides, in the fit layout and in the exact
// one. The whole game is played by the autoplay; the screen is drawn and
// judged as each scene comes up, at every third stage of each level (the
// close-ups among them), and once with the leave-level popup over the first
// level. Drawing a phone's screen in software is slow: not every stage.
#include <gtest/gtest.h>

#include "app/cli/Autoplay.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/director.h"
#include "engine/render/sdl/offscreen_target.h"
#include "levels/frame/TreatmentScene.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 1440, kHeight = 3200;

class ScreenEdges : public GameFixture, public ::testing::WithParamInterface<ScreenLayout> {
protected:
    void SetUp() override {
        target_ = OffscreenTarget::create(kWidth, kHeight);
        ASSERT_NE(target_, nullptr);
        target_->renderer().setDrawing(false);
        renderer_ = &target_->renderer();
    }

    // Draws the screen as it stands and names the edges that are all black.
    std::string blackEdges() {
        target_->renderer().setDrawing(true);
        Director::instance().drawScene();
        target_->renderer().setDrawing(false);
        SDL_Surface* s = target_->surface();
        auto lit = [s](int x, int y) {
            const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
            return ((p >> 16) & 0xff) > 24 || ((p >> 8) & 0xff) > 24 || (p & 0xff) > 24;
        };
        auto row = [&](int y) {
            for (int x = 0; x < s->w; ++x)
                if (lit(x, y)) return false;
            return true;
        };
        auto column = [&](int x) {
            for (int y = 0; y < s->h; ++y)
                if (lit(x, y)) return false;
            return true;
        };
        std::string black;
        if (row(0)) black += " top";
        if (row(s->h - 1)) black += " bottom";
        if (column(0)) black += " left";
        if (column(s->w - 1)) black += " right";
        return black;
    }

    std::unique_ptr<OffscreenTarget> target_;
};

TEST_P(ScreenEdges, EveryScreenAndStageReachesTheEdgesOfATallPhone) {
    app_.setLayout(GetParam());
    launch({kWidth, kHeight}, TargetPlatform::Android);
    Autoplay player(2, 120, Autoplay::Scope::WholeGame);
    std::string lastScene;
    int lastStage = 0, judged = 0;
    bool popupSeen = false;
    for (int frame = 0; frame < 60 * 1200 && player.state() == Autoplay::State::Playing; ++frame) {
        player.step();
        frames(1);
        const std::string scene = runningSceneName();
        auto* level = layer<TreatmentScene>();
        const int stage = level ? level->stageReached() : 0;
        if (scene == lastScene && (stage == lastStage || stage % 3 != 1)) continue;
        // Judged once what comes in has come in (slides and fades take under a second).
        frames(60);
        lastScene = runningSceneName();
        level = layer<TreatmentScene>();
        lastStage = level ? level->stageReached() : 0;
        ++judged;
        EXPECT_EQ(blackEdges(), "") << lastScene << " stage " << lastStage;
        if (level && !popupSeen) {
            popupSeen = true;
            Director::instance().pushScene(createScene("Ad_Popup").get());
            frames(2);
            EXPECT_EQ(blackEdges(), "") << "the leave-level popup";
            Director::instance().popScene();
            frames(2);
        }
    }
    EXPECT_EQ(player.state(), Autoplay::State::Finished) << player.message();
    EXPECT_GT(judged, 50);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenEdges, ::testing::Values(ScreenLayout::Fit, ScreenLayout::Exact),
                         [](const ::testing::TestParamInfo<ScreenLayout>& info) {
                             return std::string(info.param == ScreenLayout::Fit ? "Fit" : "Exact");
                         });

}  // namespace
