/*
 * Moves an inner container sideways by finger or by a timed slide, and tells a listener when a
 * finger drags it and when it settles. Touches arrive through touch_ or are taken from a child by
 * takeOver, and both paths move the container in scrollBy. fingers_ and scrolling_ say what holds
 * it now; unsettled_ and dragged_ remember what is still to be reported.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/render/renderer.h"

namespace engine {

Ptr<ScrollView> ScrollView::create() { return make<ScrollView>(); }

ScrollView::ScrollView() {
    Ptr<Node> inner = Node::create();
    inner_ = inner.get();
    addChild(inner_);
    touch_ = std::make_shared<TouchListener>();
    touch_->swallow = true;
    touch_->onBegan = [this](const Touch& t) {
        if (!isInteractive() || !hitTest(t.location)) return false;
        fingers_.insert(t.id);
        return true;
    };
    touch_->onMoved = [this](const Touch& t) {
        if (isInteractive()) scrollBy(t.location.x - t.previous.x);
    };
    touch_->onEnded = [this](const Touch& t) { let(t); };
    touch_->onCancelled = [this](const Touch& t) { let(t); };
    Director::instance().eventDispatcher().addTouchListener(touch_, this);
}

void ScrollView::scrollBy(float dx) {
    const Vec2 was = inner_->position();
    const bool stopped = scrolling_;
    inner_->stopAllActions();
    scrolling_ = false;
    // With a view 300 wide and a container 1000 wide, x stays within -700 and 0, so a step of -100
    // from -650 stops at -700.
    inner_->setPosition(std::clamp(was.x + dx, leftmostX(), 0.0f), was.y);
    // Pushing against an end reports nothing, unless the touch halted a slide.
    if (inner_->position() == was && !stopped) return;
    unsettled_ = true;
    if (dragged_) return;
    dragged_ = true;
    if (motion_) motion_(Motion::DraggedAway);
}

void ScrollView::let(const Touch& t) {
    if (fingers_.erase(t.id) > 0) tellIfAtRest();
}

void ScrollView::tellIfAtRest() {
    if (!unsettled_ || !isAtRest()) return;
    // Cleared before the call, so motion started by the listener is not wiped out afterwards.
    unsettled_ = dragged_ = false;
    if (motion_) motion_(Motion::CameToRest);
}

bool ScrollView::takeOver(const Touch& t, const TouchListener* listener) {
    const float dx = t.location.x - t.start.x;
    if (!isInteractive() || std::abs(dx) <= kTakeOverDistance) return false;
    if (!Director::instance().eventDispatcher().handOver(t.id, listener, touch_)) return false;
    fingers_.insert(t.id);
    // Catches up the whole drag, since onMoved adds only the step from the previous point.
    scrollBy(dx);
    return true;
}

void ScrollView::setInnerContainerSize(Size size) { inner_->setContentSize(size); }

// A container narrower than the view gives 0, which pins it to the left edge.
float ScrollView::leftmostX() const { return std::min(0.0f, contentSize().width - inner_->contentSize().width); }

void ScrollView::jumpToRight() {
    inner_->stopAllActions();
    scrolling_ = false;
    inner_->setPosition(leftmostX(), inner_->position().y);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    inner_->stopAllActions();
    IntervalPtr slide = moveTo(seconds, {0, inner_->position().y});
    unsettled_ = scrolling_ = true;
    inner_->runAction(sequence(attenuated ? easeSineOut(std::move(slide)) : std::move(slide), callback([this] {
                                   scrolling_ = false;
                                   tellIfAtRest();
                               })));
}

void ScrollView::visit(RenderContext& ctx, const Mat3& parentToScreen) {
    if (!isVisible()) return;
    const Mat3 toScreen = parentToScreen * nodeToParentDrawTransform(ctx.eyeDistance());
    const Size s = contentSize();
    const Vec2 a = toScreen.apply({0, 0}), b = toScreen.apply({s.width, s.height});
    // The mapped corners may come out in either order, so the rectangle is built from their
    // minimum and absolute difference.
    ctx.renderer().pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Node::visit(ctx, parentToScreen);
    ctx.renderer().popClip();
}

}  // namespace engine
