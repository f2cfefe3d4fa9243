/*
 * Keeps a tree of reference-counted nodes and places, orders, runs and draws it. Adding a child or
 * changing its z only marks the parent's list dirty; the sort waits until the children are looked
 * up, entered or visited. Entering, leaving, cleaning up and drawing all recurse from a node into
 * its children. One local matrix serves both hit testing, without perspective, and drawing, with
 * it. Actions, schedules and listeners live in the Director's services under the node's address,
 * so they must be withdrawn before the node goes.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

long gLiveNodes = 0;
// One counter for all nodes: a later add or z change gets a higher number, which settles the order
// of siblings with equal z.
uint64_t gArrival = 0;

}  // namespace

Node::Node() { ++gLiveNodes; }

Node::~Node() {
    // A child held by another Ptr outlives this node, so its raw back pointer must be cleared.
    for (auto& child : children_) child->parent_ = nullptr;
    auto& director = Director::instance();
    director.scheduler().unscheduleAll(this);
    director.eventDispatcher().removeListeners(this);
    --gLiveNodes;
}

long Node::liveCount() { return gLiveNodes; }

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) {
    // A node that already has a parent is left where it is; to move it, remove it first. This
    // keeps each node in one child list.
    if (!child || child->parent_) return;
    child->z_ = z;
    child->arrival_ = ++gArrival;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenDirty_ = true;
    // Entering comes last, so the child's onEnter already sees its parent. Under a node that is
    // not running, the child waits for that node's own onEnter.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->tag_ = tag;
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    Ptr<Node> keep(child);  // the list may hold the last reference
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    // Searched only now, because onExit and cleanup are virtual and may have changed the list; a
    // position found earlier could be stale.
    auto it = std::find_if(children_.begin(), children_.end(), [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Ptr<Node>> gone;
    // The swap empties the list first, so callbacks that add or remove children here cannot
    // disturb the loop. The local vector keeps the old children alive until the end.
    gone.swap(children_);
    for (auto& child : gone) {
        if (child->running_) child->onExit();
        if (cleanupChildren) child->cleanup();
        child->parent_ = nullptr;
    }
}

Node* Node::childByTag(int tag) {
    sortChildren();
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    // A fresh arrival number puts the node above siblings already at the new z. With A at z 0 and
    // B at z 1, setting A to 1 draws A after B.
    arrival_ = ++gArrival;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::sortChildren() {
    if (!childrenDirty_) return;
    // Insertion sort: stable, allocation-free, and the list is nearly sorted.
    for (size_t i = 1; i < children_.size(); ++i) {
        for (size_t k = i; k > 0; --k) {
            Node* a = children_[k - 1].get();
            Node* b = children_[k].get();
            // Lower z comes first, then earlier arrival. Each add or z change takes a new number,
            // so two siblings never tie.
            const bool ordered = a->z_ < b->z_ || (a->z_ == b->z_ && a->arrival_ < b->arrival_);
            if (ordered) break;
            std::swap(children_[k - 1], children_[k]);
        }
    }
    childrenDirty_ = false;
}

// The product applies right to left: anchor to the origin, scale, tilt, rotate, then move into
// place. With content 100 x 50, anchor (0.5, 0.5) and position (200, 100), local (0, 0) lands at
// (150, 75), or at (200, 100) when the anchor is ignored for position.
Mat3 Node::localTransform(float eyeDistance) const {
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Vec2 origin = ignoreAnchor_ ? position_ + anchorPoints : position_;
    Mat3 m = Mat3::translation(origin.x, origin.y) * Mat3::rotationClockwise(rotation_);
    if (rotationX_ != 0 || rotationY_ != 0) {
        // A plane tilted about the horizontal and vertical axes, seen from the eye: a projective map.
        const float ax = rotationX_ * float(M_PI) / 180.0f, ay = rotationY_ * float(M_PI) / 180.0f;
        const float cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay);
        Mat3 tilt{{cy, sx * sy, 0, 0, cx, 0, 0, 0, 1}};
        // These terms divide a point by 1 + (x * sy - y * sx * cy) / eyeDistance. At rotationY 30
        // and eye distance 1000, x = 100 becomes 86.6 / 1.05, about 82.5. Distance 0 leaves the
        // map affine.
        if (eyeDistance > 0) {
            tilt.m[6] = sy / eyeDistance;
            tilt.m[7] = -sx * cy / eyeDistance;
        }
        m = m * tilt;
    }
    return m * Mat3::scaling(scaleX_, scaleY_) * Mat3::translation(-anchorPoints.x, -anchorPoints.y);
}

Mat3 Node::nodeToParentTransform() const { return localTransform(0); }
Mat3 Node::nodeToParentDrawTransform(float eyeDistance) const { return localTransform(eyeDistance); }

Mat3 Node::nodeToWorldTransform() const {
    Mat3 m = nodeToParentTransform();
    // Each ancestor multiplies on the left because its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Rect Node::boundingBox() const {
    const Mat3 m = nodeToParentTransform();
    const Vec2 corners[4] = {m.apply({0, 0}), m.apply({contentSize_.width, 0}),
                             m.apply({contentSize_.width, contentSize_.height}), m.apply({0, contentSize_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared:
    // 100 x 50 turned by 90 degrees gives 50 x 100.
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    const Mat3 m = nodeToWorldTransform();
    if (std::fabs(m.determinant()) > 1e-12f) return m.inverse().apply(world);
    // Somewhere on the chain a scale is 0: every local point maps to one world point.
    // Answer relative to the node's origin so callers still get finite numbers.
    const Vec2 origin = m.apply({0, 0});
    return world - origin;
}

Action* Node::runAction(ActionPtr action) { return Director::instance().actionManager().add(std::move(action), this); }
void Node::stopAllActions() { Director::instance().actionManager().removeAll(this); }
void Node::stopAction(Action* action) { Director::instance().actionManager().remove(action); }
void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeByTag(tag, this); }
Action* Node::actionByTag(int tag) { return Director::instance().actionManager().byTag(tag, this); }
int Node::numberOfRunningActions() const { return Director::instance().actionManager().runningCount(this); }

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), 0, 0, delay);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(this, key); }

void Node::scheduleUpdate() {
    // The key "update" is what isScheduled and unschedule must be given to find this entry. The
    // lambda holds a raw this, so the entry must not outlive the node; the destructor withdraws
    // it.
    schedule([this](float dt) { update(dt); }, 0, "update");
}

void Node::onEnter() {
    running_ = true;
    sortChildren();
    // Going by index and rereading the size tolerates a list that grows while a child enters.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added while the others leave is not entered.
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    auto& director = Director::instance();
    director.actionManager().removeAll(this);
    director.scheduler().unscheduleAll(this);
    director.eventDispatcher().removeListeners(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::visit(RenderContext& ctx, const Mat3& parentToScreen) {
    if (!visible_) return;
    const Mat3 toScreen = parentToScreen * nodeToParentDrawTransform(ctx.eyeDistance());
    sortChildren();
    size_t i = 0;
    // Children with negative z draw behind this node's own content, the rest in front: z -1, 0, 3
    // gives -1, the node, 0, 3. The split relies on the sort just above, and i carries on into the
    // second loop.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(ctx, toScreen);
    draw(ctx, toScreen);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx, toScreen);
}

}  // namespace engine
