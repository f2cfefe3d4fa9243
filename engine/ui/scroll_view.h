// A horizontal scroll view: a view window onto a wider inner container.
// Disabled, it neither scrolls nor lets its buttons answer.
#pragma once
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

    bool clipsChildren() const override { return true; }
    void visit(RenderContext& ctx, const Mat3& parentToScreen) override;
    const char* className() const override { return "ScrollView"; }

private:
    float leftmostX() const;
    Node* inner_ = nullptr;
    bool scrollBar_ = true;
};

}  // namespace engine
