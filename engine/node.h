// The scene-graph node: place, look and order of everything on screen, the
// actions and schedules it runs, and its children, which it owns.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Action;
class RenderContext;
using ActionPtr = std::unique_ptr<Action>;

class Node : public Ref {
public:
    static Ptr<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // --- tree ---
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Detaches from the parent; with cleanup its actions, schedules and listeners stop too.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() { sortChildren(); return children_; }
    // The first child with this tag, in drawing order.
    Node* childByTag(int tag);

    // --- place and look ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 position() const { return position_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    // Tilt about the horizontal (x) and vertical (y) axes in degrees; z is the plain rotation.
    void setRotation3D(Vec3 angles) { rotationX_ = angles.x; rotationY_ = angles.y; rotation_ = angles.z; }
    Vec3 rotation3D() const { return {rotationX_, rotationY_, rotation_}; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    // Layers and scenes keep their origin at `position` and scale about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    // A byte, read back exactly: the game keeps small states in it. It does not cascade.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- geometry ---
    // Local space to parent space, without perspective (hit tests, conversions).
    Mat3 nodeToParentTransform() const;
    Mat3 nodeToWorldTransform() const;
    // Axis-aligned box of the transformed content rectangle in the parent's space.
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- actions ---
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag);
    int numberOfRunningActions() const;

    // --- schedules (keyed by name on this node) ---
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    virtual void update(float) {}

    // --- life ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops everything the node and its children run: actions, schedules, listeners.
    virtual void cleanup();

    // --- drawing ---
    // Draws this node's own content; `toScreen` maps its local space to screen pixels.
    virtual void draw(RenderContext&, const Mat3& /*toScreen*/) {}
    virtual void visit(RenderContext& ctx, const Mat3& parentToScreen);
    // Local to parent with the perspective of a 3-D tilt, for drawing.
    Mat3 nodeToParentDrawTransform(float eyeDistance) const;

    // For the trace dump and tests.
    virtual const char* className() const { return "Node"; }
    virtual std::string imageName() const { return {}; }
    static long liveCount();

protected:
    void sortChildren();

private:
    Mat3 localTransform(float eyeDistance) const;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    bool childrenDirty_ = false;
    // Next to the position and scale, so the per-frame action step touches one cache line of the node.
    bool running_ = false;
    uint8_t opacity_ = 255;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    Color3B color_;
    bool visible_ = true;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;
};

// The scene graph's default untagged value, as the game's tag tests expect.
constexpr int kNoTag = -1;

}  // namespace engine
