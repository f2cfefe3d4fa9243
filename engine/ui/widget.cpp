/*
 * Decides whether a widget may answer a touch by walking up its parents, once for visibility and
 * enabling, once for clipping.
 */
#include "engine/ui/widget.h"

namespace engine {

bool Widget::isInteractive() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
        // Plain nodes have no enabled state, so for them only visibility counts.
        if (auto* w = dynamic_cast<const Widget*>(n); w && !w->isEnabled()) return false;
    }
    return true;
}

namespace {

bool insideContent(const Node* n, Vec2 world) {
    const Vec2 local = n->convertToNodeSpace(world);
    const Size s = n->contentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(local);
}

}  // namespace

bool Widget::hitTest(Vec2 world) const {
    if (!insideContent(this, world)) return false;
    // Starts at the parent, since the widget's own area is already tested.
    for (const Node* n = parent(); n; n = n->parent())
        if (auto* w = dynamic_cast<const Widget*>(n); w && w->clipsChildren() && !insideContent(w, world)) return false;
    return true;
}

}  // namespace engine
