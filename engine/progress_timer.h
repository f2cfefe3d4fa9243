// A bar that reveals part of its image. Per axis the visible fraction is
// (1 − rate) + rate · p/100, centred on the midpoint and kept inside the
// image, so midpoint (0, 0.5) with rate (1, 0) fills from the left.
#pragma once
#include "engine/sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    static Ptr<ProgressTimer> create(Sprite* image);
    Sprite* sprite() const { return sprite_.get(); }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 barChangeRate() const { return rate_; }
    // Percent, clamped to [0, 100].
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    // The revealed part in the image's own space.
    Rect visibleRect() const;

    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    std::string imageName() const override { return sprite_ ? sprite_->imageName() : std::string(); }
    const char* className() const override { return "ProgressTimer"; }

private:
    Ptr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
};

}  // namespace engine
