/*
 * Turns a percentage into the visible part of an image: visibleRect works out the rectangle from
 * midpoint, change rate and percent, and draw gives its corners matching texture coordinates and
 * sends one quad.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace engine {

Ptr<ProgressTimer> ProgressTimer::create(Sprite* image) {
    Ptr<ProgressTimer> bar = make<ProgressTimer>();
    bar->sprite_ = image;
    bar->setAnchorPoint({0.5f, 0.5f});
    if (image) bar->setContentSize(image->contentSize());
    return bar;
}

void ProgressTimer::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

Rect ProgressTimer::visibleRect() const {
    const Size s = contentSize();
    auto axis = [&](float mid, float rate, float& from, float& to) {
        const float visible = std::clamp((1 - rate) + rate * percent_ / 100.0f, 0.0f, 1.0f);
        // Centred on the midpoint, then moved to stay inside the image: midpoint 0.9 with half
        // visible would start at 0.65, so it starts at 0.5 and ends at 1.
        from = std::clamp(mid - visible / 2, 0.0f, 1.0f - visible);
        to = from + visible;
    };
    float x0, x1, y0, y1;
    axis(midpoint_.x, rate_.x, x0, x1);
    axis(midpoint_.y, rate_.y, y0, y1);
    return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

void ProgressTimer::draw(RenderContext& ctx, const Mat3& toScreen) {
    // At 0 percent nothing is drawn, even with both rates below 1, where visibleRect still gives
    // an area.
    if (!sprite_ || !sprite_->texture() || percent_ <= 0 || opacity() == 0) return;
    const Size s = contentSize();
    const Rect r = visibleRect();
    // Also keeps uv from dividing by a zero content size.
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    // Texture v runs downwards.
    auto uv = [&](Vec2 p) { return Vec2{p.x / s.width, 1 - p.y / s.height}; };
    const Vec2 uvs[4] = {uv(corners[0]), uv(corners[1]), uv(corners[2]), uv(corners[3])};
    ctx.drawQuad(sprite_->texture().get(), toScreen, corners, uvs, {255, 255, 255, opacity()});
}

}  // namespace engine
