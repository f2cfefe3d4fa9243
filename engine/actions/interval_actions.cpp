/*
 * Implements the changes that run over a span of time. Each one notes the node's state in start
 * and then, in update, computes the value for progress t and writes it to the node. Absolute
 * changes interpolate from the noted state and overwrite what others did to the same property,
 * while relative moves, turns and jumps first take in what others added. The factories at the end
 * pick the class and its flags. Since start reads the node afresh, an action can be started again
 * for another run.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/sprite.h"

namespace engine {

// progress fills in left, the part of dt beyond the end of the action, so it has to run before
// left is returned.
double IntervalAction::advance(double dt) {
    double left;
    update(progress(dt, left));
    return left;
}

namespace {

// std::clamp(std::lround(v), 0, 255) without the library call, which is a fade's
// whole cost: for 0 <= v < 2^52 the fraction v - trunc(v) is exact, so halves round
// up as lround rounds them; anything not above 0 (NaN too) is 0.
uint8_t roundToByte(double v) {
    if (!(v > 0)) return 0;
    // This also keeps the conversion to int below within range for huge values and infinity.
    if (v >= 255) return 255;
    const int whole = int(v);
    return uint8_t(v - whole >= 0.5 ? whole + 1 : whole);
}

// Goes in a straight line from where the node stood at start. At t == 1 it sets the goal itself,
// since from + (to - from) in float may miss it by a rounding error.
class MoveTo final : public IntervalStep<MoveTo> {
public:
    MoveTo(double d, Vec2 to) : IntervalStep(d), to_(to) {}
    void start(Node* target) override { IntervalStep::start(target); from_ = target->position(); }
    void update(double t) override { target_->setPosition(t == 1 ? to_ : from_ + (to_ - from_) * float(t)); }

private:
    Vec2 to_, from_;
};

// Delta actions fold whatever else moved the node since their last step into
// their start, so several add up, while a lone one ends exactly at start + delta
// (summing per-frame deltas in float would drift off by a few ulps).
class MoveBy final : public IntervalStep<MoveBy> {
public:
    MoveBy(double d, Vec2 delta) : IntervalStep(d), delta_(delta) {}
    void start(Node* target) override {
        IntervalStep::start(target);
        start_ = previous_ = target->position();
    }
    // From 10 with a delta of 100, t = 0.5 puts the node at 60. If something else then moves it to
    // 65, the next step raises start_ to 15, and the action ends at 115.
    void update(double t) override {
        start_ += target_->position() - previous_;
        previous_ = start_ + delta_ * float(t);
        target_->setPosition(previous_);
    }

private:
    Vec2 delta_;
    Vec2 start_, previous_;
};

// Serves both scaleTo and scaleBy. The relative form multiplies the scale found at start, so a
// factor of 2 on a node at 1.5 heads for 3; after that both run the same way and overwrite other
// changes of scale.
class ScaleTo final : public IntervalStep<ScaleTo> {
public:
    ScaleTo(double d, float sx, float sy, bool relative) : IntervalStep(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* target) override {
        IntervalStep::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(double t) override {
        if (t == 1) target_->setScale(toX_, toY_);
        else target_->setScale(fromX_ + (toX_ - fromX_) * float(t), fromY_ + (toY_ - fromY_) * float(t));
    }

private:
    float sx_, sy_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// The shortest signed turn from one angle to another, in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so the result lies within (-360, 360) and one
    // correction is enough. From 350 to 10 the difference is -340, which becomes 20; from 180 to 0
    // it is -180, which becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Covers four cases through two flags: relative adds angles_ to the present turn, absolute goes
// the shorter way to them, and threeD_ tells whether an absolute turn drives all three axes or z
// alone. The relative form always works on all three, with x and y deltas of 0 for a flat turn.
class Rotate final : public IntervalStep<Rotate> {
public:
    Rotate(double d, Vec3 angles, bool relative, bool threeD)
        : IntervalStep(d), angles_(angles), relative_(relative), threeD_(threeD) {}
    void start(Node* target) override {
        IntervalStep::start(target);
        const Vec3 now = target->rotation3D();
        if (relative_) {
            from_ = previous_ = now;
            return;
        }
        from_ = now;
        turn_ = threeD_ ? Vec3{shortestTurn(now.x, angles_.x), shortestTurn(now.y, angles_.y), shortestTurn(now.z, angles_.z)}
                        : Vec3{0, 0, shortestTurn(now.z, angles_.z)};
    }
    void update(double t) override {
        if (relative_) {
            // By deltas like MoveBy, so a roll adds to whatever else turns the node.
            const Vec3 now = target_->rotation3D();
            from_ = {from_.x + now.x - previous_.x, from_.y + now.y - previous_.y, from_.z + now.z - previous_.z};
            const float k = float(t);
            previous_ = {from_.x + angles_.x * k, from_.y + angles_.y * k, from_.z + angles_.z * k};
            target_->setRotation3D(previous_);
            return;
        }
        const float k = float(t);
        // The flat form writes back the node's current x and y, so a tilt made by something else
        // during the turn is kept.
        const Vec3 now = target_->rotation3D();
        if (threeD_)
            target_->setRotation3D({from_.x + turn_.x * k, from_.y + turn_.y * k, from_.z + turn_.z * k});
        else
            target_->setRotation3D({now.x, now.y, from_.z + turn_.z * k});
    }

private:
    Vec3 angles_;
    bool relative_, threeD_;
    Vec3 from_, turn_, previous_;
};

// Interpolates in double and rounds once per step from the noted start, so errors do not build up.
// From 255 to 0, t = 0.5 gives 127.5, which is set as 128. Eased progress beyond [0, 1] is held to
// the byte range by roundToByte.
class FadeTo final : public IntervalStep<FadeTo> {
public:
    FadeTo(double d, uint8_t to) : IntervalStep(d), to_(to) {}
    void start(Node* target) override { IntervalStep::start(target); from_ = target->opacity(); }
    void update(double t) override {
        const double v = from_ + (double(to_) - from_) * t;
        target_->setOpacity(roundToByte(v));
    }

private:
    uint8_t to_;
    uint8_t from_ = 255;
};

class JumpBy final : public IntervalStep<JumpBy> {
public:
    JumpBy(double d, Vec2 delta, float height, int jumps, bool absolute)
        : IntervalStep(d), delta_(delta), height_(height), jumps_(jumps), absolute_(absolute) {}
    void start(Node* target) override {
        IntervalStep::start(target);
        // For the absolute form delta_ holds the goal, and the way there is known only now that
        // the node's position can be read.
        if (absolute_) travel_ = delta_ - target->position();
        else travel_ = delta_;
        start_ = previous_ = target->position();
    }
    // By deltas like MoveBy: a hop in place adds to a move that runs beside it.
    void update(double t) override {
        // f is the progress within the current hop, and 4 * f * (1 - f) is a parabola that is 0 at
        // both ends and 1 in the middle. With 2 jumps of height 50, t = 0.25 gives f = 0.5 and the
        // full 50, while t = 0.5 and t = 1 give f = 0, back on the straight line.
        const double f = std::fmod(t * jumps_, 1.0);
        const Vec2 offset{float(travel_.x * t), float(travel_.y * t + height_ * 4 * f * (1 - f))};
        start_ += target_->position() - previous_;
        previous_ = start_ + offset;
        target_->setPosition(previous_);
    }

private:
    Vec2 delta_;
    float height_;
    int jumps_;
    bool absolute_;
    Vec2 travel_, start_, previous_;
};

// Takes up time without touching the node, which makes a pause between the steps of a sequence.
class Delay final : public IntervalStep<Delay> {
public:
    using IntervalStep::IntervalStep;
    void update(double) override {}
};

// The length is the time per frame times the number of frames, counted before the list is moved
// into frames_. Four frames of 0.1 s last 0.4 s, and t = 0.5 shows index 2. At t = 1 the index
// would be 4, so it is capped at the last frame.
class Animate final : public IntervalStep<Animate> {
public:
    Animate(std::vector<std::string> frames, double perFrame)
        : IntervalStep(perFrame * double(frames.size())), frames_(std::move(frames)) {}
    void start(Node* target) override {
        IntervalStep::start(target);
        // Forgetting the last shown index makes a repeated run set its first frame again.
        shown_ = -1;
        showFrame(0);
    }
    void update(double t) override {
        if (frames_.empty()) return;
        const int n = int(frames_.size());
        // Elapsed time summed from frame steps lands a hair short of each frame's start
        // (6 × 1/60 < 0.1); the same tolerance as an action's end keeps the switch on time.
        showFrame(std::min(n - 1, int(t * n + kTimeEpsilon)));
    }

private:
    void showFrame(int index) {
        // Skipping the frame already shown means the texture is set only on a switch. The range
        // check covers an empty list, for which start still asks for frame 0. On a node that is
        // not a Sprite nothing is drawn, but time passes as usual.
        if (index == shown_ || index >= int(frames_.size())) return;
        shown_ = index;
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(frames_[size_t(index)]);
    }

    std::vector<std::string> frames_;
    int shown_ = -1;
};

}  // namespace

IntervalPtr moveTo(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
IntervalPtr moveBy(double d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
IntervalPtr scaleTo(double d, float s) { return std::make_unique<ScaleTo>(d, s, s, false); }
IntervalPtr scaleTo(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, false); }
IntervalPtr scaleBy(double d, float s) { return std::make_unique<ScaleTo>(d, s, s, true); }
IntervalPtr scaleBy(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, true); }
IntervalPtr rotateTo(double d, float degrees) { return std::make_unique<Rotate>(d, Vec3{0, 0, degrees}, false, false); }
IntervalPtr rotateBy(double d, float degrees) { return std::make_unique<Rotate>(d, Vec3{0, 0, degrees}, true, false); }
IntervalPtr rotateTo(double d, Vec3 angles) { return std::make_unique<Rotate>(d, angles, false, true); }
IntervalPtr rotateBy(double d, Vec3 angles) { return std::make_unique<Rotate>(d, angles, true, true); }
IntervalPtr fadeTo(double d, uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
// Starts from the opacity the node has, so a node that is already opaque shows no change unless it
// is made transparent first.
IntervalPtr fadeIn(double d) { return fadeTo(d, 255); }
IntervalPtr fadeOut(double d) { return fadeTo(d, 0); }
IntervalPtr jumpBy(double d, Vec2 delta, float h, int n) { return std::make_unique<JumpBy>(d, delta, h, n, false); }
IntervalPtr jumpTo(double d, Vec2 to, float h, int n) { return std::make_unique<JumpBy>(d, to, h, n, true); }
IntervalPtr delayTime(double d) { return std::make_unique<Delay>(d); }
IntervalPtr animate(std::vector<std::string> frames, double perFrame) {
    return std::make_unique<Animate>(std::move(frames), perFrame);
}

}  // namespace engine
