/*
 * Stores coloured rectangles and emits one untextured quad for each, in the order they were added.
 */
#include "engine/draw_node.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

void DrawNode::drawSolidRect(Vec2 a, Vec2 b, Color4B color) {
    // The corners may come in any order: (5, 8) and (2, 3) give a 3 by 5 rectangle at (2, 3).
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    rects_.push_back({Rect(x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y), color});
}

Rect DrawNode::extent() const {
    if (rects_.empty()) return {};
    // Starts from the first rectangle, since starting from zero would pull the origin into the
    // union.
    float minX = rects_[0].rect.minX(), minY = rects_[0].rect.minY();
    float maxX = rects_[0].rect.maxX(), maxY = rects_[0].rect.maxY();
    for (const auto& s : rects_) {
        minX = std::min(minX, s.rect.minX());
        minY = std::min(minY, s.rect.minY());
        maxX = std::max(maxX, s.rect.maxX());
        maxY = std::max(maxY, s.rect.maxY());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void DrawNode::draw(RenderContext& ctx, const Mat3& toScreen) {
    for (const auto& s : rects_) {
        const Rect& r = s.rect;
        const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
        const Vec2 uvs[4] = {};
        Color4B c = s.color;
        // Scales a copy, so the stored colour keeps its alpha: 128 at opacity 128 gives 64.
        c.a = uint8_t(unsigned(c.a) * opacity() / 255);
        ctx.drawQuad(nullptr, toScreen, corners, uvs, c);
    }
}

}  // namespace engine
