// Touch and key dispatch: order, claiming, swallowing, binding to nodes and
// the global switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/events/event_dispatcher.h"
#include "test_support.h"

namespace {

using namespace engine;

// Sends touches and keys through the runtime and checks which listeners hear them, and in which
// order. Listeners are bound to nodes, and the node's place in the drawing order decides who is
// asked first. A listener that returns true from onBegan claims the touch and gets the rest of it,
// and one that also swallows keeps it from those behind. Most tests build areas with touchArea,
// whose handlers write to one shared log, so a single comparison covers who heard what, in what
// order, and who heard nothing.
class Events : public enginetest::EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().eventDispatcher(); }

    // A node covering `area` whose listener claims touches that begin inside it and logs what it hears.
    Node* touchArea(Rect area, const std::string& name, bool swallow, int z = 0) {
        Ptr<Node> n = Node::create();
        n->setContentSize(area.size);
        n->setPosition(area.origin);
        scene->addChild(n.get(), z);
        auto l = std::make_shared<TouchListener>();
        l->swallow = swallow;
        // The handler keeps a raw pointer, so the listener does not keep its own node alive. It is
        // used only in onBegan, which is not called once the node is gone.
        Node* raw = n.get();
        l->onBegan = [this, raw, name](const Touch& t) {
            // The handler does the area test itself. Returning false declines the whole touch, not
            // just its beginning.
            if (!raw->boundingBox().containsPoint(t.location)) return false;
            log.push_back(name + " began");
            return true;
        };
        l->onMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        l->onCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
        dispatcher().addTouchListener(l, raw);
        return raw;
    }

    // Handlers reach this through the fixture and hold their names by value, so they still work
    // after touchArea has returned.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Events, TopmostSwallowingListenerHidesTheTouchFromThoseBehind) {
    touchArea({0, 0, 400, 400}, "back", true);
    // Both areas contain (150, 150), but z 1 puts this one on top, so it is asked first and its
    // claim ends the search.
    touchArea({100, 100, 100, 100}, "front", true, 1);
    down({150, 150});
    up({150, 150});
    EXPECT_EQ(log, (Log{"front began", "front ended"}));
}

// Both listeners claim the touch, and both then get its end in the same front to back order as its
// beginning.
TEST_F(Events, NonSwallowingListenerLetsTheTouchThrough) {
    touchArea({0, 0, 400, 400}, "back", true);
    touchArea({100, 100, 100, 100}, "front", false, 1);
    down({150, 150});
    up({150, 150});
    EXPECT_EQ(log, (Log{"front began", "back began", "front ended", "back ended"}));
}

TEST_F(Events, DrawingOrderDecidesWhoHearsFirst) {
    // Added later at the same z: drawn on top, so it hears first.
    touchArea({0, 0, 400, 400}, "first", true);
    touchArea({0, 0, 400, 400}, "second", true);
    down({10, 10});
    EXPECT_EQ(log, (Log{"second began"}));
}

// z -1 draws the child before its parent, so the parent is on top and is asked first. Its
// swallowing claim leaves the child unasked. Being a child alone doesn't give precedence.
TEST_F(Events, ChildBehindItsParentHearsAfterIt) {
    Node* parent = touchArea({0, 0, 400, 400}, "parent", true);
    Ptr<Node> child = Node::create();
    child->setContentSize({400, 400});
    parent->addChild(child.get(), -1);
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [this](const Touch&) {
        log.push_back("child began");
        return true;
    };
    dispatcher().addTouchListener(l, child.get());
    down({10, 10});
    EXPECT_EQ(log, (Log{"parent began"}));
}

// The move and the lift lie outside the front area but inside the back one. Position matters only
// when a touch begins: the claimant gets the rest, and the area behind does not pick it up.
TEST_F(Events, ClaimantGetsMovesAndEndEvenOffItsArea) {
    touchArea({0, 0, 400, 400}, "back", true);
    touchArea({100, 100, 100, 100}, "front", true, 1);
    down({150, 150});
    move({350, 350});
    up({380, 20});
    EXPECT_EQ(log, (Log{"front began", "front moved", "front ended"}));
}

TEST_F(Events, ListenerThatDeclinesAtBeganHearsNothingMore) {
    touchArea({100, 100, 100, 100}, "small", true);
    down({10, 10});
    // This point is inside the area, but the listener declined when the touch began at (10, 10)
    // and is not asked again.
    move({150, 150});
    up({150, 150});
    EXPECT_TRUE(log.empty());
}

// The fingers are lifted in the opposite order to how they went down, so matching an end to the
// oldest or the latest touch would fail for one of them. Only the id can tell them apart.
TEST_F(Events, TouchesAreTrackedById) {
    touchArea({0, 0, 100, 100}, "left", true);
    touchArea({200, 0, 100, 100}, "right", true);
    down({50, 50}, 1);
    down({250, 50}, 2);
    up({250, 50}, 2);
    up({50, 50}, 1);
    EXPECT_EQ(log, (Log{"left began", "right began", "right ended", "left ended"}));
}

// previous follows from event to event, (10, 20) and then (30, 40), while start stays where the
// finger first went down. The events are stored as copies so that they can be compared later.
TEST_F(Events, TouchLocationPreviousAndStart) {
    Node* n = add(Node::create());
    std::vector<Touch> seen;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](const Touch& t) {
        seen.push_back(t);
        return true;
    };
    l->onMoved = [&](const Touch& t) { seen.push_back(t); };
    l->onEnded = [&](const Touch& t) { seen.push_back(t); };
    dispatcher().addTouchListener(l, n);
    down({10, 20});
    move({30, 40});
    up({50, 60});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].location, Vec2(30, 40));
    EXPECT_EQ(seen[1].previous, Vec2(10, 20));
    EXPECT_EQ(seen[2].location, Vec2(50, 60));
    EXPECT_EQ(seen[2].previous, Vec2(30, 40));
    EXPECT_EQ(seen[2].start, Vec2(10, 20));
}

TEST_F(Events, ListenerGoesWithItsNode) {
    Node* n = touchArea({0, 0, 400, 400}, "gone", true);
    // The scene held the node, so removing it destroys it. Its listener has to leave the
    // dispatcher too, or the handler would use a dead pointer.
    n->removeFromParent();
    down({10, 10});
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, ListenerOfADetachedNodeWaitsUntilItIsBack) {
    // The test's own Ptr keeps the node alive while it has no parent.
    Ptr<Node> keep(touchArea({0, 0, 400, 400}, "away", true));
    // Passing false detaches the node without clearing what is bound to it, so the listener only
    // rests and works again once the node is back, with no new registration.
    keep->removeFromParent(false);
    down({10, 10});
    up({10, 10});
    EXPECT_TRUE(log.empty());
    scene->addChild(keep.get());
    down({10, 10});
    EXPECT_EQ(log, (Log{"away began"}));
}

TEST_F(Events, HandlerMayRemoveItsOwnNode) {
    Node* n = add(Node::create());
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](const Touch&) { return true; };
    // The node goes away while the dispatcher is still delivering this very event to it, so
    // dispatch must not touch the node after the handler returns. The local `l` keeps the handler
    // itself alive.
    l->onEnded = [&](const Touch&) { n->removeFromParent(); };
    dispatcher().addTouchListener(l, n);
    down({1, 1});
    up({1, 1});
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Events, DispatchSwitchedOffDropsEvents) {
    touchArea({0, 0, 400, 400}, "area", true);
    int backs = 0;
    auto key = std::make_shared<KeyListener>();
    key->onReleased = [&](int code) { backs += code == kKeyBack; };
    dispatcher().addKeyListener(key, scene);
    // The switch covers touches and keys alike. Events that arrive while it is off are dropped,
    // not stored for later.
    dispatcher().setEnabled(false);
    down({10, 10});
    runtime.keyRelease(kKeyBack);
    dispatcher().setEnabled(true);
    // The rest of a touch that began while off is not delivered either.
    move({20, 20});
    up({20, 20});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(backs, 0);
    // A new touch with another id is heard, which shows that only the touch begun while off was
    // lost and not the listener.
    down({10, 10}, 1);
    runtime.keyRelease(kKeyBack);
    EXPECT_EQ(log, (Log{"area began"}));
    EXPECT_EQ(backs, 1);
}

TEST_F(Events, BackKeyArrivesAsAReleaseOfCode6) {
    std::vector<int> released;
    auto key = std::make_shared<KeyListener>();
    key->onReleased = [&](int code) { released.push_back(code); };
    dispatcher().addKeyListener(key, scene);
    runtime.keyRelease(kKeyBack);
    // Pins the number as well as the name, for code or scripts that pass 6 directly.
    EXPECT_EQ(kKeyBack, 6);
    EXPECT_EQ(released, std::vector<int>{6});
}

// Both listeners are registered before the key arrives, and the first one removes the other's node
// during the dispatch. The second must then be skipped, so dispatch has to check again before it
// calls each listener.
TEST_F(Events, KeyHandlerMayRemoveAnotherListenersNode) {
    Node* other = add(Node::create());
    int otherHeard = 0;
    auto first = std::make_shared<KeyListener>();
    first->onReleased = [&](int) { other->removeFromParent(); };
    auto second = std::make_shared<KeyListener>();
    second->onReleased = [&](int) { ++otherHeard; };
    dispatcher().addKeyListener(first, scene);
    dispatcher().addKeyListener(second, other);
    runtime.keyRelease(kKeyBack);
    EXPECT_EQ(otherHeard, 0);
}

// However a touch in progress loses its end, its claimant hears it cancelled,
// once, and nothing of it afterwards: a stage waiting for a lift is not left waiting.
enum class LostEnd { SameFingerPressedAgain, DispatchSwitchedOff, SceneSwitched };

std::string lostEndName(LostEnd way) {
    // Indexed by the enum's value, so the names must stay in the order of LostEnd and grow along
    // with it.
    static const char* const kNames[] = {"SameFingerPressedAgain", "DispatchSwitchedOff", "SceneSwitched"};
    return kNames[int(way)];
}

// Lets GoogleTest print the way by name in messages instead of as a bare value.
void PrintTo(LostEnd way, std::ostream* os) { *os << lostEndName(way); }

// Events already brings the GoogleTest base, so only the parameter interface is added.
class EventsLostEnd : public Events, public ::testing::WithParamInterface<LostEnd> {};

// The touch starts inside the held area, then loses its end in one of three ways. The move and
// lift that follow lie inside that area as well, so a claim that was still alive would show up in
// the log.
TEST_P(EventsLostEnd, TheClaimantHearsTheTouchCancelledOnce) {
    touchArea({0, 0, 200, 200}, "held", true);
    down({10, 10});
    // In the first case the second press has the same id but lies outside the 200 by 200 area. It
    // cancels the old touch, and nobody claims the new one, so its move and lift stay unheard.
    switch (GetParam()) {
        // A runner lost the lift, or a script pressed twice: the finger cannot be down twice.
        case LostEnd::SameFingerPressedAgain: down({300, 300}); break;
        case LostEnd::DispatchSwitchedOff: dispatcher().setEnabled(false); break;
        // The held node goes with the old scene, and its listener must still hear the cancel. That
        // handler uses only the fixture and its own copy of the name.
        case LostEnd::SceneSwitched: switchToNewScene(); break;
    }
    move({20, 20});
    up({20, 20});
    // Switching back on must add nothing to the log: the cancelled touch is not resumed and not
    // cancelled a second time.
    dispatcher().setEnabled(true);
    EXPECT_EQ(log, (Log{"held began", "held cancelled"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EventsLostEnd,
                         ::testing::Values(LostEnd::SameFingerPressedAgain, LostEnd::DispatchSwitchedOff,
                                           LostEnd::SceneSwitched),
                         [](const ::testing::TestParamInfo<LostEnd>& info) { return lostEndName(info.param); });

}  // namespace
