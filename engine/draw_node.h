// A node that draws solid rectangles in its own space; a clipping node uses
// one as its stencil.
#pragma once
#include <vector>

#include "engine/node.h"

namespace engine {

class DrawNode : public Node {
public:
    static Ptr<DrawNode> create() { return make<DrawNode>(); }
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    void clear() { rects_.clear(); }
    // The union of the drawn rectangles in the node's own space (empty when nothing is drawn).
    Rect extent() const;
    bool isEmpty() const { return rects_.empty(); }

    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    const char* className() const override { return "DrawNode"; }

private:
    struct Solid {
        Rect rect;
        Color4B color;
    };
    std::vector<Solid> rects_;
};

}  // namespace engine
