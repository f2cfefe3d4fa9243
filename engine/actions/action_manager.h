// Runs every node's actions once a frame. A node's actions step only while
// the node is running (in the scene on top), so a scene under a pushed one
// freezes and later resumes with its remaining time.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* add(ActionPtr action, Node* target);
    void removeAll(Node* target);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    Action* byTag(int tag, const Node* target) const;
    int runningCount(const Node* target) const;
    // Steps every action started before this frame began.
    void update(double dt);
    // Drops finished and stopped actions now, releasing their nodes.
    void purge() {
        finished_ = true;
        compact();
    }

private:
    struct Running {
        ActionPtr action;
        uint64_t frameAdded = 0;
    };
    struct Target {
        Ptr<Node> node;  // held while it has actions, so a step may remove it from its parent
        // The list's action while it is the only one, the commonest case: a frame then steps
        // it from here without reading the list, and looks ahead at it without a detour.
        Action* lone = nullptr;
        uint64_t loneAdded = 0;
        // The lone action's running step (Action::runningStep), noted after every frame
        // in which the action did more than step it.
        IntervalAction* step = nullptr;
        std::vector<Running> actions;
    };

    // Valid until the next target is added.
    Target* find(const Node* target);
    const Target* find(const Node* target) const;
    void stop(Action* action);
    // Notes the lone action after the list changed.
    static void relist(Target& target);
    // Drops one target's finished actions; an emptied target lets go of its node (now)
    // and of its place in the list (at the next sweep).
    void compact(Target& target);
    // Stopping outside a frame: the node goes at once, without a walk over every target,
    // so a scene of N busy nodes is cleaned up in O(N).
    void compactNow(Target& target);
    // Drops every finished action and sweeps emptied targets; nothing to do in a steady frame.
    void compact();
    void releaseNodes();

    // By value and in order of arrival, so a frame walks them as one array; the index
    // maps a node to its place. Emptied lists keep their buffers for the next target.
    std::vector<Target> targets_;
    std::unordered_map<const Node*, size_t> index_;
    std::vector<std::vector<Running>> spare_;
    std::vector<Ptr<Node>> releasing_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool finished_ = false;  // some list holds a finished or stopped action
    bool emptied_ = false;   // some target has lost its node and waits for the sweep
};

}  // namespace engine
