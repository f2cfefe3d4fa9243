#include "engine/actions/action_manager.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {

// Blocks in steps of 16 bytes up to 256, cut in turn from shared chunks, so actions
// made one after another are neighbours whatever their sizes. A freed block waits on
// the list of its size for the next action of that size; chunks are kept for reuse.
// The engine makes its actions on the main thread only.
class ActionPool {
public:
    void* allocate(std::size_t size) {
        if (size > kLargest) return ::operator new(size);
        const std::size_t c = sizeClass(size);
        if (FreeBlock* block = free_[c]) {
            free_[c] = block->next;
            return block;
        }
        const std::size_t bytes = (c + 1) * kStep;
        if (left_ < bytes) {
            next_ = static_cast<std::byte*>(::operator new(kChunk));
            left_ = kChunk;
        }
        void* block = next_;
        next_ += bytes;
        left_ -= bytes;
        return block;
    }

    void release(void* p, std::size_t size) {
        if (size > kLargest) {
            ::operator delete(p, size);
            return;
        }
        const std::size_t c = sizeClass(size);
        free_[c] = new (p) FreeBlock{free_[c]};
    }

private:
    static constexpr std::size_t kStep = 16;  // the heap's own alignment
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kChunk = 64 * 1024;
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t sizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    FreeBlock* free_[kLargest / kStep] = {};
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

// Never destroyed: actions held by statics may die after it would have.
ActionPool& actionPool() {
    static ActionPool* pool = new ActionPool;
    return *pool;
}

}  // namespace

void* Action::operator new(std::size_t size) { return actionPool().allocate(size); }
void Action::operator delete(void* p, std::size_t size) { actionPool().release(p, size); }

ActionManager::Target* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &targets_[it->second];
}

const ActionManager::Target* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &targets_[it->second];
}

Action* ActionManager::add(ActionPtr action, Node* target) {
    if (!action || !target) return nullptr;
    Target* entry = find(target);
    if (!entry) {
        index_[target] = targets_.size();
        entry = &targets_.emplace_back();
        entry->node = target;
        if (!spare_.empty()) {
            entry->actions = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    Action* raw = action.get();
    action->start(target);
    entry->actions.push_back({std::move(action), frame_});
    relist(*entry);
    return raw;
}

void ActionManager::relist(Target& target) {
    const bool lone = target.actions.size() == 1;
    target.lone = lone ? target.actions.front().action.get() : nullptr;
    target.loneAdded = lone ? target.actions.front().frameAdded : 0;
    target.step = lone ? target.lone->runningStep() : nullptr;
}

void ActionManager::stop(Action* action) {
    if (!action->isStopped()) action->stop();
    finished_ = true;
}

void ActionManager::removeAll(Node* target) {
    Target* entry = find(target);
    if (!entry) return;
    for (auto& r : entry->actions) stop(r.action.get());
    compactNow(*entry);
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    Target* entry = find(action->target());
    if (!entry) return;
    for (auto& r : entry->actions)
        if (r.action.get() == action) stop(action);
    compactNow(*entry);
}

void ActionManager::removeByTag(int tag, Node* target) {
    Target* entry = find(target);
    if (!entry) return;
    for (auto& r : entry->actions) {
        if (r.action->tag() == tag && !r.action->isDone()) {
            stop(r.action.get());
            break;
        }
    }
    compactNow(*entry);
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
    constexpr size_t kAhead = 2;
    ++frame_;
    updating_ = true;
    // Indexes, not references, and read again after every step: a step may start actions
    // on any node, which can move the targets and their lists.
    for (size_t i = 0; i < targets_.size(); ++i) {
        // A frame is a walk over scattered nodes and actions: ask for the next targets' nodes
        // and the steps they will take while this one steps.
        if (i + kAhead < targets_.size()) {
            const Target& next = targets_[i + kAhead];
            __builtin_prefetch(next.node.get());
            if (next.step) __builtin_prefetch(next.step);
            else if (next.lone) __builtin_prefetch(next.lone);
        }
        const Target& t = targets_[i];
        if (!t.node || !t.node->isRunning()) continue;
        if (Action* action = t.lone) {
            if (t.loneAdded >= frame_) continue;
            // Most frames of most actions only move their running step on: step it alone,
            // without a walk down the action's tree.
            if (IntervalAction* step = t.step; step && step->staysRunning(dt)) {
                step->advance(dt);
                continue;
            }
            if (action->isDone()) continue;
            action->advance(dt);
            if (action->isDone()) finished_ = true;
            // The step may have started actions, moving the targets and changing this list.
            Target& now = targets_[i];
            if (now.lone == action) now.step = action->isDone() ? nullptr : action->runningStep();
            continue;
        }
        for (size_t k = 0; k < targets_[i].actions.size(); ++k) {
            const Running& r = targets_[i].actions[k];
            Action* action = r.action.get();
            if (action->isDone() || r.frameAdded >= frame_) continue;
            action->advance(dt);
            if (action->isDone()) finished_ = true;
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact(Target& t) {
    auto& list = t.actions;
    const auto kept = std::remove_if(list.begin(), list.end(), [](const Running& r) { return r.action->isDone(); });
    if (kept != list.end()) {
        list.erase(kept, list.end());
        relist(t);
    }
    if (list.empty() && t.node) {
        index_.erase(t.node.get());
        releasing_.push_back(std::move(t.node));
        emptied_ = true;
    }
}

void ActionManager::compactNow(Target& t) {
    // Inside a frame the lists are being walked; the frame's end compacts them.
    if (updating_) return;
    compact(t);
    releaseNodes();
}

void ActionManager::compact() {
    if (finished_) {
        finished_ = false;
        for (auto& t : targets_) compact(t);
    }
    if (emptied_) {
        emptied_ = false;
        // Keeps the order of arrival; only the targets that move need their index again.
        size_t kept = 0;
        for (size_t i = 0; i < targets_.size(); ++i) {
            Target& t = targets_[i];
            if (!t.node) {
                spare_.push_back(std::move(t.actions));
                continue;
            }
            if (kept != i) {
                index_[t.node.get()] = kept;
                targets_[kept] = std::move(t);
            }
            ++kept;
        }
        targets_.resize(kept);
    }
    releaseNodes();
}

void ActionManager::releaseNodes() {
    // Letting go of a node can destroy it, and its children reach back in here.
    while (!releasing_.empty()) {
        Ptr<Node> last = std::move(releasing_.back());
        releasing_.pop_back();
    }
}

}  // namespace engine
