#include "engine/actions/action_manager.h"

#include <algorithm>

namespace engine {

ActionManager::Target* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

Action* ActionManager::add(ActionPtr action, Node* target) {
    if (!action || !target) return nullptr;
    Target* entry = find(target);
    if (!entry) {
        if (!spare_.empty()) {
            targets_.push_back(std::move(spare_.back()));
            spare_.pop_back();
        } else {
            targets_.push_back(std::make_unique<Target>());
        }
        entry = targets_.back().get();
        entry->node = target;
        index_[target] = entry;
    }
    Action* raw = action.get();
    action->start(target);
    entry->actions.push_back({std::move(action), frame_});
    return raw;
}

void ActionManager::removeAll(Node* target) {
    Target* entry = find(target);
    if (!entry) return;
    for (auto& r : entry->actions)
        if (!r.action->isStopped()) r.action->stop();
    if (!updating_) compact();
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    if (Target* entry = find(action->target()))
        for (auto& r : entry->actions)
            if (r.action.get() == action && !action->isStopped()) action->stop();
    if (!updating_) compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    Target* entry = find(target);
    if (!entry) return;
    for (auto& r : entry->actions) {
        if (r.action->tag() == tag && !r.action->isDone()) {
            r.action->stop();
            break;
        }
    }
    if (!updating_) compact();
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    const Target* entry = find(target);
    if (!entry) return nullptr;
    for (auto& r : entry->actions)
        if (r.action->tag() == tag && !r.action->isDone()) return r.action.get();
    return nullptr;
}

int ActionManager::runningCount(const Node* target) const {
    const Target* entry = find(target);
    if (!entry) return 0;
    return int(std::count_if(entry->actions.begin(), entry->actions.end(),
                             [](const Running& r) { return !r.action->isDone(); }));
}

void ActionManager::update(double dt) {
    ++frame_;
    updating_ = true;
    // Indexes, not iterators: a step may start actions on any node.
    for (size_t i = 0; i < targets_.size(); ++i) {
        Target* entry = targets_[i].get();
        if (!entry->node || !entry->node->isRunning()) continue;
        for (size_t k = 0; k < entry->actions.size(); ++k) {
            Action* action = entry->actions[k].action.get();
            if (action->isDone() || entry->actions[k].frameAdded >= frame_) continue;
            action->advance(dt);
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    bool emptied = false;
    for (auto& t : targets_) {
        auto& list = t->actions;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Running& r) { return r.action->isDone(); }),
                   list.end());
        if (list.empty()) {
            index_.erase(t->node.get());
            releasing_.push_back(std::move(t->node));
            spare_.push_back(std::move(t));
            emptied = true;
        }
    }
    if (emptied)
        targets_.erase(std::remove(targets_.begin(), targets_.end(), nullptr), targets_.end());
    // Letting go of a node can destroy it, and its children reach back in here.
    while (!releasing_.empty()) {
        Ptr<Node> last = std::move(releasing_.back());
        releasing_.pop_back();
    }
}

}  // namespace engine
