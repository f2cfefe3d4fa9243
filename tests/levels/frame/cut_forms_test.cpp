// The forms along a cut on their own: a few bare nodes and a host that only
// records what a form asks of its level.
#include <gtest/gtest.h>

#include "levels/frame/CutForms.h"
#include "tests/levels/frame/recording_host.h"

using namespace engine;

namespace {

// Calls the cut forms directly, each on a bare stage holding just a tool, and reads the outcome
// from the host's counters and sounds and the stage's done flag. Drawing and spreading depend on
// where the host's probe is, while closing depends on the touch point passed in.
TEST(CutForms, AStrokeStartsOnlyWhereTheProbeMeetsItsLine) {
    RecordingHost host;
    Ptr<Sprite> marker = boxAt({100, 100}), line = boxAt({400, 400});
    Stage st{.tool = marker.get()};
    host.probeAt({200, 200});
    EXPECT_FALSE(drawStroke(host, st, line.get(), {nullptr, 0.01, "Common_DrawSnd.mp3", {400, 400}, {{1.0, {450, 400}}}},
                            {}));
    EXPECT_EQ(host.finished, 0);
    host.probeAt({410, 400});
    // Counts the callback passed as the last argument, which runs once, with the stroke that
    // finishes.
    int levelsPart = 0;
    EXPECT_TRUE(drawStroke(host, st, line.get(), {nullptr, 0.01, "Common_DrawSnd.mp3", {400, 400}, {{1.0, {450, 400}}}},
                           [&] { ++levelsPart; }));
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(levelsPart, 1);
}

TEST(CutForms, TheScissorsSpreadTheCutTheyMeetAndLetItCloseOnlyForATapOnThem) {
    RecordingHost host;
    Ptr<Sprite> scissors = boxAt({100, 100}), cut = boxAt({400, 400});
    const Scissors s{cut.get(), {"open.png"}, {"opened.png"}, {"let.png"}, {"closed.png"}};
    Stage spread{.tool = scissors.get()};
    host.probeAt({100, 100});
    // The touch point is the same in both spreading calls; only the probe moves from the scissors
    // onto the cut.
    spreadCut(host, spread, {400, 420}, s);
    EXPECT_EQ(host.finished, 0);
    host.probeAt({400, 400});
    spreadCut(host, spread, {400, 420}, s);
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(host.bursts, 1);
    // A fresh stage, so its done flag can only come from the closing step.
    Stage release{.tool = scissors.get()};
    letCutClose(host, release, {300, 300}, s);
    EXPECT_FALSE(release.stepDone);
    EXPECT_TRUE(host.sounds.empty());
    letCutClose(host, release, scissors->position(), s);
    EXPECT_TRUE(release.stepDone);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"Tap Button.mp3"}));
    EXPECT_EQ(host.bursts, 2);
}

}  // namespace
