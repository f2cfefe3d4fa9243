// The director runs the frame loop and the scene stack, and owns the
// services every node reaches: actions, schedules and event dispatch.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/events/event_dispatcher.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/view.h"

namespace engine {

class Scene;
class Renderer;

enum class TargetPlatform { Desktop, Android, IOS };

class Director {
public:
    static Director& instance();

    // --- the view and the screen ---
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    // The screen in pixels, as the backend reports it.
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    // The design size once set; before that, the screen in pixels.
    Size visibleSize() const;
    TargetPlatform targetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform p) { platform_ = p; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    // Screen pixels (origin top-left, y down) to world coordinates (design units, y up) and back.
    Vec2 screenToWorld(Vec2 pixels) const;
    Vec2 worldToScreen(Vec2 world) const;
    // The whole screen in world coordinates.
    Rect screenInWorld() const;

    // --- scenes (each change happens at the start of the next frame) ---
    void runWithScene(Scene* scene);
    // A fade through black over `fade` seconds; 0 switches on the next frame.
    void replaceScene(Scene* scene, float fade = 0);
    // Destroys every scene on the stack and runs this one.
    void replaceStack(Scene* scene, float fade = 0);
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const;
    const std::vector<Ptr<Scene>>& sceneStack() const { return stack_; }
    bool isInTransition() const { return bool(fade_.to); }
    // Called whenever a scene becomes the running one.
    void setSceneObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }

    // --- the frame loop ---
    // One frame: scene changes, actions, then schedules, then drawing.
    void mainLoop(double dt);
    void stopAnimation() { animating_ = false; }
    // After a restart the first frame's step is 0, so nothing jumps.
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Simulated seconds since start.
    double time() const { return time_; }
    uint64_t frames() const { return frames_; }

    // --- input, in screen pixels; dropped while a fade runs ---
    void touchBegan(int id, Vec2 pixels);
    void touchMoved(int id, Vec2 pixels);
    void touchEnded(int id, Vec2 pixels);
    void keyReleased(int code);

    // --- drawing ---
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    void drawScene();

    ActionManager& actionManager() { return *actions_; }
    Scheduler& scheduler() { return *scheduler_; }
    EventDispatcher& eventDispatcher() { return *events_; }

    // Destroys every scene and forgets all state: for tests and for shutting down.
    void reset();

private:
    Director();
    struct Change {
        enum Kind { Replace, ReplaceStack, Push, Pop } kind;
        Ptr<Scene> scene;
        float fade = 0;
    };
    struct Fade {
        Ptr<Scene> from, to;
        double duration = 0, elapsed = 0;
    };

    void applyChanges();
    void enter(Scene* scene);
    void leave(Scene* scene, bool destroy);
    void finishFade();

    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<View> view_;
    Size frame_{768, 1024};
    TargetPlatform platform_ = TargetPlatform::Desktop;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60;
    std::vector<Ptr<Scene>> stack_;
    std::vector<Change> changes_;
    Fade fade_;
    std::function<void(Scene*)> sceneObserver_;
    Renderer* renderer_ = nullptr;
    bool animating_ = true;
    bool zeroNextStep_ = false;
    bool ended_ = false;
    double time_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace engine
