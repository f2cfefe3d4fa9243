// Widgets are nodes that answer touches themselves. A disabled widget, or
// one inside a disabled widget, is inert.
#pragma once
#include "engine/node.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Enabled and visible, and so is every widget and node above it.
    bool isInteractive() const;
    // Whether a world point lies on this widget and inside every clipping widget above it.
    bool hitTest(Vec2 world) const;
    // Where a widget lets its children be seen; a point outside cannot reach them.
    virtual bool clipsChildren() const { return false; }

private:
    bool enabled_ = true;
};

}  // namespace engine
