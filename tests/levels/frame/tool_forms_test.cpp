// The syringe's and the tube's forms on their own: a few bare nodes and a
// host that only records what a form asks of its level.
#include <gtest/gtest.h>

#include "levels/frame/ToolForms.h"
#include "tests/levels/frame/recording_host.h"

using namespace engine;

namespace {

// The syringe's own box must reach the dot; then the stage is finished and,
// the syringe home, its panel shows the empty syringe after a burst on the dot.
TEST(InjectionForm, InjectsOnlyOnceTheSyringeItselfReachesTheDot) {
    RecordingHost host;
    Ptr<Sprite> panel = boxAt({600, 100}), syringe = boxAt({300, 300}), dot = boxAt({500, 600});
    Stage st = injectionStage(host, {panel.get(), syringe.get(), dot.get(), {520, 620}});
    EXPECT_EQ(st.hintTarget, dot.get());
    st.work(st, {});
    EXPECT_EQ(host.finished, 0);
    syringe->setPosition({530, 620});
    st.work(st, {});
    EXPECT_EQ(host.finished, 1);
    EXPECT_TRUE(st.stepDone);
    EXPECT_EQ(host.bursts, 1);
    EXPECT_EQ(panel->imageName(), "CMN_PnlInj2.png");
}

// The tube's squeeze finishes the stage with the level's own part of it.
TEST(TubeForm, TheSqueezeFinishesTheStageWithTheLevelsPart) {
    RecordingHost host;
    Ptr<Sprite> tube = boxAt({300, 300}), cream = boxAt({400, 400});
    Stage st{.tool = tube.get()};
    int levelsPart = 0;
    squeeze(host, st, {cream.get(), {450, 420}, 0.5f, 1.0, true}, [&] { ++levelsPart; });
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(levelsPart, 1);
}

}  // namespace
