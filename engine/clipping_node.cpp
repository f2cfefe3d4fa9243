/*
 * Limits what a node draws to the upright screen box around its stencil. visit() measures the
 * stencil in screen space, pushes that box as a clip, draws the node as usual and pops the clip.
 * As the stencil is not a child, enter, exit and cleanup are passed on to it by hand, and
 * setStencil() keeps it in step with a node that is already running.
 */
#include "engine/clipping_node.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

Ptr<ClippingNode> ClippingNode::create(DrawNode* stencil) {
    Ptr<ClippingNode> node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(DrawNode* stencil) {
    // The old stencil exits before the assignment, which may drop the last reference to it. A new
    // one given to a running node enters at once, since the node's own onEnter() has already
    // passed.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(RenderContext& ctx, const Mat3& parentToScreen) {
    if (!isVisible()) return;
    // No stencil, or an empty one, hides the children rather than showing them unclipped.
    if (!stencil_ || stencil_->isEmpty()) return;
    const Mat3 toScreen = parentToScreen * nodeToParentDrawTransform(ctx.eyeDistance());
    const Mat3 stencilToScreen = toScreen * stencil_->nodeToParentTransform();
    const Rect e = stencil_->extent();
    // All four corners are needed because a rotation can make any of them the outermost: a 10 × 10
    // square turned by 45° needs a box about 14.1 wide.
    const Vec2 p[4] = {stencilToScreen.apply({e.minX(), e.minY()}), stencilToScreen.apply({e.maxX(), e.minY()}),
                       stencilToScreen.apply({e.maxX(), e.maxY()}), stencilToScreen.apply({e.minX(), e.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    ctx.renderer().pushClip({minX, minY, maxX - minX, maxY - minY});
    Node::visit(ctx, parentToScreen);
    ctx.renderer().popClip();
}

}  // namespace engine
