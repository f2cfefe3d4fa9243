/*
 * Turns touches on an image into Began, Moved, Ended and Canceled events for one handler. The
 * constructor registers a touch listener whose callbacks all report through fire, unless an
 * enclosing scroll view takes the touch over.
 */
#include "engine/ui/button.h"

#include "engine/director.h"
#include "engine/texture_cache.h"
#include "engine/ui/scroll_view.h"

namespace engine {

Button::Button() {
    setAnchorPoint({0.5f, 0.5f});
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](const Touch& t) {
        if (!isInteractive() || !hitTest(t.location)) return false;
        fire(TouchEventType::Began);
        return true;
    };
    listener->onMoved = [this](const Touch& t) {
        // Each ancestor scroll view, nearest first, may claim the drag; once one does, this move
        // is not reported to the handler.
        for (Node* n = parent(); n; n = n->parent())
            if (auto* view = dynamic_cast<ScrollView*>(n); view && view->takeOver(t, touch_)) return;
        fire(TouchEventType::Moved);
    };
    listener->onEnded = [this](const Touch& t) {
        // Ended means a completed press: released outside the button, or after it stopped being
        // interactive, the touch reports Canceled instead.
        fire(isInteractive() && hitTest(t.location) ? TouchEventType::Ended : TouchEventType::Canceled);
    };
    listener->onCancelled = [this](const Touch&) { fire(TouchEventType::Canceled); };
    touch_ = listener.get();
    Director::instance().eventDispatcher().addTouchListener(listener, this);
}

Ptr<Button> Button::create(const std::string& normalImage) {
    Ptr<Button> button = make<Button>();
    button->loadTextureNormal(normalImage);
    return button;
}

void Button::loadTextureNormal(const std::string& image) {
    file_ = image;
    texture_ = TextureCache::shared().get(image);
    const Size size = TextureCache::shared().sizeOf(image, texture_.get());
    if (size.width > 0 && size.height > 0) setContentSize(size);
}

void Button::fire(TouchEventType type) {
    // Without this reference, removal could destroy the button, and listener_ with it, while the
    // handler is still running.
    Ptr<Button> keep(this);  // the handler may remove the button
    if (listener_) listener_(this, type);
}

void Button::draw(RenderContext& ctx, const Mat3& toScreen) {
    if (texture_ && opacity() > 0) ctx.drawImage(texture_.get(), toScreen, contentSize(), {255, 255, 255, opacity()});
}

}  // namespace engine
