/*
 * Routes touches and keys to registered listeners. A new touch walks the scene graph and is
 * offered to listeners from the topmost node down; those that accept are stored as a claim under
 * the touch id, and later moves and the end go to these claimants without another walk. Handlers
 * may remove listeners or end touches while they run, so the delivery loops work on copies and
 * check that a listener is still registered before calling it.
 */
#include "engine/events/event_dispatcher.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void EventDispatcher::addTouchListener(std::shared_ptr<TouchListener> listener, Node* node) {
    touch_.push_back({std::move(listener), node});
}

// The node pointer is not owned: removeListeners() must run before the node is destroyed, or a
// later key would call into a dead node.
void EventDispatcher::addKeyListener(std::shared_ptr<KeyListener> listener, Node* node) {
    keys_.push_back({std::move(listener), node});
}

// Claims are left alone; alive() then keeps a removed listener from hearing the rest of its touch.
void EventDispatcher::removeListeners(const Node* node) {
    std::erase_if(touch_, [node](const TouchEntry& e) { return e.node == node; });
    std::erase_if(keys_, [node](const KeyEntry& e) { return e.node == node; });
}

void EventDispatcher::removeTouchListener(const TouchListener* listener) {
    std::erase_if(touch_, [listener](const TouchEntry& e) { return e.listener.get() == listener; });
}

bool EventDispatcher::alive(const TouchListener* l) const {
    return std::any_of(touch_.begin(), touch_.end(), [l](const TouchEntry& e) { return e.listener.get() == l; });
}

// Scene graph in drawing order: children behind (negative z), the node, then the rest.
void EventDispatcher::collectOrder(Node* root) {
    order_.clear();
    struct Walk {
        std::vector<Node*>& out;
        void operator()(Node* n) const {
            const auto& kids = n->children();
            size_t i = 0;
            // Stops at the first child with a z of 0 or more, so the children must be sorted by z:
            // -1, 0, 2 puts one child before the node and two after it.
            for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) (*this)(kids[i].get());
            out.push_back(n);
            for (; i < kids.size(); ++i) (*this)(kids[i].get());
        }
    };
    if (root) Walk{order_}(root);
}

EventDispatcher::Claim* EventDispatcher::claimFor(int id) {
    for (auto& c : claims_)
        if (c.id == id) return &c;
    return nullptr;
}

void EventDispatcher::setEnabled(bool enabled) {
    if (!enabled) cancelAllTouches();
    enabled_ = enabled;
}

void EventDispatcher::touchBegan(Node* root, int id, Vec2 at) {
    if (!enabled_) return;
    // A finger cannot press twice: an earlier touch of this id whose end never
    // came (a runner that lost it) is cancelled first, so its claimants hear it end.
    if (Claim* stale = claimFor(id)) closeClaim(*stale, true);
    collectOrder(root);
    // Topmost first; listeners of one node in the order they were added.
    ordered_.clear();
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        for (auto& e : touch_)
            if (e.node == *it && e.node->isRunning()) ordered_.push_back(e.listener);
    // Local until the loop ends, so handOver() called from an onBegan does not find this touch
    // yet.
    Claim claim{id, Touch{id, at, at, at}, {}};
    for (auto& l : ordered_) {
        if (!alive(l.get()) || !l->onBegan) continue;
        if (!l->onBegan(claim.touch)) continue;
        claim.claimants.push_back(l);
        // Without swallow the next listener is asked too, so one touch can have several claimants.
        if (l->swallow) break;
    }
    if (!claim.claimants.empty()) claims_.push_back(std::move(claim));
}

EventDispatcher::Claim* EventDispatcher::follow(int id, Vec2 at) {
    if (!enabled_) return nullptr;
    Claim* claim = claimFor(id);
    if (!claim) return nullptr;
    // After a move from (10, 10) to (14, 10), previous is (10, 10); start keeps the point of the
    // press.
    claim->touch.previous = claim->touch.location;
    claim->touch.location = at;
    return claim;
}

void EventDispatcher::touchMoved(int id, Vec2 at) {
    Claim* claim = follow(id, at);
    if (!claim) return;
    const Touch touch = claim->touch;
    // A handler may end touches or drop listeners: walk a copy, kept between moves so a drag allocates nothing.
    moving_.assign(claim->claimants.begin(), claim->claimants.end());
    for (auto& l : moving_)
        if (alive(l.get()) && l->onMoved) l->onMoved(touch);
    moving_.clear();
}

void EventDispatcher::touchEnded(int id, Vec2 at) { finishTouch(id, at, false); }
void EventDispatcher::touchCancelled(int id, Vec2 at) { finishTouch(id, at, true); }

void EventDispatcher::finishTouch(int id, Vec2 at, bool cancelled) {
    if (follow(id, at)) closeClaim(*claimFor(id), cancelled);
}

// Takes what it needs out of the claim first, since `claim` refers into claims_ and the erase
// invalidates it. Erasing before the handlers run means that one which ends the same touch again
// finds no claim, so the end is not delivered twice.
void EventDispatcher::closeClaim(Claim& claim, bool cancelled) {
    const int id = claim.id;
    const Touch touch = claim.touch;
    const auto claimants = std::move(claim.claimants);
    std::erase_if(claims_, [id](const Claim& c) { return c.id == id; });
    for (auto& l : claimants) {
        if (!alive(l.get())) continue;
        auto& handler = cancelled ? l->onCancelled : l->onEnded;
        if (handler) handler(touch);
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    for (const Claim& c : claims_) ids.push_back(c.id);
    // A handler may have closed a later one already.
    for (int id : ids)
        if (Claim* claim = claimFor(id)) closeClaim(*claim, true);
}

bool EventDispatcher::handOver(int id, const TouchListener* from, std::shared_ptr<TouchListener> to) {
    Claim* claim = claimFor(id);
    if (!claim) return false;
    auto held = std::find_if(claim->claimants.begin(), claim->claimants.end(),
                             [from](const auto& l) { return l.get() == from; });
    if (held == claim->claimants.end()) return false;
    const std::shared_ptr<TouchListener> old = *held;
    // If `to` already claims the touch, `from` is just dropped, so that `to` does not hear each
    // move twice.
    if (std::find(claim->claimants.begin(), claim->claimants.end(), to) == claim->claimants.end()) *held = std::move(to);
    else claim->claimants.erase(held);
    // Copied because onCancelled may close the claim that `claim` points to.
    const Touch touch = claim->touch;
    if (old->onCancelled) old->onCancelled(touch);
    return true;
}

void EventDispatcher::keyPressed(int code) { deliverKey(code, true); }
void EventDispatcher::keyReleased(int code) { deliverKey(code, false); }

void EventDispatcher::deliverKey(int code, bool pressed) {
    if (!enabled_) return;
    // Keys go out in the order the listeners were added, not in scene order, and there is no
    // swallowing.
    const auto entries = keys_;
    for (auto& e : entries) {
        // A handler may remove other listeners (and their nodes) as it runs.
        const bool stillThere = std::any_of(keys_.begin(), keys_.end(),
                                            [&](const KeyEntry& k) { return k.listener == e.listener; });
        // The registration check comes first: a removed entry's node may already be destroyed.
        if (!stillThere || !e.node->isRunning()) continue;
        auto& handler = pressed ? e.listener->onPressed : e.listener->onReleased;
        if (handler) handler(code);
    }
}

}  // namespace engine
