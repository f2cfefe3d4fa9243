// Push buttons and the horizontal scroll view, driven by injected touches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "test_support.h"

namespace {

using namespace engine;
using Events = std::vector<TouchEventType>;

// Taps and drags are injected at fixed points, and the resulting button events and container
// positions are compared with exact values. The first fixture supplies the button image and one
// event list that every button made by its helper appends to, so the order across buttons is kept.
// The second builds on it with a 900-wide strip in a 300-wide window, whose lower left corner is
// at (100, 500), and puts a button in it. Touch points are screen positions in design units, so
// strip tests add that corner and the container's offset.
class Widgets : public enginetest::EngineTest {
protected:
    Widgets() { assets.addPng("button.png", 100, 40); }

    // A button centred on `at` that logs its events.
    Button* button(Node* parent, Vec2 at) {
        // The local pointer ends with this call; the parent's reference keeps the button alive, so
        // the returned raw pointer is good only while the button stays in the tree.
        Ptr<Button> b = Button::create("button.png");
        b->setPosition(at);
        b->addTouchEventListener([this](Button*, TouchEventType type) { events.push_back(type); });
        parent->addChild(b.get());
        return b.get();
    }
    // No move comes between the two touches, so a tap that hits logs Began and Ended without
    // Moved.
    void tapAt(Vec2 at) {
        down(at);
        up(at);
    }

    enginetest::AssetRoot assets;
    Events events;
};

TEST_F(Widgets, ButtonSizeComesFromItsImage) {
    Button* b = button(scene, {200, 200});
    EXPECT_EQ(b->contentSize(), (Size{100, 40}));
    EXPECT_EQ(b->imageName(), "button.png");
}

TEST_F(Widgets, PressMoveAndReleaseOverTheButton) {
    button(scene, {200, 200});
    down({200, 200});
    move({210, 205});
    up({210, 205});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended}));
}

TEST_F(Widgets, ReleaseOutsideCancelsThePress) {
    button(scene, {200, 200});
    down({200, 200});
    move({400, 400});
    up({400, 400});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Canceled}));
}

// Centred on (200, 200), the 100 by 40 image covers x 150 to 250 and y 180 to 220. Two opposite
// corners hit; x 251, one unit further, adds nothing.
TEST_F(Widgets, EdgesOfTheButtonCount) {
    button(scene, {200, 200});
    tapAt({150, 180});
    tapAt({250, 220});
    tapAt({251, 200});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Ended, TouchEventType::Began,
                              TouchEventType::Ended}));
}

TEST_F(Widgets, DisabledOrHiddenButtonIsInert) {
    Button* b = button(scene, {200, 200});
    b->setEnabled(false);
    tapAt({200, 200});
    b->setEnabled(true);
    b->setVisible(false);
    tapAt({200, 200});
    EXPECT_TRUE(events.empty());
    b->setVisible(true);
    // The same tap now works, which shows the silence above came from the two flags and not from a
    // missed position.
    tapAt({200, 200});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Ended}));
}

TEST_F(Widgets, ButtonInsideAHiddenParentIsInert) {
    Ptr<Node> holder = Node::create();
    scene->addChild(holder.get());
    button(holder.get(), {200, 200});
    // The button's own visible flag stays set; only its parent is hidden.
    holder->setVisible(false);
    tapAt({200, 200});
    EXPECT_TRUE(events.empty());
}

TEST_F(Widgets, ButtonsHearTouchesBeforeTheirLayersListener) {
    Ptr<Layer> layer = Layer::create();
    scene->addChild(layer.get());
    int layerTouches = 0;
    auto l = std::make_shared<TouchListener>();
    // This listener swallows and accepts what it gets, so a count of 0 after the first tap means
    // the button was asked first. The second tap misses the button and reaches the layer.
    l->swallow = true;
    l->onBegan = [&](const Touch&) {
        ++layerTouches;
        return true;
    };
    director().eventDispatcher().addTouchListener(l, layer.get());
    button(layer.get(), {200, 200});
    tapAt({200, 200});
    EXPECT_EQ(layerTouches, 0);
    EXPECT_EQ(events.size(), 2u);
    tapAt({600, 600});
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(Widgets, HandlerMayRemoveTheButton) {
    const long before = Node::liveCount();
    Ptr<Button> b = Button::create("button.png");
    b->setPosition(200, 200);
    b->addTouchEventListener([](Button* self, TouchEventType type) {
        if (type == TouchEventType::Ended) self->removeFromParent();
    });
    scene->addChild(b.get());
    // Drops the test's own reference, so the removal inside the handler can free the button while
    // its event is being delivered. Kept, it would hold the live count one too high.
    b = nullptr;
    tapAt({200, 200});
    runtime.step();
    EXPECT_EQ(Node::liveCount(), before);
}

class Scrolling : public Widgets {
protected:
    Scrolling() {
        Ptr<ScrollView> v = ScrollView::create();
        view = v.get();
        view->setViewSize({300, 100});
        view->setInnerContainerSize({900, 100});
        view->setPosition(100, 500);
        view->setScrollBarEnabled(false);
        scene->addChild(view);
        // 50 units in from the container's left edge, in the visible part at first.
        inside = button(view->innerContainer(), {100, 50});
    }
    // Runs from 0 at the left end to 300 - 900 = -600 at the right end.
    float innerX() const { return view->innerContainer()->position().x; }

    ScrollView* view = nullptr;
    Button* inside = nullptr;
};

TEST_F(Scrolling, ViewAndContainerSizes) {
    EXPECT_EQ(view->viewSize(), (Size{300, 100}));
    EXPECT_EQ(view->innerContainer()->contentSize(), (Size{900, 100}));
    EXPECT_FALSE(view->isScrollBarEnabled());
}

TEST_F(Scrolling, ButtonInsideAnswers) {
    tapAt({200, 550});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Ended}));
}

// A child drags the strip from wherever the finger lands, a button included.
TEST_F(Scrolling, ADragBegunOnAButtonIsTheViewsPastASmallMoveAndTheButtonDoesNotFire) {
    down({200, 550});
    move({194, 551});
    // A little way: still a press of the button.
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Moved}));
    EXPECT_EQ(innerX(), 0);
    move({180, 552});
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Canceled}));
    // The offset counts from where the finger landed, 180 - 200 = -20, so the first small move is
    // not lost.
    EXPECT_EQ(innerX(), -20);
    move({100, 560});
    EXPECT_EQ(innerX(), -100);
    // Lifted over the button, the drag stays the view's.
    move({150, 550});
    // At offset -50 the button covers x 100 to 200, so this release is over it and still adds no
    // event. The next tap, at x 200, hits its right edge.
    up({150, 550});
    EXPECT_EQ(innerX(), -50);
    EXPECT_EQ(events.size(), 3u);
    // A tap is still the button's.
    tapAt({200, 550});
    EXPECT_EQ(events.back(), TouchEventType::Ended);
}

TEST_F(Scrolling, DisabledViewMakesItsButtonsInert) {
    view->setEnabled(false);
    tapAt({200, 550});
    EXPECT_TRUE(events.empty());
    // Starts at x 300, right of the button's edge at 250, to try the strip's own dragging.
    down({300, 550});
    move({200, 550});
    up({200, 550});
    EXPECT_EQ(innerX(), 0);
    view->setEnabled(true);
    tapAt({200, 550});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Scrolling, DraggingMovesTheContainerWithinItsEnds) {
    down({350, 550});
    move({300, 550});
    EXPECT_EQ(innerX(), -50);
    // Unlimited, this would be -1000 - 350 = -1350; the container stops at -600.
    move({-1000, 550});
    EXPECT_EQ(innerX(), -600);
    move({2000, 550});
    EXPECT_EQ(innerX(), 0);
    up({2000, 550});
}

TEST_F(Scrolling, JumpToTheRightEndAndScrollBackLinearly) {
    view->jumpToRight();
    EXPECT_EQ(innerX(), -600);
    // The button has slid out of the window: a touch where it was cannot reach it.
    tapAt({200, 550});
    EXPECT_TRUE(events.empty());
    view->scrollToLeft(1.0f, false);
    // Sixty steps make up the one-second scroll, so 30 cover half of the 600 units and each
    // further 15 a quarter.
    runtime.step(30);
    EXPECT_NEAR(innerX(), -300, 1e-3);
    runtime.step(15);
    EXPECT_NEAR(innerX(), -150, 1e-3);
    runtime.step(15);
    EXPECT_EQ(innerX(), 0);
    tapAt({200, 550});
    EXPECT_EQ(events.size(), 2u);
}

// What is shown on the container hears when a finger starts moving it and
// when it comes to rest: the last finger that held it lifted, or a scroll over.
TEST_F(Scrolling, ItTellsWhenAFingerMovesItAwayAndWhenItComesToRest) {
    std::vector<ScrollView::Motion> heard;
    view->setMotionListener([&](ScrollView::Motion m) { heard.push_back(m); });
    using M = ScrollView::Motion;
    // A press and lift that moves nothing, and a drag against the left end, tell nothing.
    tapAt({350, 550});
    down({350, 550});
    move({400, 550});
    up({400, 550});
    EXPECT_TRUE(heard.empty());
    // A drag from a button: moved away once, at rest on the lift.
    down({200, 550});
    move({180, 550});
    move({120, 550});
    EXPECT_EQ(heard, (std::vector<M>{M::DraggedAway}));
    up({120, 550});
    EXPECT_EQ(heard, (std::vector<M>{M::DraggedAway, M::CameToRest}));
    EXPECT_EQ(innerX(), -80);
    // A scroll comes to rest when it is over.
    heard.clear();
    view->scrollToLeft(0.5f, false);
    runtime.step(29);
    EXPECT_TRUE(heard.empty());
    runtime.step(1);
    EXPECT_EQ(heard, (std::vector<M>{M::CameToRest}));
}

TEST_F(Scrolling, AScrollStoppedByAFingerComesToRestWhenTheLastFingerLifts) {
    std::vector<ScrollView::Motion> heard;
    view->setMotionListener([&](ScrollView::Motion m) { heard.push_back(m); });
    using M = ScrollView::Motion;
    view->jumpToRight();
    view->scrollToLeft(1.0f, false);
    runtime.step(10);
    down({350, 550});
    runtime.step(60);
    // Held still, the finger lets the scroll end, but the container rests only once it lifts.
    EXPECT_EQ(innerX(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(view->isAtRest());
    up({350, 550});
    EXPECT_EQ(heard, (std::vector<M>{M::CameToRest}));
    // A second finger on the strip: at rest once both are lifted.
    heard.clear();
    view->jumpToRight();
    view->scrollToLeft(1.0f, false);
    runtime.step(10);
    down({350, 550}, 0);
    down({250, 550}, 1);
    move({300, 550}, 0);
    EXPECT_EQ(heard, (std::vector<M>{M::DraggedAway}));
    up({300, 550}, 0);
    EXPECT_EQ(heard.size(), 1u);
    up({250, 550}, 1);
    EXPECT_EQ(heard, (std::vector<M>{M::DraggedAway, M::CameToRest}));
    EXPECT_TRUE(view->isAtRest());
}

TEST_F(Scrolling, ButtonOutsideTheWindowCannotBeHit) {
    button(view->innerContainer(), {500, 50});
    // The button's centre is at 100 + 500 = 600, but the window ends at x 400.
    tapAt({600, 550});
    EXPECT_TRUE(events.empty());
}

}  // namespace
