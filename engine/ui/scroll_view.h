// A horizontal scroll view: a view window onto a wider inner container.
// Disabled, it neither scrolls nor lets its buttons answer. A drag that
// starts on one of its buttons is the view's once it has gone a little way
// sideways: the button lets the touch go without firing, and the view scrolls.
// Whoever shows something on the container hears when a finger starts moving
// it and when it comes to rest (the last finger lifted, a scroll finished).
#pragma once
#include <functional>
#include <memory>
#include <set>

#include "engine/events/listeners.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    static Ptr<ScrollView> create();
    ScrollView();

    void setViewSize(Size size) { setContentSize(size); }
    Size viewSize() const { return contentSize(); }
    Node* innerContainer() const { return inner_; }
    void setInnerContainerSize(Size size);
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    // Shows the right end of the container at once.
    void jumpToRight();
    // Slides the container to its left end over `seconds`, at an even speed unless attenuated.
    void scrollToLeft(float seconds, bool attenuated);
    // How far a drag begun on a child goes sideways before the view takes it over.
    static constexpr float kTakeOverDistance = 10;
    // A child holding touch `t` through `listener` asks whether the view takes it
    // over; if so the view has it from now on and has scrolled by the drag so far.
    bool takeOver(const Touch& t, const TouchListener* listener);

    enum class Motion { DraggedAway, CameToRest };
    void setMotionListener(std::function<void(Motion)> listener) { motion_ = std::move(listener); }
    // No finger holds the container and no scroll moves it.
    bool isAtRest() const { return fingers_.empty() && !scrolling_; }

    bool clipsChildren() const override { return true; }
    void visit(RenderContext& ctx, const Mat3& parentToScreen) override;
    const char* className() const override { return "ScrollView"; }

private:
    float leftmostX() const;
    void scrollBy(float dx);
    void let(const Touch& t);
    void tellIfAtRest();
    Node* inner_ = nullptr;
    std::shared_ptr<TouchListener> touch_;
    bool scrollBar_ = true;
    std::set<int> fingers_;  // the touches that hold the container
    bool scrolling_ = false;  // by scrollToLeft
    bool unsettled_ = false;  // moved since it last came to rest
    bool dragged_ = false;    // by a finger, since then
    std::function<void(Motion)> motion_;
};

}  // namespace engine
