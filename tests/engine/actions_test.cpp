// Timed changes, instant steps and their composition, stepped frame by frame
// on the headless clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/sprite.h"
#include "test_support.h"

namespace {

using namespace engine;

// The base fixture brings the runtime, the scene and add(), which puts a node into the scene and
// returns a plain pointer. The scene keeps the node alive, so the pointer is good only while the
// node stays there.
class Actions : public enginetest::EngineTest {
protected:
    // Tests take the difference from a stored start and don't assume that the count begins at
    // zero.
    uint64_t frame() { return director().frames(); }
};

TEST_F(Actions, StartedActionTakesItsFirstStepOnTheNextFrame) {
    Node* n = add(Node::create());
    n->runAction(moveBy(1.0, {60, 0}));
    EXPECT_EQ(n->position().x, 0);
    // One step is 1/60 s, so 60 units in a second make 1 unit a frame. The frame counts below
    // follow from this: 0.5 s is 30 steps and 0.1 s is 6.
    runtime.step();
    EXPECT_FLOAT_EQ(n->position().x, 1);
}

TEST_F(Actions, MoveToAndMoveByEndExactlyWhereTheySay) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    a->setPosition(384, 512);
    b->setPosition(384, 512);
    a->runAction(moveTo(0.5, {101.3f, 977.7f}));
    b->runAction(moveBy(0.5, {-282.7f, 465.7f}));
    runtime.step(15);
    EXPECT_NEAR(a->position().x, (384 + 101.3) / 2, 1e-3);
    runtime.step(15);
    // Compared exactly, unlike the halfway point. The last step has to land on the target itself;
    // adding up thirty rounded steps could miss it by a few bits.
    EXPECT_EQ(a->position(), Vec2(101.3f, 977.7f));
    EXPECT_EQ(b->position(), Vec2(384 + -282.7f, 512 + 465.7f));
}

TEST_F(Actions, DeltaActionsOnOneNodeAddUp) {
    Node* n = add(Node::create());
    n->setPosition(100, 100);
    // A button that hops in place while it rolls in from the side.
    n->runAction(moveBy(0.5, {200, 0}));
    // A jump with no distance of its own must not write x at all, or must add zero to it. If it
    // set start plus progress, it would pull the node back to 100 on every frame and undo the
    // move.
    n->runAction(jumpBy(0.5, {0, 0}, 30, 1));
    n->runAction(rotateBy(0.5, 360));
    n->runAction(rotateBy(0.5, -90));
    runtime.step(15);
    // Halfway, x is 100 + 200 / 2 = 200, y is 100 plus the full hop of 30, and the rotation is 180
    // - 45 = 135.
    EXPECT_NEAR(n->position().x, 200, 1e-3);
    EXPECT_NEAR(n->position().y, 130, 1e-3);
    EXPECT_NEAR(n->rotation(), 135, 1e-3);
    runtime.step(15);
    EXPECT_NEAR(n->position().x, 300, 1e-3);
    EXPECT_NEAR(n->position().y, 100, 1e-3);
    EXPECT_NEAR(n->rotation(), 270, 1e-3);
}

// Height h, n jumps, progress t: y = delta.y · t + h · 4f(1 − f) with f = frac(t · n).
struct JumpCase {
    // Counted from the start of the jump, not from the row before.
    int frame;
    float x, y;
};

TEST_F(Actions, JumpFollowsTheHopFormulaFrameByFrame) {
    Node* n = add(Node::create());
    // Two hops in 60 frames, so one takes 30. In frame 15, t = 0.25 and t · 2 = 0.5, the top: y =
    // -30 · 0.25 + 40 = 32.5.
    n->runAction(jumpBy(1.0, {60, -30}, 40, 2));
    const JumpCase table[] = {
        {6, 6, -3 + 40 * 0.64f},          // t = 0.1, f = 0.2
        {15, 15, -7.5f + 40},             // t = 0.25, top of the first hop
        {30, 30, -15},                    // t = 0.5, landing between hops
        {40, 40, -20 + 40 * 8.0f / 9.0f},  // t = 2/3, f = 1/3
        {60, 60, -30},                    // the end: straight-line part only
    };
    int at = 0;
    for (const JumpCase& c : table) {
        // Steps just the difference to the row before, so the rows have to be in rising order of
        // frames.
        runtime.step(c.frame - at);
        at = c.frame;
        EXPECT_NEAR(n->position().x, c.x, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(n->position().y, c.y, 1e-3) << "frame " << c.frame;
    }
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, JumpToLandsOnItsTarget) {
    Node* n = add(Node::create());
    n->setPosition(50, 50);
    // The target is absolute: from (50, 50) the way is (200, -40). At the end the third hop has
    // come back to height 0, so nothing of the 80 is left in y.
    n->runAction(jumpTo(0.5, {250, 10}, 80, 3));
    runtime.step(30);
    EXPECT_NEAR(n->position().x, 250, 1e-3);
    EXPECT_NEAR(n->position().y, 10, 1e-3);
}

TEST_F(Actions, ScaleToAndScaleByPerAxis) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    b->setScale(2, 3);
    a->runAction(scaleTo(0.5, 0.5f, 4.0f));
    b->runAction(scaleBy(0.5, 1.5f, 0.5f));
    runtime.step(30);
    EXPECT_EQ(a->scaleX(), 0.5f);
    EXPECT_EQ(a->scaleY(), 4.0f);
    // scaleBy multiplies the scale it starts from, axis by axis: 2 · 1.5 = 3 and 3 · 0.5 = 1.5.
    // scaleTo above ignores the start.
    EXPECT_EQ(b->scaleX(), 3.0f);
    EXPECT_EQ(b->scaleY(), 1.5f);
}

TEST_F(Actions, RotateToTakesTheShorterWayRound) {
    Node* n = add(Node::create());
    n->setRotation(350);
    n->runAction(rotateTo(0.5, 10.0f));
    runtime.step(15);
    // Halfway is 360 (the same as 0), not 180.
    EXPECT_NEAR(std::fmod(n->rotation(), 360.0f), 0, 1e-3);
    runtime.step(15);
    // Adding 360 before the remainder accepts 10, 370 and -350 alike: the direction matters, not
    // the number of turns.
    EXPECT_NEAR(std::fmod(n->rotation() + 360, 360.0f), 10, 1e-3);
}

TEST_F(Actions, RotateIn3DToAndBy) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    b->setRotation3D({10, 20, 30});
    a->runAction(rotateTo(0.5, Vec3{0, 90, 45}));
    // The change is added to each axis: 10 + 5, 20 - 20 and 30 + 60.
    b->runAction(rotateBy(0.5, Vec3{5, -20, 60}));
    runtime.step(30);
    EXPECT_NEAR(a->rotation3D().x, 0, 1e-4);
    EXPECT_NEAR(a->rotation3D().y, 90, 1e-4);
    EXPECT_NEAR(a->rotation3D().z, 45, 1e-4);
    EXPECT_NEAR(b->rotation3D().x, 15, 1e-4);
    EXPECT_NEAR(b->rotation3D().y, 0, 1e-4);
    // rotation() is the z part of the 3D rotation, so the plain getter sees the 90 that the 3D
    // action made.
    EXPECT_NEAR(b->rotation(), 90, 1e-4);
}

TEST_F(Actions, TwoDRotateToLeavesTheTiltAlone) {
    Node* n = add(Node::create());
    n->setRotation3D({0, 40, 0});
    n->runAction(rotateTo(0.5, 90.0f));
    runtime.step(30);
    // Exact, because an action about z has no reason to write y; even a rewrite with a rounding
    // error would show.
    EXPECT_EQ(n->rotation3D().y, 40);
    EXPECT_NEAR(n->rotation(), 90, 1e-4);
}

// The game keeps state codes 250–255 in opacity; fades must land on them exactly.
TEST_F(Actions, FadesLandOnExactOpacityBytes) {
    for (int target = 250; target <= 255; ++target) {
        // Starts below, above and inside the range of codes, so the fades rise, fall and, from 251
        // to 251, stay where they are.
        for (uint8_t from : {uint8_t(0), uint8_t(255), uint8_t(251)}) {
            Ptr<Node> n = Node::create();
            scene->addChild(n.get());
            n->setOpacity(from);
            n->runAction(fadeTo(0.3, uint8_t(target)));
            runtime.step(18);
            EXPECT_EQ(n->opacity(), target) << "from " << int(from);
            // Takes the node out again so that each fade runs on a fresh one with the scene
            // otherwise empty.
            n->removeFromParent();
        }
    }
}

// Every frame of a fade rounds as lround rounds, halves away from zero, whatever the
// two ends: the traces of the game's fades hold these bytes.
TEST_F(Actions, FadesRoundEachFrameHalfUp) {
    // The longest rise and fall, a range with uneven steps, and a change of a single unit, which
    // has to turn from 128 to 129 about halfway.
    for (auto [from, to] : {std::pair{0, 255}, std::pair{255, 0}, std::pair{3, 250}, std::pair{128, 129}}) {
        Ptr<Node> n = Node::create();
        scene->addChild(n.get());
        n->setOpacity(uint8_t(from));
        // 1.7 s: 102 frames, whose values pass through many halves and near-halves.
        n->runAction(fadeTo(1.7, uint8_t(to)));
        double elapsed = 0;
        for (int f = 1; f <= 102; ++f) {
            runtime.step();
            // Added up frame by frame and not computed as f · kFrame: the two can differ in their
            // last bits, which is enough to tip a value next to a half the other way.
            elapsed += HeadlessRuntime::kFrame;
            // The sum of 102 frames may fall a hair short of 1.7, so a time within 1e-7 of the end
            // counts as the end.
            const double t = elapsed >= 1.7 - 1e-7 ? 1.0 : elapsed / 1.7;
            // From 0 to 255 the opacity grows by 255 / 102 = 2.5 a frame, so every odd frame lies
            // on or beside a half. Frame 1 is expected to give 3, not the 2 of rounding to even.
            const long expected = std::clamp(std::lround(from + (double(to) - from) * t), 0L, 255L);
            // Stops at the first wrong frame; the later ones would mostly repeat the same error.
            ASSERT_EQ(n->opacity(), expected) << from << " to " << to << ", frame " << f;
        }
        n->removeFromParent();
    }
}

TEST_F(Actions, FadeInAndOutGoToTheEnds) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    a->setOpacity(0);
    a->runAction(fadeIn(0.2));
    b->runAction(fadeOut(0.2));
    runtime.step(6);
    // Halfway is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(a->opacity(), 128, 1);
    runtime.step(6);
    EXPECT_EQ(a->opacity(), 255);
    EXPECT_EQ(b->opacity(), 0);
}

TEST_F(Actions, FadingParentLeavesChildOpacity) {
    Node* parent = add(Node::create());
    Ptr<Node> child = Node::create();
    parent->addChild(child.get());
    child->setOpacity(252);
    parent->runAction(fadeOut(0.1));
    runtime.step(6);
    EXPECT_EQ(parent->opacity(), 0);
    // Opacity is stored for each node on its own, and a fade writes to the node it runs on. A
    // child's 252 may be a state code, so it must not be scaled or overwritten.
    EXPECT_EQ(child->opacity(), 252);
}

TEST_F(Actions, InstantStepsPlaceShowAndHide) {
    Node* n = add(Node::create());
    n->runAction(sequence(place({7, 8}), hide()));
    // One step is enough for both: a sequence goes on to its next part in the same frame when a
    // part takes no time.
    runtime.step();
    EXPECT_EQ(n->position(), Vec2(7, 8));
    EXPECT_FALSE(n->isVisible());
    n->runAction(show());
    runtime.step();
    EXPECT_TRUE(n->isVisible());
}

TEST_F(Actions, CallbackAfterHalfSecondMoveRunsInFrame30) {
    Node* n = add(Node::create());
    const uint64_t start = frame();
    uint64_t ranIn = 0;
    Vec2 seen;
    n->runAction(sequence(moveBy(0.5, {100, 0}), callback([&] {
                              // The director has already counted the current frame when actions
                              // run, so a callback in the 30th step sees 30. ranIn stays 0 until
                              // then, which the check after 29 steps uses.
                              ranIn = frame() - start;
                              seen = n->position();
                          }),
                          moveBy(0.5, {0, 100})));
    runtime.step(29);
    EXPECT_EQ(ranIn, 0u);
    runtime.step(1);
    EXPECT_EQ(ranIn, 30u);
    EXPECT_EQ(seen, Vec2(100, 0));
    // The step after the callback continues at once and in order.
    runtime.step(30);
    EXPECT_EQ(n->position(), Vec2(100, 100));
}

TEST_F(Actions, DelayThenCallbackRunsWhenTheDelayEnds) {
    Node* n = add(Node::create());
    const uint64_t start = frame();
    std::vector<uint64_t> calls;
    n->runAction(sequence(delayTime(0.25), callback([&] { calls.push_back(frame() - start); }), delayTime(0.25),
                          callback([&] { calls.push_back(frame() - start); })));
    runtime.step(40);
    // The second delay starts where the first ended, so the calls come in frames 15 and 30 with no
    // frame lost to the callback between them.
    EXPECT_EQ(calls, (std::vector<uint64_t>{15, 30}));
}

TEST_F(Actions, ZeroLengthIntervalFinishesInOneStep) {
    Node* n = add(Node::create());
    // Progress is elapsed time over duration, which a length of 0 would turn into a division by
    // zero; such an action has to count as finished on its first step.
    n->runAction(moveTo(0, {5, 5}));
    runtime.step();
    EXPECT_EQ(n->position(), Vec2(5, 5));
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, RunningCountDropsInTheFrameTheActionFinishes) {
    Node* n = add(Node::create());
    Node* watcher = add(Node::create());
    n->runAction(moveBy(0.5, {10, 0}));
    // A second action that doesn't end, so the count falls from 2 to 1 and shows that just the
    // finished one was removed.
    n->runAction(repeatForever(rotateBy(1.0, 360)));
    EXPECT_EQ(n->numberOfRunningActions(), 2);
    // Schedules run after actions, so one due in frame 30 already sees the move gone.
    int seenBySchedule = -1;
    watcher->scheduleOnce([&](float) { seenBySchedule = n->numberOfRunningActions(); }, 0.5f, "watch");
    runtime.step(29);
    EXPECT_EQ(n->numberOfRunningActions(), 2);
    runtime.step(1);
    EXPECT_EQ(seenBySchedule, 1);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
}

TEST_F(Actions, WrappersCountOnceEach) {
    Node* n = add(Node::create());
    n->runAction(speed(repeatForever(sequence(scaleTo(0.2, 1.1f), scaleTo(0.2, 1.0f))), 1.5));
    n->runAction(easeSineOut(moveBy(1, {1, 1})));
    n->runAction(spawn(fadeTo(1, 10), rotateBy(1, 10)));
    // Three calls of runAction make three, whatever is nested inside. The inner sequence, the
    // eased move and the parts of the spawn don't count.
    EXPECT_EQ(n->numberOfRunningActions(), 3);
    runtime.step(60);
    // After 60 frames the two actions of 1 s are over and the endless one is left.
    EXPECT_EQ(n->numberOfRunningActions(), 1);
}

TEST_F(Actions, SpawnRunsItsPartsTogetherForTheLongestDuration) {
    Node* n = add(Node::create());
    bool after = false;
    n->runAction(sequence(spawn(moveBy(0.25, {10, 0}), scaleTo(0.5, 2.0f)), callback([&] { after = true; })));
    runtime.step(15);
    EXPECT_EQ(n->position().x, 10);
    // In frame 15 the move of 0.25 s is complete while the scale is halfway from 1 to 2. The
    // callback must wait for the longer part, until frame 30.
    EXPECT_NEAR(n->scale(), 1.5f, 1e-4);
    EXPECT_FALSE(after);
    runtime.step(15);
    EXPECT_EQ(n->scale(), 2.0f);
    EXPECT_TRUE(after);
}

TEST_F(Actions, RepeatOfTheLargestCountSitsInASequence) {
    Node* n = add(Node::create());
    bool after = false;
    ActionPtr r = repeat(moveBy(0.5, {1, 0}), 4294967295u);
    // 4294967295 · 0.5 needs double and must not wrap.
    EXPECT_DOUBLE_EQ(r->duration(), 2147483647.5);
    ActionPtr seq = sequence(std::move(r), callback([&] { after = true; }));
    EXPECT_DOUBLE_EQ(seq->duration(), 2147483647.5);
    n->runAction(std::move(seq));
    runtime.step(120);
    // 120 frames are 2 s, which is four cycles of 0.5 s at 1 unit each.
    EXPECT_NEAR(n->position().x, 4, 1e-4);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
}

TEST_F(Actions, RepeatRunsInstantStepsOncePerCycleThenTheSequenceGoesOn) {
    Node* n = add(Node::create());
    const uint64_t start = frame();
    std::vector<uint64_t> ticks;
    uint64_t doneIn = 0;
    n->runAction(sequence(repeat(sequence(moveBy(0.25, {10, 0}), callback([&] { ticks.push_back(frame() - start); })), 3),
                          callback([&] { doneIn = frame() - start; })));
    runtime.step(60);
    // A cycle lasts 15 frames. The last tick and the callback after the repeat both fall in frame
    // 45, since the end of the repeat costs no frame of its own.
    EXPECT_EQ(ticks, (std::vector<uint64_t>{15, 30, 45}));
    EXPECT_EQ(doneIn, 45u);
    EXPECT_NEAR(n->position().x, 30, 1e-4);
}

TEST_F(Actions, RepeatOfAnInstantStepTakesOneCyclePerFrame) {
    Node* n = add(Node::create());
    int calls = 0;
    n->runAction(repeat(callback([&] { ++calls; }), 3));
    // Ten frames are more than three cycles need, so the count also shows that no fourth call
    // follows.
    runtime.step(10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, RepeatZeroTimesFinishesAtOnce) {
    Node* n = add(Node::create());
    int calls = 0;
    // The move must not even start: with no cycles to run, the sequence passes straight to the
    // callback in the same frame.
    n->runAction(sequence(repeat(moveBy(1, {5, 0}), 0), callback([&] { ++calls; })));
    runtime.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->position().x, 0);
}

TEST_F(Actions, RepeatForeverKeepsGoingAndSpeedScalesTime) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    a->runAction(repeatForever(sequence(moveBy(0.25, {10, 0}), moveBy(0.25, {-10, 0}))));
    b->runAction(speed(repeatForever(moveBy(1.0, {60, 0})), 2.0));
    // 600 frames are 10 s. The first node goes out and back 20 times and returns to 0; the second
    // runs at double speed, 60 · 2 · 10 = 1200. The tolerances are wider because rounding builds
    // up over that many steps.
    runtime.step(600);
    EXPECT_NEAR(a->position().x, 0, 1e-2);
    EXPECT_EQ(a->numberOfRunningActions(), 1);
    EXPECT_NEAR(b->position().x, 1200, 1e-1);
}

TEST_F(Actions, SpeedOfAFiniteActionFinishesEarly) {
    Node* n = add(Node::create());
    n->runAction(speed(moveBy(1.0, {60, 0}), 4.0));
    // At four times the speed a move of 1 s is over in 0.25 s, 15 frames.
    runtime.step(15);
    EXPECT_EQ(n->position().x, 60);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, RemoveSelfTakesTheNodeOutOfItsParent) {
    const long before = Node::liveCount();
    {
        // Kept in an inner scope because the plain pointer is invalid once the node has removed
        // itself.
        Node* n = add(Node::create());
        n->runAction(sequence(delayTime(0.1), removeSelf()));
    }
    EXPECT_EQ(Node::liveCount(), before + 1);
    runtime.step(6);
    EXPECT_TRUE(scene->children().empty());
    // The scene held the last reference, so removal frees the node. It happens while the node's
    // own action is being stepped, so the engine has to keep both usable until that step is done.
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Actions, StoppingANodesActionsLeavesItsChildrenAndSchedules) {
    Node* parent = add(Node::create());
    Ptr<Node> child = Node::create();
    parent->addChild(child.get());
    parent->runAction(moveBy(1, {60, 0}));
    child->runAction(moveBy(1, {0, 60}));
    int ticks = 0;
    // An interval of 0 means every frame, so 20 frames give 20 ticks, the ten after the stop
    // included.
    parent->schedule([&](float) { ++ticks; }, 0, "tick");
    runtime.step(10);
    parent->stopAllActions();
    runtime.step(10);
    EXPECT_NEAR(parent->position().x, 10, 1e-4);
    EXPECT_NEAR(child->position().y, 20, 1e-4);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(parent->numberOfRunningActions(), 0);
    EXPECT_EQ(child->numberOfRunningActions(), 1);
}

TEST_F(Actions, CallbackStepThatStopsItsNodeEndsTheSequence) {
    Node* n = add(Node::create());
    // The callback stops the very sequence that is running it. The sequence has to notice this
    // before going on, or the move would still take its first step.
    n->runAction(sequence(callback([&] { n->stopAllActions(); }), moveBy(0.1, {50, 0})));
    runtime.step(10);
    EXPECT_EQ(n->position().x, 0);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, StopByTagAndFindByTag) {
    Node* n = add(Node::create());
    Action* roll = n->runAction(moveBy(1, {60, 0}));
    // The tag is set after the start, through the pointer that runAction returns, and lookups see
    // it at once.
    roll->setTag(7);
    n->runAction(moveBy(1, {0, 60}));
    EXPECT_EQ(n->actionByTag(7), roll);
    n->stopActionByTag(7);
    EXPECT_EQ(n->actionByTag(7), nullptr);
    runtime.step(30);
    // No frame ran between starting and stopping, so x hasn't moved; the action without a tag goes
    // on to 30.
    EXPECT_EQ(n->position().x, 0);
    EXPECT_NEAR(n->position().y, 30, 1e-4);
}

TEST_F(Actions, ActionsStartedInsideAStepWaitForTheNextFrame) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    // On another node, and on the stepping node itself, whose list then holds two.
    a->runAction(callback([&] {
        b->runAction(moveBy(1, {60, 0}));
        a->runAction(moveBy(1, {0, 60}));
    }));
    runtime.step();
    EXPECT_EQ(b->position().x, 0);
    EXPECT_EQ(a->position().y, 0);
    runtime.step();
    EXPECT_NEAR(b->position().x, 1, 1e-4);
    EXPECT_NEAR(a->position().y, 1, 1e-4);
    // The callback is finished and gone, and the move it started on its own node is left. Growing
    // the list during the walk must neither lose the new action nor step it early.
    EXPECT_EQ(a->numberOfRunningActions(), 1);
}

// A node's lone looping action is stepped through its running step alone while that
// step is not ending; beside a second action the same loop takes the whole walk every frame.
TEST_F(Actions, ALoneLoopStepsExactlyAsTheSameLoopBesideAnotherAction) {
    auto loop = [] {
        // Uses many kinds of action. Lengths such as 0.13 s, 7.8 frames, end inside a frame, so
        // the time left over has to pass to the next part the same way on both paths.
        return repeatForever(sequence(moveBy(0.25, {10, 3}), easeSineOut(scaleTo(0.13, 1.5f)), repeat(fadeTo(0.1, 90), 2),
                                      fadeTo(0.21, 255), delayTime(0.05), spawn(rotateBy(0.15, 30), moveBy(0.1, {-10, -3})),
                                      speed(scaleTo(0.2, 1.0f), 1.5)));
    };
    Node* alone = add(Node::create());
    Node* paired = add(Node::create());
    alone->runAction(loop());
    paired->runAction(loop());
    // Changes nothing on the node; it is there to be the second action.
    paired->runAction(delayTime(1000));
    // One round takes about 1.12 s, so 300 frames go through the end of the loop four times.
    for (int frame = 1; frame <= 300; ++frame) {
        runtime.step();
        // Exact equality on purpose: both paths have to do the same arithmetic, not just come
        // close.
        ASSERT_EQ(alone->position(), paired->position()) << "frame " << frame;
        ASSERT_EQ(alone->scaleX(), paired->scaleX()) << "frame " << frame;
        ASSERT_EQ(alone->opacity(), paired->opacity()) << "frame " << frame;
        ASSERT_EQ(alone->rotation(), paired->rotation()) << "frame " << frame;
    }
    // Guards against both nodes agreeing because neither moved. After 5 s the fifth round is past
    // its move out and not yet at the move back.
    EXPECT_NE(alone->position(), Vec2(0, 0));
}

TEST_F(Actions, ALoopStoppedByAnEarlierNodesStepTakesNoStepThatFrame) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    a->runAction(sequence(delayTime(0.1), callback([&] { b->stopAllActions(); })));
    b->runAction(repeatForever(sequence(moveBy(0.5, {30, 0}), moveBy(0.5, {-30, 0}))));
    runtime.step(6);
    // The node moves 1 unit a frame, so 5 and not 6 shows that it was stopped in frame 6 before
    // its own step. This relies on the first node being stepped first.
    EXPECT_NEAR(b->position().x, 5, 1e-4);
    runtime.step(10);
    EXPECT_NEAR(b->position().x, 5, 1e-4);
    EXPECT_EQ(b->numberOfRunningActions(), 0);
}

class FrameAnimation : public enginetest::EngineTest {
protected:
    FrameAnimation() {
        // Each image has a size of its own, so contentSize() tells whether the sprite took over
        // the new frame's size and not just its name.
        assets.addPng("walk1.png", 10, 20);
        assets.addPng("walk2.png", 30, 40);
        assets.addPng("walk3.png", 50, 60);
    }
    enginetest::AssetRoot assets;
};

TEST_F(FrameAnimation, ShowsTheFirstFrameAtOnceAndLeavesTheLastShowing) {
    Ptr<Sprite> s = Sprite::create();
    scene->addChild(s.get());
    s->runAction(animate({"walk1.png", "walk2.png", "walk3.png"}, 0.1));
    // Checked before any step: the first image appears with runAction itself, unlike a move, which
    // waits for the next frame.
    EXPECT_EQ(s->imageName(), "walk1.png");
    EXPECT_EQ(s->contentSize(), (Size{10, 20}));
    runtime.step(6);
    EXPECT_EQ(s->imageName(), "walk2.png");
    EXPECT_EQ(s->contentSize(), (Size{30, 40}));
    // Each image lasts 0.1 s, 6 frames, so the third appears in frame 12. When the action ends in
    // frame 18 the sprite keeps it.
    runtime.step(6);
    EXPECT_EQ(s->imageName(), "walk3.png");
    runtime.step(30);
    EXPECT_EQ(s->imageName(), "walk3.png");
    EXPECT_EQ(s->contentSize(), (Size{50, 60}));
    EXPECT_EQ(s->numberOfRunningActions(), 0);
}

TEST_F(FrameAnimation, RepeatedAnimationStartsOverFromTheFirstFrame) {
    // Starts with an image that isn't part of the animation, so what shows later must come from
    // the action.
    Ptr<Sprite> s = Sprite::create("walk3.png");
    scene->addChild(s.get());
    s->runAction(repeat(animate({"walk1.png", "walk2.png"}, 0.1), 2));
    // A round is two images of 6 frames, so frame 12 is the start of the second round and shows
    // the first image again. Frame 18 brings the second image, which stays after the end in frame
    // 24.
    runtime.step(12);
    EXPECT_EQ(s->imageName(), "walk1.png");
    runtime.step(6);
    EXPECT_EQ(s->imageName(), "walk2.png");
    runtime.step(30);
    EXPECT_EQ(s->imageName(), "walk2.png");
}

}  // namespace
