/*
 * Checks the looping hints that GeneratorClass2 puts on a parent node, by starting a gesture,
 * letting time run and reading the hint's state. Hints are found by tag, 101 for gestures that are
 * given none, and ClearInstruction() takes them away by the same tag. One table looks at each hint
 * the moment it is made, the other at chosen instants of its loop. The remaining tests cover a
 * double move with an empty first leg, two hints on one parent, clearing without a hint, and
 * hiding.
 */
#include <functional>

#include "tests/toolkit/toolkit_fixture.h"

using namespace engine;

namespace {

class HintGestures : public Toolkit {
protected:
    // Gives the first node with the tag, or null. Other hints under that tag stay unseen, so the
    // tables clear each hint before the next row.
    Node* hint(int tag = GeneratorClass2::kHintTag) {
        auto all = tagged(tag);
        return all.empty() ? nullptr : all.front();
    }
};

using Start = std::function<void(GeneratorClass2&, Node*)>;

// 600 units apart, so the distance-based gestures take exactly 1 s.
constexpr Vec2 kFrom{100, 100}, kTo{460, 580};
constexpr Vec2 kMid{280, 340};

struct Gesture {
    const char* name;
    Start start;
    std::string image;
    Vec2 anchor;
    int tag;
};

}  // namespace

TEST_F(HintGestures, EachGestureMakesItsHintParkedAboveTheScene) {
    const Gesture gestures[] = {
        {"move", [](auto& g, Node* p) { g.SetMoveInstruction(p, kFrom, kTo, 0.5f); }, "Indication.png", {0.2f, 0.9f},
         101},
        {"double move", [](auto& g, Node* p) { g.SetDoubleMoveInstruction(p, kFrom, kTo, kFrom, 0.5f); },
         "Indication.png", {0.2f, 0.9f}, 101},
        {"tap", [](auto& g, Node* p) { g.SetScaleInstruction(p, kFrom, 0.5f); }, "Indication.png", {0.1f, 0.9f}, 101},
        {"hop", [](auto& g, Node* p) { g.SetJumpInstruction(p, kFrom, 0.5f); }, "IndicationA.png", {0.5f, 1.0f}, 101},
        {"tagged move", [](auto& g, Node* p) { g.SetMoveInstruction(p, kFrom, kTo, 7, 0.5f); }, "Indication.png",
         {0.1f, 0.9f}, 7},
        {"tagged tap", [](auto& g, Node* p) { g.SetScaleInstruction(p, kFrom, 8, 0.5f); }, "Indication.png",
         {0.1f, 0.9f}, 8},
        {"arrow", [](auto& g, Node* p) { g.SetArrowInstruction(p, kFrom, 9, 0.5f); }, "arrowHint.png", {0.5f, -0.2f},
         9},
        {"ring", [](auto& g, Node* p) { g.SetRoundInstruction(p, kFrom, 10, 0.5f); },
         "CS_1902020_CMN_UT_RedRoundHint.png", {0.5f, 0.5f}, 10},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.name);
        g.start(gen(), parent());
        Node* h = hint(g.tag);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->imageName(), g.image);
        EXPECT_EQ(h->anchorPoint().x, g.anchor.x);
        EXPECT_EQ(h->anchorPoint().y, g.anchor.y);
        EXPECT_EQ(h->localZOrder(), 100);
        EXPECT_EQ(h->scale(), 1.0f);
        // No time has passed since the call, so even the gestures that ignore their delay are
        // still parked.
        EXPECT_EQ(h->position().x, kParked.x);
        EXPECT_EQ(h->position().y, kParked.y);
        gen().ClearInstruction(parent(), g.tag);
        EXPECT_EQ(hint(g.tag), nullptr);
    }
}

struct Moment {
    const char* what;
    Start start;
    int tag;
    double at;  // seconds after the call
    Vec2 position;
    float scale;
    int opacity;
};

TEST_F(HintGestures, LoopBodiesRunOnTheirTimings) {
    constexpr Vec2 a{100, 100}, b{700, 100}, c{700, 400}, spot{300, 300};
    // The move lasts 0.8 s in a cycle of 1.1 s. After the 0.5 s delay, 0.9 s and 2.0 s are both
    // 0.4 s into a cycle, hence the same halfway point.
    auto move = [](auto& g, Node* p) { g.SetMoveInstruction(p, kFrom, kTo, 0.5f); };
    // The hold (2 s) comes before the delay (0.5 s). It stretches the cycle from 1.1 s to 3.1 s,
    // so 4.0 s is 0.4 s into the second one.
    auto held = [](auto& g, Node* p) { g.SetHeldMoveInstruction(p, kFrom, kTo, 2.0f, 0.5f); };
    // One cycle is 0.1 s at a, 1 s for the 600 units to b, 0.5 s for the 300 to c and 0.2 s of
    // rest: 1.8 s. So 1.35 s is 0.25 s into the second leg, at y = 250, and 2.4 s is 0.6 s into
    // the next cycle.
    auto twice = [=](auto& g, Node* p) { g.SetDoubleMoveInstruction(p, a, b, c, 0); };
    auto twiceHeld = [=](auto& g, Node* p) { g.SetDoubleMoveInstruction(p, a, b, c, 0, 1.0f); };
    // The samples at 0.15 s and 0.45 s catch the same size on the way up and down; 0.95 s repeats
    // the first of them one 0.8 s cycle later.
    auto tap = [=](auto& g, Node* p) { g.SetScaleInstruction(p, spot, 0); };
    auto hop = [=](auto& g, Node* p) { g.SetJumpInstruction(p, spot, 0); };
    // The 5 s delay is longer than both sample times, so a hint that kept to it would still be
    // parked. This move takes 1 s, not 0.8 s, and is halfway at 0.5 s.
    auto taggedMove = [](auto& g, Node* p) { g.SetMoveInstruction(p, kFrom, kTo, 7, 5.0f); };
    auto taggedTap = [=](auto& g, Node* p) { g.SetScaleInstruction(p, spot, 8, 5.0f); };
    // Unlike the other tagged hints the arrow keeps its delay: 0.6 s is 0.1 s into its fade, at
    // half opacity and still parked.
    auto arrow = [=](auto& g, Node* p) { g.SetArrowInstruction(p, spot, 9, 0.5f); };
    auto ring = [=](auto& g, Node* p) { g.SetRoundInstruction(p, spot, 10, 5.0f); };
    const Moment moments[] = {
        {"move waits out its delay parked", move, 101, 0.3, kParked, 1, 255},
        {"move is halfway 0.4 s into its first cycle", move, 101, 0.9, kMid, 1, 255},
        {"move rests at its end", move, 101, 1.5, kTo, 1, 255},
        {"move starts over from its start", move, 101, 2.0, kMid, 1, 255},
        {"held move is halfway 0.4 s into its first cycle", held, 101, 0.9, kMid, 1, 255},
        {"held move stays at its end as long as the hold", held, 101, 3.5, kTo, 1, 255},
        {"held move starts over after the hold", held, 101, 4.0, kMid, 1, 255},
        {"double move waits at a", twice, 101, 0.05, a, 1, 255},
        {"double move is halfway to b", twice, 101, 0.6, {400, 100}, 1, 255},
        {"double move is halfway to c", twice, 101, 1.35, {700, 250}, 1, 255},
        {"double move rests at c", twice, 101, 1.7, c, 1, 255},
        {"double move starts over", twice, 101, 2.4, {400, 100}, 1, 255},
        {"held double move stays at c as long as the hold", twiceHeld, 101, 2.6, c, 1, 255},
        {"held double move starts over after the hold", twiceHeld, 101, 3.4, {400, 100}, 1, 255},
        {"tap grows", tap, 101, 0.15, spot, 1.05f, 255},
        {"tap shrinks", tap, 101, 0.45, spot, 1.05f, 255},
        {"tap rests", tap, 101, 0.7, spot, 1.0f, 255},
        {"tap grows again", tap, 101, 0.95, spot, 1.05f, 255},
        {"hop is at the top of its first jump", hop, 101, 0.1, {300, 325}, 1, 255},
        {"hop lands between jumps", hop, 101, 0.2, spot, 1, 255},
        {"hop rests", hop, 101, 0.6, spot, 1, 255},
        {"hop jumps again", hop, 101, 1.0, {300, 325}, 1, 255},
        {"tagged move ignores its delay", taggedMove, 7, 0.5, kMid, 1, 255},
        {"tagged move starts over", taggedMove, 7, 1.8, kMid, 1, 255},
        {"tagged tap ignores its delay", taggedTap, 8, 0.15, spot, 1.05f, 255},
        {"arrow is hidden during its delay", arrow, 9, 0.3, kParked, 1, 0},
        {"arrow fades in", arrow, 9, 0.6, kParked, 1, 128},
        {"arrow dips", arrow, 9, 0.9, {300, 292.5f}, 1, 255},
        {"arrow rises", arrow, 9, 1.25, {300, 292.5f}, 1, 255},
        {"ring ignores its delay", ring, 10, 0.15, spot, 1.1f, 255},
        {"ring shrinks", ring, 10, 0.45, spot, 1.1f, 255},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.what);
        m.start(gen(), parent());
        seconds(m.at);
        Node* h = hint(m.tag);
        ASSERT_NE(h, nullptr);
        EXPECT_NEAR(h->position().x, m.position.x, 0.01);
        EXPECT_NEAR(h->position().y, m.position.y, 0.01);
        EXPECT_NEAR(h->scaleX(), m.scale, 1e-4);
        EXPECT_NEAR(h->scaleY(), m.scale, 1e-4);
        EXPECT_NEAR(h->opacity(), m.opacity, 1);
        gen().ClearInstruction(parent(), m.tag);
    }
}

TEST_F(HintGestures, ADoubleMoveWithBAtAGoesStraightOnToC) {
    constexpr Vec2 a{100, 100}, c{700, 100};
    // With b equal to a the first leg takes no time: 0.1 s of waiting and half of the 1 s leg to c
    // give x = 400.
    gen().SetDoubleMoveInstruction(parent(), a, a, c, 0);
    seconds(0.6);
    ASSERT_NE(hint(), nullptr);
    EXPECT_NEAR(hint()->position().x, 400, 0.01);
    EXPECT_NEAR(hint()->position().y, 100, 0.01);
    seconds(1.3);  // one whole cycle: 0.1 + 0 + 0 + 1 + 0.2 s
    EXPECT_NEAR(hint()->position().x, 400, 0.01);
}

TEST_F(HintGestures, TwoHintsOnOneParentNeedTwoClears) {
    gen().SetMoveInstruction(parent(), kFrom, kTo, 0);
    gen().SetScaleInstruction(parent(), kFrom, 0);
    ASSERT_EQ(tagged(101).size(), 2u);
    // The Ptr keeps the removed node alive, so its parent and actions can be looked at after the
    // clear.
    Ptr<Node> first = tagged(101).front();

    gen().ClearInstruction(parent());
    ASSERT_EQ(tagged(101).size(), 1u);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->numberOfRunningActions(), 0);
    Node* left = tagged(101).front();
    // The size 0.15 s into a tap shows that the later hint is the one left, and that its loop
    // still runs.
    seconds(0.15);
    EXPECT_NEAR(left->scale(), 1.05f, 1e-4);

    gen().ClearInstruction(parent());
    EXPECT_TRUE(tagged(101).empty());
}

TEST_F(HintGestures, ClearingOrHidingWithoutAHintDoesNothing) {
    // A hint's picture under another tag: a clear that went by the picture would remove it.
    Sprite* other = gen().GetSprite(parent(), 1.0f, "Indication.png", {1, 1}, 0);
    other->setTag(5);
    const size_t before = parent()->children().size();
    gen().ClearInstruction(parent());
    gen().ClearInstruction(parent(), 42);
    gen().hide_indication(parent());
    gen().show_indication(parent());
    EXPECT_EQ(parent()->children().size(), before);
    EXPECT_TRUE(other->isVisible());
}

TEST_F(HintGestures, HidingAndShowingKeepsTheLoopWhereItIs) {
    gen().SetMoveInstruction(parent(), kFrom, kTo, 0);
    seconds(0.2);
    // Hiding does not pause the actions: the 0.4 s out of sight count towards the move along with
    // the 0.2 s before.
    gen().hide_indication(parent());
    ASSERT_NE(hint(), nullptr);
    EXPECT_FALSE(hint()->isVisible());
    seconds(0.4);
    gen().show_indication(parent());
    EXPECT_TRUE(hint()->isVisible());
    // 0.6 s into a 0.8 s move: three quarters of the way, not back at the start.
    EXPECT_NEAR(hint()->position().x, 370, 0.01);
    EXPECT_NEAR(hint()->position().y, 460, 0.01);
}
