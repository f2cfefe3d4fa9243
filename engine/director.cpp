/*
 * Runs the game frame by frame: mainLoop applies queued scene changes, moves a fade on, updates
 * actions, then schedules, and draws. Scene calls only queue a change, so no scene is swapped out
 * in the middle of the update that asked for it. While a fade runs, the incoming scene sits in
 * fade_ and the outgoing one stays on the stack; until finishFade trades them, further changes
 * wait and touch and key input is dropped.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/texture_cache.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes that outlive static teardown (the toolkit object) still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : actions_(std::make_unique<ActionManager>()),
      scheduler_(std::make_unique<Scheduler>()),
      events_(std::make_unique<EventDispatcher>()) {}

Size Director::visibleSize() const { return view_ ? view_->designResolutionSize() : frame_; }

// Dividing undoes the view's scale, and subtracting from the frame height turns y upward: on a 768
// by 1024 screen at scale 2, pixel (100, 24) is world (50, 500). Without a view the scale is 1.
Vec2 Director::screenToWorld(Vec2 px) const {
    const float sx = view_ ? view_->scaleX() : 1.0f, sy = view_ ? view_->scaleY() : 1.0f;
    return {px.x / sx, (frame_.height - px.y) / sy};
}

Rect Director::screenInWorld() const {
    const Vec2 low = screenToWorld({0, frame_.height}), high = screenToWorld({frame_.width, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 Director::worldToScreen(Vec2 world) const {
    const float sx = view_ ? view_->scaleX() : 1.0f, sy = view_ ? view_->scaleY() : 1.0f;
    return {world.x * sx, frame_.height - world.y * sy};
}

// During a fade the incoming scene counts as running, though it is not on the stack yet. Null when
// there is no scene at all.
Scene* Director::runningScene() const {
    if (fade_.to) return fade_.to.get();
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::runWithScene(Scene* scene) { replaceScene(scene, 0); }

void Director::replaceScene(Scene* scene, float fade) { changes_.push_back({Change::Replace, scene, fade}); }
void Director::replaceStack(Scene* scene, float fade) { changes_.push_back({Change::ReplaceStack, scene, fade}); }
void Director::pushScene(Scene* scene) { changes_.push_back({Change::Push, scene, 0}); }
void Director::popScene() { changes_.push_back({Change::Pop, nullptr, 0}); }

// The observer hears of a fade's incoming scene as the fade starts; finishFade does not call it
// again.
void Director::enter(Scene* scene) {
    scene->onEnter();
    if (sceneObserver_) sceneObserver_(scene);
}

// A scene covered by a push has already been through onExit, so the running check spares it a
// second one when it is destroyed.
void Director::leave(Scene* scene, bool destroy) {
    if (scene->isRunning()) scene->onExit();
    if (destroy) scene->cleanup();
}

void Director::applyChanges() {
    if (changes_.empty() || fade_.to) return;
    // The queue is emptied before the walk, so a change asked for by a scene's onEnter or onExit
    // below waits for a later frame instead of growing the list being walked.
    std::vector<Change> pending;
    pending.swap(changes_);
    for (size_t i = 0; i < pending.size(); ++i) {
        Change& c = pending[i];
        if (c.kind == Change::Pop) {
            // The last scene is never popped: the request is ignored.
            if (stack_.size() < 2) continue;
            Ptr<Scene> top = stack_.back();
            stack_.pop_back();
            leave(top.get(), true);
            enter(stack_.back().get());
            continue;
        }
        if (!c.scene) continue;
        if (c.kind == Change::Push) {
            if (!stack_.empty()) leave(stack_.back().get(), false);
            stack_.push_back(c.scene);
            enter(c.scene.get());
            continue;
        }
        // Replace the top, or the whole stack.
        if (c.kind == Change::ReplaceStack) {
            // Destroys from the bottom up and stops at the top scene, which is still needed to
            // fade out or be replaced below.
            while (stack_.size() > 1) {
                Ptr<Scene> under = stack_.front();
                stack_.erase(stack_.begin());
                leave(under.get(), true);
            }
        }
        if (c.fade > 0 && !stack_.empty()) {
            // Both scenes run while the screen fades through black; touches wait.
            fade_ = {stack_.back(), c.scene, c.fade, 0};
            // The ends of these touches would be dropped during the fade, so their claimants must
            // hear a cancel now.
            events_->cancelAllTouches();
            enter(c.scene.get());
            // Later changes wait for the fade to end.
            changes_.insert(changes_.begin(), pending.begin() + long(i) + 1, pending.end());
            return;
        }
        // The touches in progress are cancelled while their scene still hears them.
        events_->cancelAllTouches();
        if (!stack_.empty()) {
            // This pointer keeps the scene alive through leave once the stack has let go of it.
            Ptr<Scene> old = stack_.back();
            stack_.pop_back();
            leave(old.get(), true);
        }
        stack_.push_back(c.scene);
        enter(c.scene.get());
    }
    TextureCache::shared().releaseUnused();
}

void Director::finishFade() {
    Ptr<Scene> from = std::move(fade_.from);
    Ptr<Scene> to = std::move(fade_.to);
    fade_ = {};
    auto it = std::find(stack_.begin(), stack_.end(), from);
    if (it != stack_.end()) {
        *it = to;
        leave(from.get(), true);
    } else {
        stack_.push_back(to);
    }
    // Gives up this function's hold on the old scene first, so that textures only it kept in use
    // can be released now.
    from = nullptr;
    TextureCache::shared().releaseUnused();
}

void Director::startAnimation() {
    if (!animating_) zeroNextStep_ = true;
    animating_ = true;
}

void Director::mainLoop(double dt) {
    if (zeroNextStep_) {
        dt = 0;
        zeroNextStep_ = false;
    }
    applyChanges();
    if (fade_.to) {
        fade_.elapsed += dt;
        // The epsilon ends the fade on this frame even when rounding leaves the summed steps just
        // short of the duration.
        if (fade_.elapsed >= fade_.duration - kTimeEpsilon) finishFade();
    }
    time_ += dt;
    ++frames_;
    scheduler_->beginFrame();
    actions_->update(dt);
    scheduler_->update(dt);
    drawScene();
}

void Director::touchBegan(int id, Vec2 px) {
    if (fade_.to) return;
    events_->touchBegan(runningScene(), id, screenToWorld(px));
}

void Director::touchMoved(int id, Vec2 px) {
    if (fade_.to) return;
    events_->touchMoved(id, screenToWorld(px));
}

void Director::touchEnded(int id, Vec2 px) {
    if (fade_.to) return;
    events_->touchEnded(id, screenToWorld(px));
}

void Director::keyReleased(int code) {
    if (fade_.to) return;
    events_->keyReleased(code);
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    TextureCache::shared().setRenderer(renderer);
}

void Director::drawScene() {
    if (!renderer_ || !renderer_->draws()) return;
    renderer_->beginFrame(int(frame_.width), int(frame_.height));
    // World (design units, y up) to screen pixels (y down).
    const float sx = view_ ? view_->scaleX() : 1.0f, sy = view_ ? view_->scaleY() : 1.0f;
    const Mat3 toScreen{{sx, 0, 0, 0, -sy, frame_.height, 0, 0, 1}};
    // Same eye distance as a 60° field of view over the design height.
    RenderContext ctx(*renderer_, visibleSize().height / 1.1547f);
    Scene* shown = stack_.empty() ? nullptr : stack_.back().get();
    uint8_t black = 0;
    if (fade_.to) {
        // Black rises to full at the half, where the scenes change over, then falls: in a 2 second
        // fade, 0.5 s and 1.5 s both give k = 0.5 and an alpha of 127.
        const double half = fade_.duration / 2, t = fade_.elapsed;
        const bool second = t >= half;
        shown = second ? fade_.to.get() : fade_.from.get();
        const double k = second ? 1 - (t - half) / half : t / half;
        black = uint8_t(std::clamp(k, 0.0, 1.0) * 255);
    }
    // The scene beneath is drawn first so that the top one covers it.
    if (shown && shown->showsSceneBeneath() && !fade_.to && stack_.size() >= 2)
        stack_[stack_.size() - 2]->visit(ctx, toScreen);
    if (shown) shown->visit(ctx, toScreen);
    if (black) {
        const Vec2 corners[4] = {{0, 0}, {frame_.width, 0}, {frame_.width, frame_.height}, {0, frame_.height}};
        const Vec2 uvs[4] = {};
        ctx.drawQuad(nullptr, Mat3::identity(), corners, uvs, {0, 0, 0, black});
    }
    renderer_->endFrame();
}

void Director::reset() {
    changes_.clear();
    if (fade_.to) {
        leave(fade_.to.get(), true);
        leave(fade_.from.get(), true);
    }
    fade_ = {};
    while (!stack_.empty()) {
        Ptr<Scene> top = stack_.back();
        stack_.pop_back();
        leave(top.get(), true);
    }
    // Let go of every node still held for its stopped actions.
    actions_->purge();
    events_->cancelAllTouches();
    events_->setEnabled(true);
    // The observer may reach into whoever set it, which need not outlive a reset.
    sceneObserver_ = nullptr;
    view_.reset();
    // The frame size, the renderer and the animation interval keep their values through a reset.
    animating_ = true;
    zeroNextStep_ = false;
    ended_ = false;
    time_ = 0;
    frames_ = 0;
    platform_ = TargetPlatform::Desktop;
    TextureCache::shared().releaseUnused();
}

}  // namespace engine
