// The scene stack, fades, the frame loop and the screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "test_support.h"

namespace {

using namespace engine;

// Drives the director frame by frame in a headless runtime and checks which scene runs, what it
// draws and what stays alive. Scene changes are requests: replacing, pushing and popping take
// effect in the next step, so the tests step before they look. A step is a sixtieth of a second,
// which turns durations into frame counts, such as 60 for a one second fade. Live node counts and
// shared_ptr use counts show whether a destroyed scene left something behind, so tests that count
// nodes first let go of their own Ptr. The Screen tests start their own runtime to choose the
// frame size.
class Scenes : public enginetest::EngineTest {
protected:
    // A node in `owner` that counts its touches and key releases.
    Node* listeningNode(Scene* owner, int& touches, int& keys) {
        // The owner's child list keeps the node alive once this local Ptr is gone, so the returned
        // raw pointer is good only while the node stays in that scene.
        Ptr<Node> n = Node::create();
        owner->addChild(n.get());
        auto touch = std::make_shared<TouchListener>();
        // The counters are captured by reference, so they must outlive the listeners' last event.
        // Returning true claims the touch.
        touch->onBegan = [&touches](const Touch&) {
            ++touches;
            return true;
        };
        director().eventDispatcher().addTouchListener(touch, n.get());
        auto key = std::make_shared<KeyListener>();
        // The comparison adds 1 for the back key and 0 for other keys.
        key->onReleased = [&keys](int code) { keys += code == kKeyBack; };
        director().eventDispatcher().addKeyListener(key, n.get());
        return n.get();
    }
};

TEST_F(Scenes, RunWithSceneStartsItOnTheNextFrame) {
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    Ptr<Scene> next = Scene::create();
    // The request alone changes nothing, as the check before the step shows. A handler can
    // therefore ask for a new scene while the current one is still at work.
    director().replaceScene(next.get());
    EXPECT_EQ(director().runningScene(), scene);
    runtime.step();
    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
    // The new scene takes the place of the old one instead of going on top, so the stack stays one
    // deep.
    EXPECT_EQ(director().sceneStack().size(), 1u);
}

TEST_F(Scenes, ReplaceDestroysTheOldScenesNodesActionsSchedulesAndListeners) {
    // A leak detector: every lambda below holds a copy of the token, so its use count falls back
    // to 1 only when the action, the scheduled call and the listener of all three nodes are
    // destroyed.
    auto token = std::make_shared<int>(0);
    const long before = Node::liveCount();
    for (int i = 0; i < 3; ++i) {
        Node* n = add(Node::create());
        // The action repeats forever and the scheduled call is ten seconds away. Neither can
        // finish by itself in this test, so only the scene's destruction can release them.
        n->runAction(repeatForever(sequence(delayTime(1), callback([token] {}))));
        n->scheduleOnce([token](float) {}, 10, "later");
        auto listener = std::make_shared<TouchListener>();
        listener->onBegan = [token](const Touch&) { return true; };
        director().eventDispatcher().addTouchListener(listener, n);
    }
    EXPECT_EQ(Node::liveCount(), before + 3);
    switchToNewScene();
    // The old scene and its three nodes are gone; the new scene is one node.
    EXPECT_EQ(Node::liveCount(), before - 1 + 1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Scenes, ReplaceStackDestroysEveryScene) {
    // The count already includes the fixture's scene. The listening node, the pushed scene and its
    // child make it before + 3.
    const long before = Node::liveCount();
    int touches = 0, keys = 0;
    listeningNode(scene, touches, keys);
    Ptr<Scene> pushed = Scene::create("pushed");
    pushed->addChild(Node::create().get());
    director().pushScene(pushed.get());
    // Drops the test's own reference, so that the director's stack alone keeps the scene alive.
    // Otherwise the live count could not fall after replaceStack.
    pushed = nullptr;
    runtime.step();
    EXPECT_EQ(director().sceneStack().size(), 2u);
    EXPECT_EQ(Node::liveCount(), before + 3);
    Ptr<Scene> fresh = Scene::create("fresh");
    director().replaceStack(fresh.get());
    fresh = nullptr;
    runtime.step();
    EXPECT_EQ(director().sceneStack().size(), 1u);
    EXPECT_EQ(director().runningScene()->name(), "fresh");
    // Four nodes go, two scenes with one child each, and the fresh scene adds one: before + 3 - 4
    // + 1.
    EXPECT_EQ(Node::liveCount(), before);
    runtime.keyRelease(kKeyBack);
    // The key listener was bound to a node of the destroyed bottom scene, so the release must not
    // reach it.
    EXPECT_EQ(keys, 0);
}

TEST_F(Scenes, SceneUnderAPushedSceneFreezesAndResumesWithItsRemainingTime) {
    Node* n = add(Node::create());
    // One second is 60 frames, so the node moves one unit a frame and its x position tells how
    // many frames it has lived through.
    n->runAction(moveBy(1.0, {60, 0}));
    uint64_t firedAfter = 0;
    // The director's frame count goes on while the scene is frozen, so the difference measures
    // real frames and not the scene's own time.
    const uint64_t start = director().frames();
    n->scheduleOnce([&](float) { firedAfter = director().frames() - start; }, 1.0f, "later");
    runtime.step(30);
    Ptr<Scene> popup = Scene::create("popup");
    director().pushScene(popup.get());
    // The push is carried out before the scene is updated in the first of these frames, so x stays
    // at 30 and does not reach 31.
    runtime.step(100);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_NEAR(n->position().x, 30, 1e-4);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
    EXPECT_EQ(firedAfter, 0u);
    director().popScene();
    // The pop is also carried out before the update, so this same frame already moves the node by
    // one unit.
    runtime.step(1);
    EXPECT_NEAR(n->position().x, 31, 1e-4);
    runtime.step(29);
    // An exact comparison, as a finished move must end on its target without rounding left over
    // from the pause.
    EXPECT_EQ(n->position().x, 60);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
    // 30 frames before the push, 100 frozen (the push takes the first of them), 30 after the pop.
    EXPECT_EQ(firedAfter, 30u + 100u + 30u);
}

// Both scenes have a listener for the same events, and only the running scene's may hear them. The
// counts below stay at 0 while the popup is up, and after the pop the roles turn round: keysAbove
// keeps its 1.
TEST_F(Scenes, ListenersUnderAPushedSceneWait) {
    int touchesBelow = 0, keysBelow = 0, touchesAbove = 0, keysAbove = 0;
    listeningNode(scene, touchesBelow, keysBelow);
    Ptr<Scene> popup = Scene::create("popup");
    listeningNode(popup.get(), touchesAbove, keysAbove);
    director().pushScene(popup.get());
    runtime.step();
    down({10, 10});
    up({10, 10});
    runtime.keyRelease(kKeyBack);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(keysBelow, 0);
    EXPECT_EQ(touchesAbove, 1);
    EXPECT_EQ(keysAbove, 1);
    director().popScene();
    runtime.step();
    down({10, 10}, 1);
    runtime.keyRelease(kKeyBack);
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(keysBelow, 1);
    EXPECT_EQ(keysAbove, 1);
}

// replaceScene swaps the top entry only. With the popup over the scene the stack is [scene,
// popup], then [scene, other], so a pop still finds the first scene underneath.
TEST_F(Scenes, ReplaceOverAPushedSceneReplacesOnlyTheTop) {
    Ptr<Scene> popup = Scene::create("popup");
    Ptr<Scene> other = Scene::create("other");
    director().pushScene(popup.get());
    runtime.step();
    director().replaceScene(other.get());
    runtime.step();
    EXPECT_FALSE(popup->isRunning());
    EXPECT_EQ(director().sceneStack().size(), 2u);
    EXPECT_EQ(director().runningScene(), other.get());
    director().popScene();
    runtime.step();
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
}

TEST_F(Scenes, PopDestroysThePoppedScene) {
    const long before = Node::liveCount();
    Ptr<Scene> popup = Scene::create("popup");
    director().pushScene(popup.get());
    // Without this the test would hold the popup itself and the live count would stay one too high
    // after the pop.
    popup = nullptr;
    runtime.step();
    EXPECT_EQ(Node::liveCount(), before + 1);
    director().popScene();
    runtime.step();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_EQ(director().runningScene(), scene);
    // Popping the last scene leaves it running.
    director().popScene();
    runtime.step();
    EXPECT_EQ(director().runningScene(), scene);
}

TEST_F(Scenes, FadeRunsForItsDurationAndBlocksTouches) {
    int oldTouches = 0, newTouches = 0, keys = 0;
    listeningNode(scene, oldTouches, keys);
    Ptr<Scene> next = Scene::create("next");
    listeningNode(next.get(), newTouches, keys);
    // The fade lasts 60 frames. The step that starts it counts as the first, 58 more make 59 and
    // leave it running, and one more ends it.
    director().replaceScene(next.get(), 1.0f);
    runtime.step();
    EXPECT_TRUE(director().isInTransition());
    // The new scene counts as running from the first frame of the fade, even though the picture
    // still shows the old one.
    EXPECT_EQ(director().runningScene(), next.get());
    down({5, 5});
    up({5, 5});
    // The sum covers both scenes: during a fade neither the leaving nor the arriving scene may be
    // touched.
    EXPECT_EQ(oldTouches + newTouches, 0);
    runtime.step(58);
    EXPECT_TRUE(director().isInTransition());
    runtime.step(1);
    EXPECT_FALSE(director().isInTransition());
    down({5, 5});
    EXPECT_EQ(newTouches, 1);
    EXPECT_EQ(oldTouches, 0);
}

TEST_F(Scenes, ChangesAskedForDuringAFadeWaitForItsEnd) {
    Ptr<Scene> second = Scene::create("second");
    Ptr<Scene> third = Scene::create("third");
    // Half a second is 30 frames. After 1 + 10 frames the second scene is still fading in and the
    // third must wait. After 36 the fade is over and the waiting change has been made.
    director().replaceScene(second.get(), 0.5f);
    runtime.step();
    director().replaceScene(third.get());
    runtime.step(10);
    EXPECT_EQ(director().runningScene(), second.get());
    runtime.step(25);
    EXPECT_EQ(director().runningScene(), third.get());
    EXPECT_EQ(director().sceneStack().size(), 1u);
}

TEST_F(Scenes, ObserverHearsEachSceneThatStartsRunning) {
    std::vector<std::string> names;
    // Set after the fixture's scene has started, so that scene is not in the list. "next" comes
    // twice because a scene that runs again after a pop is reported again.
    director().setSceneObserver([&](Scene* s) { names.push_back(s->name()); });
    switchToNewScene();
    Ptr<Scene> popup = Scene::create("popup");
    director().pushScene(popup.get());
    runtime.step();
    director().popScene();
    runtime.step();
    EXPECT_EQ(names, (std::vector<std::string>{"next", "popup", "next"}));
}

TEST(DirectorReset, ForgetsTheSceneObserver) {
    std::vector<std::string> names;
    {
        // The observer is set on the director that both runtimes reach through instance(). If it
        // survived the first runtime, starting a scene in the second would add a name.
        HeadlessRuntime first;
        Director::instance().setSceneObserver([&](Scene* s) { names.push_back(s->name()); });
    }
    HeadlessRuntime second;
    Ptr<Scene> s = Scene::create("after reset");
    Director::instance().runWithScene(s.get());
    second.step();
    EXPECT_TRUE(names.empty());
}

TEST_F(Scenes, RestartedLoopTakesAZeroFirstStep) {
    Node* n = add(Node::create());
    n->runAction(moveBy(1.0, {60, 0}));
    std::vector<float> steps;
    // An interval of 0 runs the callback every frame, so the list holds one dt per frame the scene
    // was updated in.
    n->schedule([&](float dt) { steps.push_back(dt); }, 0, "frame");
    runtime.step(10);
    director().stopAnimation();
    // The runtime goes on stepping, but a stopped loop updates nothing: x stays at 10 and no dt is
    // recorded.
    runtime.step(5);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_NEAR(n->position().x, 10, 1e-4);
    const double time = director().time();
    director().startAnimation();
    // The first frame after a restart has a dt of 0, so the time spent stopped is not made up in
    // one jump. Callbacks do run in it, which makes 10 + 1 entries with 0 as the last.
    runtime.step();
    EXPECT_EQ(director().time(), time);
    EXPECT_NEAR(n->position().x, 10, 1e-4);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.back(), 0.0f);
    runtime.step();
    EXPECT_NEAR(n->position().x, 11, 1e-4);
    // Starting a loop that never stopped changes nothing.
    director().startAnimation();
    runtime.step();
    EXPECT_NEAR(n->position().x, 12, 1e-4);
}

TEST_F(Scenes, EndStopsTheLoop) {
    // Taken before end(), since no further frame may be counted once the loop has ended.
    const uint64_t frames = director().frames();
    director().end();
    runtime.step(10);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().frames(), frames);
}

TEST(Screen, DesignResolutionWithExactFitScalesEachAxis) {
    HeadlessRuntime runtime({1080, 1920}, TargetPlatform::Android);
    auto& director = Director::instance();
    EXPECT_EQ(director.targetPlatform(), TargetPlatform::Android);
    EXPECT_EQ(director.frameSize(), (Size{1080, 1920}));
    // Without a view the visible size is simply the frame size. It becomes the design size once a
    // view with one is set.
    EXPECT_EQ(director.visibleSize(), (Size{1080, 1920}));
    auto view = View::create("game");
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    director.setView(std::move(view));
    EXPECT_EQ(director.visibleSize(), (Size{768, 1024}));
    // ExactFit fills the frame by scaling the axes apart: 1080 / 768 = 1.40625 across and 1920 /
    // 1024 = 1.875 up, so the shape of the picture is not kept.
    EXPECT_FLOAT_EQ(director.view()->scaleX(), 1080.0f / 768);
    EXPECT_FLOAT_EQ(director.view()->scaleY(), 1920.0f / 1024);
    EXPECT_EQ(director.view()->frameSize(), (Size{1080, 1920}));
    // Screen pixels run down from the top; the world runs up from the bottom.
    const Vec2 topRight = director.screenToWorld({1080, 0});
    EXPECT_FLOAT_EQ(topRight.x, 768);
    EXPECT_FLOAT_EQ(topRight.y, 1024);
    // 384 * 1.40625 = 540, and 512 * 1.875 = 960. The middle is equally far from top and bottom,
    // so it is the corner above that shows the flip of y.
    const Vec2 centre = director.worldToScreen({384, 512});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
}

TEST(Screen, TouchesArriveInDesignUnits) {
    HeadlessRuntime runtime({1080, 1920});
    auto view = View::create("game");
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    Director::instance().setView(std::move(view));
    Ptr<Scene> s = Scene::create();
    Ptr<Node> n = Node::create();
    s->addChild(n.get());
    Vec2 seen;
    auto listener = std::make_shared<TouchListener>();
    listener->onBegan = [&](const Touch& t) {
        seen = t.location;
        return true;
    };
    Director::instance().eventDispatcher().addTouchListener(listener, n.get());
    Director::instance().runWithScene(s.get());
    runtime.step();
    // 270 / 1.40625 = 192 from the left. 1440 / 1.875 = 768 from the top, which is 1024 - 768 =
    // 256 from the bottom.
    runtime.touchDown({270, 1440});
    EXPECT_FLOAT_EQ(seen.x, 192);
    EXPECT_FLOAT_EQ(seen.y, 256);
}

// The constructor body can use assets because members are built before it runs. Both images must
// exist before a test creates sprites from them.
class SceneDrawing : public enginetest::DrawingTest {
protected:
    SceneDrawing() {
        assets.addPng("below.png", 4, 4);
        assets.addPng("above.png", 4, 4);
    }
    enginetest::AssetRoot assets;
};

TEST_F(SceneDrawing, SceneUnderAPushedSceneIsNotDrawn) {
    add(Sprite::create("below.png"));
    runtime.step();
    // The recording holds only the latest frame, so these lists don't grow from step to step.
    EXPECT_EQ(drawn.images(), std::vector<std::string>{"below.png"});
    Ptr<Scene> popup = Scene::create("popup");
    popup->addChild(Sprite::create("above.png").get());
    director().pushScene(popup.get());
    runtime.step();
    EXPECT_EQ(drawn.images(), std::vector<std::string>{"above.png"});
    director().popScene();
    runtime.step();
    EXPECT_EQ(drawn.images(), std::vector<std::string>{"below.png"});
}

// Old scene and new scene share the 60 frames of the fade. Frame 10 lies in the first half and
// shows the old one, frame 50 in the second half and shows the new one, and by frame 70 the fade
// is over.
TEST_F(SceneDrawing, FadeShowsTheOldSceneThenTheNewThroughBlack) {
    add(Sprite::create("below.png"));
    Ptr<Scene> next = Scene::create("next");
    next->addChild(Sprite::create("above.png").get());
    director().replaceScene(next.get(), 1.0f);
    runtime.step(10);
    EXPECT_EQ(drawn.images(), std::vector<std::string>{"below.png"});
    // The sprite and the veil. The veil comes last in the list because it must cover the scene.
    ASSERT_EQ(drawn.quads.size(), 2u);
    EXPECT_GT(drawn.quads.back().corners[0].color.a, 0);  // the black veil
    runtime.step(40);
    EXPECT_EQ(drawn.images(), std::vector<std::string>{"above.png"});
    runtime.step(20);
    // Only the sprite is left: the veil is not drawn at all after the fade, not even as a clear
    // quad.
    EXPECT_EQ(drawn.quads.size(), 1u);
}

}  // namespace
