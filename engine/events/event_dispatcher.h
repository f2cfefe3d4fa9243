// Delivers touches and key releases to listeners in the order of the scene
// graph: the node drawn on top hears first, so a button hears a touch before
// the layer it sits on.
#pragma once
#include <memory>
#include <vector>

#include "engine/events/listeners.h"

namespace engine {

class EventDispatcher {
public:
    void addTouchListener(std::shared_ptr<TouchListener> listener, Node* node);
    void addKeyListener(std::shared_ptr<KeyListener> listener, Node* node);
    void removeListeners(const Node* node);
    void removeTouchListener(const TouchListener* listener);

    // Global switch: events arriving while it is off are dropped, and switching
    // it off cancels the touches in progress, whose ends would be dropped too.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Points in world (design) coordinates. `root` is the running scene.
    void touchBegan(Node* root, int id, Vec2 at);
    void touchMoved(int id, Vec2 at);
    void touchEnded(int id, Vec2 at);
    void touchCancelled(int id, Vec2 at);
    void keyPressed(int code);
    void keyReleased(int code);
    // Cancels the touches in progress (scene switches): their claimants hear onCancelled.
    void cancelAllTouches();
    // Touch `id` passes from the claimant `from` to `to`, which hears its moves
    // and end from now on; `from` hears it cancelled. False when `from` does not hold it.
    bool handOver(int id, const TouchListener* from, std::shared_ptr<TouchListener> to);

private:
    struct TouchEntry {
        std::shared_ptr<TouchListener> listener;
        Node* node;
    };
    struct KeyEntry {
        std::shared_ptr<KeyListener> listener;
        Node* node;
    };
    struct Claim {
        int id;
        Touch touch;
        std::vector<std::shared_ptr<TouchListener>> claimants;
    };

    void collectOrder(Node* root);
    Claim* claimFor(int id);
    // The claim of a touch in progress, moved to `at`; null when dispatch is off or nobody claimed it.
    Claim* follow(int id, Vec2 at);
    void finishTouch(int id, Vec2 at, bool cancelled);
    // Forgets the claim, then tells its claimants that the touch ended or was cancelled.
    void closeClaim(Claim& claim, bool cancelled);
    void deliverKey(int code, bool pressed);
    bool alive(const TouchListener* l) const;

    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    std::vector<Claim> claims_;
    std::vector<Node*> order_;
    std::vector<std::shared_ptr<TouchListener>> ordered_;
    std::vector<std::shared_ptr<TouchListener>> moving_;
    bool enabled_ = true;
};

}  // namespace engine
