/*
 * Scrolls by moving one inner node sideways, its x kept between leftmostX() and 0 during drags.
 * Drags come in through the view's own touch listener or, when begun on a child, through
 * takeOver(), and both end in scrollBy(). Drags, jumps and slides each stop the inner node's
 * running actions first, so two movements never pull at it together.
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
    touch_->onBegan = [this](const Touch& t) { return isInteractive() && hitTest(t.location); };
    touch_->onMoved = [this](const Touch& t) {
        if (isInteractive()) scrollBy(t.location.x - t.previous.x);
    };
    Director::instance().eventDispatcher().addTouchListener(touch_, this);
}

void ScrollView::scrollBy(float dx) {
    inner_->stopAllActions();
    inner_->setPosition(std::clamp(inner_->position().x + dx, leftmostX(), 0.0f), inner_->position().y);
}

bool ScrollView::takeOver(const Touch& t, const TouchListener* listener) {
    // Measured from where the touch started, so the first scroll makes up the whole drag: from 200
    // to 188 gives -12, past the 10 needed.
    const float dx = t.location.x - t.start.x;
    if (!isInteractive() || std::abs(dx) <= kTakeOverDistance) return false;
    if (!Director::instance().eventDispatcher().handOver(t.id, listener, touch_)) return false;
    scrollBy(dx);
    return true;
}

void ScrollView::setInnerContainerSize(Size size) { inner_->setContentSize(size); }

// Never above 0, which keeps the clamp in scrollBy() valid when the container is narrower than the
// view. A view 300 wide on a container 1000 wide gives -700.
float ScrollView::leftmostX() const { return std::min(0.0f, contentSize().width - inner_->contentSize().width); }

void ScrollView::jumpToRight() {
    inner_->stopAllActions();
    inner_->setPosition(leftmostX(), inner_->position().y);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    inner_->stopAllActions();
    IntervalPtr slide = moveTo(seconds, {0, inner_->position().y});
    inner_->runAction(attenuated ? easeSineOut(std::move(slide)) : std::move(slide));
}

void ScrollView::visit(RenderContext& ctx, const Mat3& parentToScreen) {
    if (!isVisible()) return;
    const Mat3 toScreen = parentToScreen * nodeToParentDrawTransform(ctx.eyeDistance());
    const Size s = contentSize();
    const Vec2 a = toScreen.apply({0, 0}), b = toScreen.apply({s.width, s.height});
    // Sorting the corners keeps width and height positive even if the transform mirrors an axis.
    ctx.renderer().pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Node::visit(ctx, parentToScreen);
    ctx.renderer().popClip();
}

}  // namespace engine
