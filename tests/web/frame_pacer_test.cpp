#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/web/FramePacer.h"

namespace {

// The frames due at each of the browser's frames, from 0 ms every `stepMs`,
// with `jitterMs` added to every other one.
std::vector<int> run(double stepMs, double jitterMs, int count) {
    FramePacer pacer;
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(pacer.due(i * stepMs + (i % 2 ? jitterMs : 0)));
    return frames;
}

int total(const std::vector<int>& frames) {
    int sum = 0;
    for (int f : frames) sum += f;
    return sum;
}

}  // namespace

TEST(FramePacer, TheDisplaysRateBecomesSixtyGameFramesASecond) {
    struct Case {
        double stepMs, jitterMs;
        int count;  // a second's browser frames, and the one at its start
        int fewest, most;  // game frames at one browser frame, after the first
        const char* what;
    };
    const Case cases[] = {
        {1000.0 / 60, 0, 61, 1, 1, "60 Hz: one each"},
        {1000.0 / 60, 1.5, 61, 1, 1, "60 Hz, a millisecond and a half off: still one each"},
        {1000.0 / 120, 0, 121, 0, 1, "120 Hz: one every other"},
        {1000.0 / 144, 0, 145, 0, 1, "144 Hz: now one, now none"},
        {1000.0 / 30, 0, 31, 2, 2, "30 Hz: two each"},
    };
    for (const Case& c : cases) {
        const std::vector<int> frames = run(c.stepMs, c.jitterMs, c.count);
        EXPECT_EQ(frames.front(), 1) << c.what;
        EXPECT_EQ(*std::min_element(frames.begin() + 1, frames.end()), c.fewest) << c.what;
        EXPECT_EQ(*std::max_element(frames.begin() + 1, frames.end()), c.most) << c.what;
        // The first frame runs ahead by one: 61 in a second.
        EXPECT_EQ(total(frames), 61) << c.what;
    }
}

TEST(FramePacer, AStallRunsAFewFramesAndIsThenForgotten) {
    FramePacer pacer;
    EXPECT_EQ(pacer.due(0), 1);
    // A page hidden for ten seconds.
    EXPECT_EQ(pacer.due(10000), FramePacer::kMostFrames);
    EXPECT_EQ(pacer.due(10000 + 1000.0 / 60), 1);
    EXPECT_EQ(pacer.due(10000 + 2000.0 / 60), 1);
}

TEST(FramePacer, AClockStandingStillRunsNothing) {
    FramePacer pacer;
    EXPECT_EQ(pacer.due(500), 1);
    EXPECT_EQ(pacer.due(500), 0);
    EXPECT_EQ(pacer.due(505), 0);
    EXPECT_EQ(pacer.due(500 + 1000.0 / 60), 1);
}
