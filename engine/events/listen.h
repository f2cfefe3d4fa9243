// The listeners every screen registers: a swallowing one-by-one touch
// listener that hands the touch over in the node's own space, and a
// key-release listener. Both go with the node.
#pragma once
#include <functional>
#include <memory>

#include "engine/director.h"
#include "engine/node.h"

namespace engine {

inline std::shared_ptr<TouchListener> listenForTouches(Node* node, std::function<bool(Vec2 local)> began) {
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [node, began = std::move(began)](const Touch& t) {
        return began(node->convertToNodeSpace(t.location));
    };
    Director::instance().eventDispatcher().addTouchListener(listener, node);
    return listener;
}

inline void listenForKeyReleases(Node* node, std::function<void(int code)> released) {
    auto listener = std::make_shared<KeyListener>();
    listener->onReleased = std::move(released);
    Director::instance().eventDispatcher().addKeyListener(listener, node);
}

}  // namespace engine
