// Touch and key listeners. A listener is bound to a node: it hears events
// only while that node runs, and goes when the node is cleaned up.
#pragma once
#include <functional>

#include "engine/math.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // world (design) coordinates
    Vec2 previous;
    Vec2 start;
};

// One-by-one: the listener that claims a touch when it begins gets its moves
// and its end; a swallowing claimant hides the touch from those behind it.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
};

// The device back key arrives as a release of this code.
constexpr int kKeyBack = 6;

struct KeyListener {
    std::function<void(int code)> onPressed;
    std::function<void(int code)> onReleased;
};

}  // namespace engine
