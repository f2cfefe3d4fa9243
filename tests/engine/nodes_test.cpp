// Node state, the tree, bounding boxes and space conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/actions/actions.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "test_support.h"

namespace {

using namespace engine;

// Builds small node trees and checks stored state, child order, lifetime, bounding boxes and space
// conversions. Tests hold nodes through Ptr or hand them to the running scene, move time on with
// runtime.step where frames matter, and read the results back. The lifetime tests compare
// Node::liveCount with a baseline, so local handles must leave their block before the count is
// read. BoundingBox runs one body over a table of cases. Layers installs a view with a design size
// first, because layers and scenes take their size from it.
class Nodes : public enginetest::EngineTest {};

TEST_F(Nodes, PlaceAndLookReadBackAsSet) {
    Ptr<Node> n = Node::create();
    n->setPosition(12.5f, -3);
    n->setScale(2);
    EXPECT_EQ(n->scaleX(), 2);
    EXPECT_EQ(n->scaleY(), 2);
    n->setScale(0.5f, 3);
    // Replaces x alone: the 3 given for y on the line before must survive.
    n->setScaleX(4);
    EXPECT_EQ(n->scaleX(), 4);
    EXPECT_EQ(n->scaleY(), 3);
    n->setRotation(33);
    // The z angle and the flat rotation are one value, so this overwrites the 33 and rotation()
    // reads 30.
    n->setRotation3D({10, 20, 30});
    EXPECT_EQ(n->rotation3D(), (Vec3{10, 20, 30}));
    EXPECT_EQ(n->rotation(), 30);
    n->setAnchorPoint({0.25f, 1});
    n->setContentSize({40, 50});
    n->setVisible(false);
    n->setTag(9);
    EXPECT_EQ(n->position(), Vec2(12.5f, -3));
    EXPECT_EQ(n->anchorPoint(), Vec2(0.25f, 1));
    EXPECT_EQ(n->contentSize(), (Size{40, 50}));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->tag(), 9);
}

TEST_F(Nodes, OpacityIsAnExactByte) {
    Ptr<Node> n = Node::create();
    EXPECT_EQ(n->opacity(), 255);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end. All 256 values are tried, since storage that rounds could lose just a few of them.
    for (int v = 0; v <= 255; ++v) {
        n->setOpacity(uint8_t(v));
        ASSERT_EQ(n->opacity(), v);
    }
}

TEST_F(Nodes, OpacityDoesNotCascade) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> child = Node::create();
    parent->addChild(child.get());
    child->setOpacity(253);
    // If opacity were multiplied down the tree, the child would read about 40 (253 × 40 / 255)
    // instead of its own 253.
    parent->setOpacity(40);
    EXPECT_EQ(child->opacity(), 253);
}

TEST_F(Nodes, ChildrenAreOrderedByZThenArrivalAndZCanChangeLater) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> a = Node::create(), b = Node::create(), c = Node::create();
    parent->addChild(a.get(), 1);
    parent->addChild(b.get(), -1);
    parent->addChild(c.get(), 1);
    // Collects raw pointers so that the comparison is by identity and shows the exact sequence of
    // children.
    auto order = [&] {
        std::vector<Node*> out;
        for (auto& k : parent->children()) out.push_back(k.get());
        return out;
    };
    EXPECT_EQ(order(), (std::vector<Node*>{b.get(), a.get(), c.get()}));
    // A z change after adding must sort again. b goes from first (-1) to last (5), while a and c,
    // both at 1, keep their order of arrival.
    b->setLocalZOrder(5);
    EXPECT_EQ(order(), (std::vector<Node*>{a.get(), c.get(), b.get()}));
    EXPECT_EQ(b->localZOrder(), 5);
}

TEST_F(Nodes, ChildByTagGivesTheFirstInDrawingOrder) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> front = Node::create(), first = Node::create(), second = Node::create();
    // Added first but with z 3, so a search in order of insertion would wrongly find this one.
    // Among the two at z 0, arrival decides.
    parent->addChild(front.get(), 3, 7);
    parent->addChild(first.get(), 0, 7);
    parent->addChild(second.get(), 0, 7);
    EXPECT_EQ(parent->childByTag(7), first.get());
    EXPECT_EQ(parent->childByTag(8), nullptr);
    EXPECT_EQ(Node::create()->tag(), kNoTag);
}

TEST_F(Nodes, AChildHasOneParent) {
    Ptr<Node> p1 = Node::create(), p2 = Node::create(), child = Node::create();
    p1->addChild(child.get());
    // Adding a child that already has a parent changes nothing: it stays with p1 and p2 remains
    // empty. To move a node, remove it from its old parent first.
    p2->addChild(child.get());
    EXPECT_EQ(child->parent(), p1.get());
    EXPECT_TRUE(p2->children().empty());
}

TEST_F(Nodes, RemoveWithCleanupStopsEverythingAndFreesTheNode) {
    const long before = Node::liveCount();
    // Each closure below copies this pointer, so its use count tells whether an action, a timer or
    // a listener still holds its callback.
    auto token = std::make_shared<int>(0);
    {
        Node* n = add(Node::create());
        Ptr<Node> child = Node::create();
        n->addChild(child.get());
        // An endless action never finishes by itself, so its copy of the token goes only if the
        // removal stops it. It runs on the child, which shows that cleanup reaches below the
        // removed node.
        child->runAction(repeatForever(sequence(delayTime(1), callback([token] {}))));
        n->scheduleOnce([token](float) {}, 5, "later");
        auto listener = std::make_shared<TouchListener>();
        listener->onBegan = [token](const Touch&) { return true; };
        director().eventDispatcher().addTouchListener(listener, child.get());
        EXPECT_EQ(Node::liveCount(), before + 2);
        // At least four owners: token itself plus the copies in the action, the timer and the
        // listener.
        EXPECT_GT(token.use_count(), 3);
        // The scene held n, and n is a plain pointer, so it must not be used after this call.
        n->removeFromParent();
    }
    // The counts are read after the block has dropped child and listener and one more frame has
    // passed.
    runtime.step();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Nodes, RemoveWithoutCleanupKeepsActionsForLater) {
    Ptr<Node> n = Node::create();
    scene->addChild(n.get());
    n->runAction(moveBy(1, {60, 0}));
    runtime.step(10);
    // Passing false leaves the action attached but idle. At 60 units a second the node moves one
    // unit a frame: 10 before removal, none during the ten frames outside, and 10 more once it is
    // back.
    n->removeFromParent(false);
    runtime.step(10);
    EXPECT_NEAR(n->position().x, 10, 1e-4);
    scene->addChild(n.get());
    runtime.step(10);
    EXPECT_NEAR(n->position().x, 20, 1e-4);
}

TEST_F(Nodes, RemoveAllChildrenFreesThem) {
    const long before = Node::liveCount();
    // Each move lasts a full second but only one frame follows the removal, so the nodes can be
    // freed in time only if their actions are dropped too.
    for (int i = 0; i < 5; ++i) add(Node::create())->runAction(moveBy(1, {1, 1}));
    EXPECT_EQ(Node::liveCount(), before + 5);
    scene->removeAllChildren();
    runtime.step();
    EXPECT_EQ(Node::liveCount(), before);
}

// Content size × scale, turned by the rotation, placed by the anchor, in the parent's space.
struct BoxCase {
    // Labels failures and, with other characters replaced, becomes the test's name, so it must
    // stay unique within the table.
    const char* what;
    Size size;
    Vec2 anchor;
    // Rotation is in degrees, clockwise when positive.
    float scaleX, scaleY, rotation;
    Vec2 position;
    // Left, bottom, width and height in the parent's space.
    Rect expected;
};

// GoogleTest finds this overload by argument type and prints the label instead of the raw bytes of
// the struct.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class BoundingBox : public enginetest::EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheAxisAlignedBoxInTheParentsSpace) {
    const BoxCase& c = GetParam();
    Ptr<Node> n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    n->setPosition(c.position);
    // The node has no parent here: the box comes from the node's own values alone.
    const Rect box = n->boundingBox();
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.what;
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.what;
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

// Half the diagonal of the 100 × 100 square in the table, about 70.71. Turned by 45 degrees about
// its centre, the square reaches that far in each direction, so its box is about 141.42 wide.
const float kHalfDiagonal = 50 * std::sqrt(2.0f);

// Two rows worked through: "scaled per axis" is 100 × 2 = 200 wide and 50 × 0.5 = 25 high, and
// with the anchor on its top edge at y 0 it hangs down to -25. "mirrored" is anchored at x 200 and
// its width runs to the left, so the box starts at 100 and still has a positive width.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBox,
    ::testing::Values(
        BoxCase{"centred", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, {200, 300}, {150, 275, 100, 50}},
        BoxCase{"corner anchor", {100, 50}, {0, 0}, 1, 1, 0, {200, 300}, {200, 300, 100, 50}},
        BoxCase{"scaled", {100, 50}, {0.5f, 0.5f}, 2, 2, 0, {200, 300}, {100, 250, 200, 100}},
        BoxCase{"scaled per axis", {100, 50}, {0, 1}, 2, 0.5f, 0, {0, 0}, {0, -25, 200, 25}},
        BoxCase{"turned a quarter", {100, 50}, {0.5f, 0.5f}, 1, 1, 90, {200, 300}, {175, 250, 50, 100}},
        BoxCase{"turned 45", {100, 100}, {0.5f, 0.5f}, 1, 1, 45, {0, 0},
                {-kHalfDiagonal, -kHalfDiagonal, 2 * kHalfDiagonal, 2 * kHalfDiagonal}},
        BoxCase{"mirrored", {100, 50}, {0, 0}, -1, 1, 0, {200, 300}, {100, 300, 100, 50}},
        BoxCase{"scale 0 is a point", {100, 50}, {0.5f, 0.5f}, 0, 0, 30, {200, 300}, {200, 300, 0, 0}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "turned
        // 45" becomes "turned_45". The cast matters because isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Nodes, BoxIgnoresVisibilityOpacityAndChildren) {
    Ptr<Node> n = Node::create();
    n->setContentSize({10, 10});
    const Rect before = n->boundingBox();
    Ptr<Node> big = Node::create();
    // Far larger than the parent, so a box that took in children could not stay at 10 × 10.
    big->setContentSize({500, 500});
    n->addChild(big.get());
    n->setVisible(false);
    n->setOpacity(0);
    const Rect after = n->boundingBox();
    EXPECT_EQ(after.origin, before.origin);
    EXPECT_EQ(after.size, before.size);
}

TEST_F(Nodes, BoxTestsAreInclusiveSoAPointBoxCanBeMet) {
    Ptr<Node> shrunk = Node::create();
    shrunk->setContentSize({80, 80});
    shrunk->setPosition(100, 100);
    // Scale 0 collapses the 80 × 80 node onto its position, giving a box of no size at (100, 100).
    shrunk->setScale(0);
    const Rect point = shrunk->boundingBox();
    EXPECT_TRUE(Rect(90, 90, 20, 20).intersectsRect(point));
    // Asked from both sides, because the answer must not depend on which box is the empty one.
    EXPECT_TRUE(point.intersectsRect(Rect(90, 90, 20, 20)));
    // Edges touch: still a meeting.
    EXPECT_TRUE(Rect(100, 100, 5, 5).intersectsRect(point));
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint({10, 10}));
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 10, 1, 1)));
    // The two overlap in y, so the gap of 0.01 in x alone decides.
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(10.01f, 0, 1, 1)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint({10.01f, 5}));
}

TEST_F(Nodes, RemovingAClippingNodeStopsItsMovingStencil) {
    const long before = Node::liveCount();
    {
        Ptr<DrawNode> stencil = DrawNode::create();
        stencil->drawSolidRect({0, 0}, {10, 10}, {255, 255, 255, 255});
        Ptr<ClippingNode> clip = ClippingNode::create(stencil.get());
        add(clip);
        stencil->runAction(repeatForever(moveBy(1.0, {5, 0})));
        // Lets the endless move get under way before the pair is removed.
        runtime.step(3);
        clip->removeFromParent(true);
    }
    runtime.step();
    // The stencil is not a child, yet nothing of the pair may stay alive for its endless move.
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Nodes, TiltShrinksTheBoxByTheCosine) {
    Ptr<Node> n = Node::create();
    n->setContentSize({100, 40});
    n->setAnchorPoint({0.5f, 0.5f});
    // Turning about the y axis foreshortens the width only: 100 × cos 60° = 50, while the height
    // stays 40.
    n->setRotation3D({0, 60, 0});
    EXPECT_NEAR(n->boundingBox().size.width, 50, 1e-3);
    EXPECT_NEAR(n->boundingBox().size.height, 40, 1e-3);
}

TEST_F(Nodes, ConversionsBetweenNodeAndWorldSpaceRoundTrip) {
    Node* outer = add(Node::create());
    outer->setPosition(100, 200);
    outer->setScale(2);
    outer->setRotation(90);
    Ptr<Node> inner = Node::create();
    outer->addChild(inner.get());
    inner->setPosition(10, 0);
    // Clockwise quarter turn: local +x points down on screen.
    const Vec2 w = inner->convertToWorldSpace({5, 0});
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 200 - 30, 1e-3);
    const Vec2 back = inner->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(Nodes, ConversionsSurviveScaleZero) {
    Node* parent = add(Node::create());
    parent->setPosition(300, 400);
    // With scale 0 the parent's transform has no inverse. Converting into node space then has no
    // true answer, and the test asks only for finite numbers.
    parent->setScale(0);
    Ptr<Node> child = Node::create();
    parent->addChild(child.get());
    child->setPosition(20, 20);
    const Vec2 local = child->convertToNodeSpace({310, 420});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    // The forward direction is still well defined: every local point lands on the parent's
    // position.
    const Vec2 world = child->convertToWorldSpace({5, 5});
    EXPECT_EQ(world, Vec2(300, 400));
    // One flat axis is enough to make the transform singular, even though x is still intact.
    parent->setScale(1, 0);
    const Vec2 flat = child->convertToNodeSpace({0, 0});
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
}

class Layers : public enginetest::EngineTest {
protected:
    // The base fixture has already created its first scene by now, so the tests measure layers and
    // scenes they create themselves.
    Layers() {
        auto view = View::create("test");
        view->setDesignResolutionSize(1536, 2048, ResolutionPolicy::ExactFit);
        director().setView(std::move(view));
    }
};

TEST_F(Layers, ContentSizeIsTheDesignSize) {
    EXPECT_EQ(Layer::create()->contentSize(), (Size{1536, 2048}));
    EXPECT_EQ(Scene::create()->contentSize(), (Size{1536, 2048}));
}

TEST_F(Layers, ScaleTurnsAboutTheAnchorWhilePositionIgnoresIt) {
    Ptr<Layer> layer = Layer::create();
    // Position places the bottom-left corner although scaling pivots on the centre. At full scale
    // the corner therefore sits at the origin.
    layer->setPosition(0, 0);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(0, 0));
    layer->setScale(0.5f);
    // The centre stays put; the corner moves in by a quarter.
    const Vec2 centre = layer->convertToWorldSpace({768, 1024});
    EXPECT_NEAR(centre.x, 768, 1e-3);
    EXPECT_NEAR(centre.y, 1024, 1e-3);
    // Half the distance to the centre remains: 768 - 768 × 0.5 = 384 and 1024 - 1024 × 0.5 = 512.
    const Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 384, 1e-3);
    EXPECT_NEAR(corner.y, 512, 1e-3);
    const Rect box = layer->boundingBox();
    EXPECT_NEAR(box.minX(), 384, 1e-3);
    EXPECT_NEAR(box.size.width, 768, 1e-3);
    // Position is added after scaling, so the corner moves by the full 100, from 384 to 484.
    layer->setPosition(100, 0);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).x, 484, 1e-3);
}

}  // namespace
