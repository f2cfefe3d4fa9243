#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/render/renderer.h"

namespace engine {

Ptr<ScrollView> ScrollView::create() { return make<ScrollView>(); }

ScrollView::ScrollView() {
    Ptr<Node> inner = Node::create();
    inner_ = inner.get();
    addChild(inner_);
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](const Touch& t) { return isInteractive() && hitTest(t.location); };
    listener->onMoved = [this](const Touch& t) {
        if (!isInteractive()) return;
        const float x = inner_->position().x + (t.location.x - t.previous.x);
        inner_->stopAllActions();
        inner_->setPosition(std::clamp(x, leftmostX(), 0.0f), inner_->position().y);
    };
    Director::instance().eventDispatcher().addTouchListener(listener, this);
}

void ScrollView::setInnerContainerSize(Size size) { inner_->setContentSize(size); }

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
    ctx.renderer().pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Node::visit(ctx, parentToScreen);
    ctx.renderer().popClip();
}

}  // namespace engine
