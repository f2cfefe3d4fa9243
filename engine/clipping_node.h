// Shows its children only inside its stencil: a draw node whose rectangles,
// wherever the stencil has moved to, bound what is drawn.
#pragma once
#include "engine/draw_node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static Ptr<ClippingNode> create(DrawNode* stencil = nullptr);
    void setStencil(DrawNode* stencil);
    DrawNode* stencil() const { return stencil_.get(); }

    void visit(RenderContext& ctx, const Mat3& parentToScreen) override;
    // The stencil runs with this node, so actions can move it.
    void onEnter() override;
    void onExit() override;
    // The stencil goes with the node: its actions stop too.
    void cleanup() override;
    const char* className() const override { return "ClippingNode"; }

private:
    // The stencil is not a child: it is never drawn, only measured, in this node's space.
    Ptr<DrawNode> stencil_;
};

}  // namespace engine
