// Timed callbacks keyed by node and name, on the simulated clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "test_support.h"

namespace {

using namespace engine;

// Arms timers on nodes, steps the simulated clock and compares the frames in which callbacks fire.
// A frame lasts 1/60 s, so 0.5 s is 30 frames and 0.1 s is 6. Most callbacks push now() or a label
// into a local vector, which the test checks after stepping. Timers belong to a node and a name,
// and they run only while the node is in the running scene.
class Scheduling : public enginetest::EngineTest {
protected:
    // The base fixture has already stepped a frame, so the count at this point becomes the zero
    // for now().
    Scheduling() : start(director().frames()) {}
    // Frames since the test began.
    uint64_t now() { return director().frames() - start; }
    const uint64_t start;
};

TEST_F(Scheduling, OnceAfterADelayFiresOnceWhenItIsDue) {
    Node* n = add(Node::create());
    std::vector<uint64_t> calls;
    n->scheduleOnce([&](float) { calls.push_back(now()); }, 0.5f, "later");
    EXPECT_TRUE(n->isScheduled("later"));
    // One frame short of the delay, nothing may have fired. The 100 frames that follow would also
    // reveal a second call.
    runtime.step(29);
    EXPECT_TRUE(calls.empty());
    runtime.step(100);
    EXPECT_EQ(calls, std::vector<uint64_t>{30});
    EXPECT_FALSE(n->isScheduled("later"));
}

TEST_F(Scheduling, IntervalWithAFirstDelayAndACount) {
    Node* n = add(Node::create());
    std::vector<uint64_t> calls;
    // After 0.5 s, then every 0.25 s two more times.
    n->schedule([&](float) { calls.push_back(now()); }, 0.25f, 2, 0.5f, "beat");
    // Runs far past the last expected call at 60, so a count that was ignored would show up as
    // extra entries.
    runtime.step(200);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 45, 60}));
}

TEST_F(Scheduling, EveryIntervalUntilUnscheduled) {
    Node* n = add(Node::create());
    std::vector<uint64_t> calls;
    n->schedule([&](float) { calls.push_back(now()); }, 0.1f, "tick");
    runtime.step(20);
    // The next call would be due at frame 24, within the second run of 20 frames.
    n->unschedule("tick");
    runtime.step(20);
    EXPECT_EQ(calls, (std::vector<uint64_t>{6, 12, 18}));
    EXPECT_FALSE(n->isScheduled("tick"));
}

TEST_F(Scheduling, ZeroIntervalRunsEveryFrameWithTheFrameStep) {
    Node* n = add(Node::create());
    std::vector<float> steps;
    // The callback receives the time step of the frame, here 1/60 s.
    n->schedule([&](float dt) { steps.push_back(dt); }, 0, "frame");
    runtime.step(3);
    ASSERT_EQ(steps.size(), 3u);
    for (float dt : steps) EXPECT_FLOAT_EQ(dt, 1.0f / 60);
}

TEST_F(Scheduling, KeyedByNodeAndName) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    std::vector<std::string> calls;
    // Two names on one node and one name on two nodes, all due in the same frame. Removing a's
    // "go" must leave both others, which fire in the order they were armed.
    a->scheduleOnce([&](float) { calls.push_back("a.go"); }, 0.1f, "go");
    a->scheduleOnce([&](float) { calls.push_back("a.stop"); }, 0.1f, "stop");
    b->scheduleOnce([&](float) { calls.push_back("b.go"); }, 0.1f, "go");
    a->unschedule("go");
    runtime.step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.stop", "b.go"}));
}

TEST_F(Scheduling, SchedulingAPendingKeyAgainReArmsIt) {
    Node* n = add(Node::create());
    std::vector<std::string> calls;
    n->scheduleOnce([&](float) { calls.push_back("first"); }, 0.5f, "hint");
    runtime.step(20);
    // Replaces both the callback and the deadline: armed at frame 20, it is due at 20 + 30 = 50,
    // and the first callback never runs.
    n->scheduleOnce([&](float) { calls.push_back("second at " + std::to_string(now())); }, 0.5f, "hint");
    runtime.step(100);
    EXPECT_EQ(calls, std::vector<std::string>{"second at 50"});
}

TEST_F(Scheduling, CallbackMayScheduleItselfAgainFromInsideItsCall) {
    Node* n = add(Node::create());
    std::vector<uint64_t> calls;
    // The lambda needs a name to pass itself on, hence the std::function. It is captured by
    // reference, so it has to outlive the timers it arms.
    std::function<void(float)> tick = [&](float) {
        calls.push_back(now());
        // The key must be free for a new timer while its own callback is still running. Each call
        // counts 6 frames on from its own frame, and after the third nothing is armed.
        if (calls.size() < 3) n->scheduleOnce(tick, 0.1f, "tick");
    };
    n->scheduleOnce(tick, 0.1f, "tick");
    runtime.step(60);
    EXPECT_EQ(calls, (std::vector<uint64_t>{6, 12, 18}));
    EXPECT_FALSE(n->isScheduled("tick"));
}

TEST_F(Scheduling, CallbackMayUnscheduleItself) {
    Node* n = add(Node::create());
    int calls = 0;
    // With interval 0 it would fire in each of the five frames, so a count of 1 shows that the
    // removal took effect at once.
    n->schedule([&](float) { ++calls; n->unschedule("tick"); }, 0, "tick");
    runtime.step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, ActionsUpdateBeforeSchedulesInAFrame) {
    Node* n = add(Node::create());
    std::vector<std::string> order;
    n->runAction(sequence(delayTime(0.5), callback([&] { order.push_back("action"); })));
    // Due in the same frame as both actions. Reading x inside the callback shows whether the move
    // has already finished by then.
    n->scheduleOnce([&](float) { order.push_back("schedule at x=" + std::to_string(int(n->position().x))); }, 0.5f,
                    "check");
    // Started after the timer was armed, so the result rests on the frame's fixed order and not on
    // the order of these calls.
    n->runAction(moveBy(0.5, {40, 0}));
    runtime.step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "schedule at x=40"}));
}

// Armed anywhere in a frame (an action step, another timer, a touch), a timer counts from the next frame,
// so "once after t" never fires early.
TEST_F(Scheduling, TimerArmedByAnActionStepCountsFromTheNextFrame) {
    Node* n = add(Node::create());
    uint64_t armedIn = 0, firedIn = 0;
    // 0.25 s puts the arming in frame 15. Counting from the next frame gives 15 + 30 = 45; if the
    // current frame counted, the timer would fire at 44.
    n->runAction(sequence(delayTime(0.25), callback([&] {
                              armedIn = now();
                              n->scheduleOnce([&](float) { firedIn = now(); }, 0.5f, "late");
                          })));
    runtime.step(100);
    EXPECT_EQ(armedIn, 15u);
    EXPECT_EQ(firedIn, 45u);
}

TEST_F(Scheduling, TimerArmedByAnotherTimerCountsFromTheNextFrame) {
    Node* n = add(Node::create());
    uint64_t firedIn = 0;
    // The outer timer fires at frame 15 and the inner one 30 frames later, the same result as when
    // an action arms it.
    n->scheduleOnce([&](float) { n->scheduleOnce([&](float) { firedIn = now(); }, 0.5f, "second"); }, 0.25f, "first");
    runtime.step(100);
    EXPECT_EQ(firedIn, 45u);
}

TEST_F(Scheduling, UpdateIsCalledEveryFrame) {
    struct Ticker : Node {
        int frames = 0;
        void update(float) override { ++frames; }
    };
    Ptr<Ticker> t = make<Ticker>();
    scene->addChild(t.get());
    // The override is called because of this request; the test asks for it explicitly after adding
    // the node.
    t->scheduleUpdate();
    runtime.step(7);
    EXPECT_EQ(t->frames, 7);
}

TEST_F(Scheduling, TimersOfANodeOutsideTheRunningSceneWait) {
    Ptr<Node> loose = Node::create();
    int calls = 0;
    loose->scheduleOnce([&](float) { ++calls; }, 0.1f, "x");
    runtime.step(30);
    EXPECT_EQ(calls, 0);
    // The 30 frames spent outside the scene do not count: the whole 0.1 s, 6 frames, runs from
    // here.
    scene->addChild(loose.get());
    runtime.step(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, DestroyedNodeTakesItsTimersAlong) {
    int calls = 0;
    {
        Ptr<Node> n = Node::create();
        scene->addChild(n.get());
        n->scheduleOnce([&](float) { ++calls; }, 0.1f, "x");
        // Without cleanup the removal itself leaves the timer armed. It is the end of the block,
        // which drops the last handle and destroys the node, that must take the timer away.
        n->removeFromParent(false);
    }
    runtime.step(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(Scheduling, CallbackMayDestroyItsOwnNode) {
    Node* n = add(Node::create());
    int calls = 0;
    // The scene is what keeps this node alive, so the callback removes the owner of its own timer
    // while it runs. n must not be used afterwards.
    n->schedule([&](float) { ++calls; n->removeFromParent(); }, 0, "bye");
    runtime.step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
