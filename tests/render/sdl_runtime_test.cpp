// The window runtime on SDL's offscreen video driver: input events become
// touches and the back key, focus and minimising drive the life cycle, and
// the window's points map onto the emulated screen.
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/listeners.h"
#include "engine/platform/sdl/sdl_runtime.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// Feeds made-up SDL events to a runtime opened without a real display and checks what reaches the
// game. The fixture's helpers only queue events; pollEvents() then handles them, and touches land
// in seen_, key codes in keys_ and life cycle calls in these counters. Counting lets a test tell
// one call from two. An input test thus queues, polls and only then compares.
struct Hooks : Application {
    int launched = 0, background = 0, foreground = 0;
    bool applicationDidFinishLaunching() override { return ++launched; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // These must be set before open(), because SDL chooses its drivers when it starts up.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL's own software drawing: no GL driver is loaded (they keep memory the leak checker reports).
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        SdlRuntime::Settings settings;
        settings.screen = {160, 240};
        SdlRuntime::OpenError why;
        std::string detail;
        rt_ = SdlRuntime::open(settings, why, detail);
        ASSERT_TRUE(rt_) << detail;
        // At the screen's own size a window pixel is a screen pixel, which the mouse tests count
        // on.
        SDL_SetWindowSize(rt_->window(), 160, 240);
        rt_->launch(hooks_);
        scene_ = Scene::create("Input");
        auto touches = std::make_shared<TouchListener>();
        touches->onBegan = [this](const Touch& t) {
            seen_.push_back({'b', t.id, t.location});
            return true;
        };
        touches->onMoved = [this](const Touch& t) { seen_.push_back({'m', t.id, t.location}); };
        touches->onEnded = [this](const Touch& t) { seen_.push_back({'e', t.id, t.location}); };
        Director::instance().eventDispatcher().addTouchListener(touches, scene_.get());
        auto keys = std::make_shared<KeyListener>();
        keys->onReleased = [this](int code) { keys_.push_back(code); };
        Director::instance().eventDispatcher().addKeyListener(keys, scene_.get());
        Director::instance().runWithScene(scene_.get());
        rt_->step();
    }
    void TearDown() override {
        scene_ = nullptr;
        rt_.reset();
        // The environment belongs to the whole process, so anything left set would carry over into
        // the next test.
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
            unsetenv(name);
    }
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of the event union, so each type must be
        // filled in through its own.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
            // Each motion made here claims the left button is held, even before a press, so the
            // runtime has to track the press itself to pass.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        push(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = code;
        push(e);
    }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }

    // One touch call: 'b' for began, 'm' for moved or 'e' for ended, with its place in world
    // coordinates.
    struct Seen {
        char what;
        int id;
        Vec2 at;
    };
    Hooks hooks_;
    std::unique_ptr<SdlRuntime> rt_;
    Ptr<Scene> scene_;
    std::vector<Seen> seen_;
    std::vector<int> keys_;
};

TEST_F(Window, TheLeftButtonIsOneTouch) {
    mouse(SDL_MOUSEMOTION, 5, 5);  // not held: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 10, 40);
    mouse(SDL_MOUSEMOTION, 20, 60);
    mouse(SDL_MOUSEBUTTONUP, 30, 80);
    mouse(SDL_MOUSEMOTION, 40, 90);
    ASSERT_TRUE(rt_->pollEvents());
    // Five events make three touches; the motions before the press and after the release are
    // dropped.
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].what, 'b');
    EXPECT_EQ(seen_[1].what, 'm');
    EXPECT_EQ(seen_[2].what, 'e');
    // The window shows the screen at its own size: window (10, 40) is world (10, 240 − 40).
    EXPECT_FLOAT_EQ(seen_[0].at.x, 10);
    EXPECT_FLOAT_EQ(seen_[0].at.y, 200);
    EXPECT_FLOAT_EQ(seen_[2].at.x, 30);
    EXPECT_FLOAT_EQ(seen_[2].at.y, 160);
}

TEST_F(Window, MouseEventsMadeFromTouchesAreNotTouchedTwice) {
    // SDL also reports a finger as a mouse and marks such events with this id; counting them would
    // double the finger's own touch.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 40, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, 10, 40, SDL_TOUCH_MOUSEID);
    rt_->pollEvents();
    EXPECT_TRUE(seen_.empty());
}

TEST_F(Window, FingersAreTouchesOfTheirOwn) {
    finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 7002, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 7001, 0.5f, 0.75f);
    finger(SDL_FINGERUP, 7001, 0.5f, 0.75f);
    finger(SDL_FINGERUP, 7002, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 7003, 0.1f, 0.1f);  // never went down
    rt_->pollEvents();
    // Six events less the motion of finger 7003.
    ASSERT_EQ(seen_.size(), 5u);
    EXPECT_NE(seen_[0].id, seen_[1].id);
    EXPECT_NE(seen_[0].id, 0);
    EXPECT_FLOAT_EQ(seen_[0].at.x, 80);
    EXPECT_FLOAT_EQ(seen_[0].at.y, 120);
    EXPECT_EQ(seen_[2].what, 'm');
    EXPECT_EQ(seen_[2].id, seen_[0].id);
    // 0.75 × 240 = 180 down from the top is 240 − 180 = 60 up from the bottom.
    EXPECT_FLOAT_EQ(seen_[2].at.y, 60);
    EXPECT_EQ(seen_[4].what, 'e');
    EXPECT_EQ(seen_[4].id, seen_[1].id);
}

TEST_F(Window, EscapeBackspaceAndTheBackKeyAreTheBackKey) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_AC_BACK);
    key(SDLK_SPACE);
    rt_->pollEvents();
    EXPECT_EQ(keys_, (std::vector<int>{kKeyBack, kKeyBack, kKeyBack}));
}

TEST_F(Window, LosingFocusOrMinimisingIsTheBackgroundOnce) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    rt_->pollEvents();
    // Losing focus already enters the background, so minimising adds no second call; on the way
    // back restoring and regaining focus likewise count once.
    EXPECT_EQ(hooks_.background, 1);
    EXPECT_TRUE(rt_->inBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    rt_->pollEvents();
    EXPECT_EQ(hooks_.foreground, 1);
    EXPECT_FALSE(rt_->inBackground());
}

TEST_F(Window, ClosingTheWindowEndsTheRun) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    EXPECT_FALSE(rt_->pollEvents());
}

TEST_F(Window, ALetterboxedWindowMapsBackToScreenPixels) {
    // Twice as wide as the screen's shape: the screen sits centred, scaled by 2.
    SDL_SetWindowSize(rt_->window(), 640, 480);
    int w = 0, h = 0;
    SDL_GetWindowSize(rt_->window(), &w, &h);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    // The scale is the smaller of 640 / 160 = 4 and 480 / 240 = 2, so the picture is 320 wide with
    // a bar of (640 − 320) / 2 = 160 on each side. Window (320, 240) becomes ((320 − 160) / 2, 240
    // / 2) = (80, 120), counted from the top.
    const Vec2 corner = rt_->windowToFrame(160, 0);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const Vec2 middle = rt_->windowToFrame(320, 240);
    EXPECT_FLOAT_EQ(middle.x, 80);
    EXPECT_FLOAT_EQ(middle.y, 120);
}

TEST_F(Window, FramesAreDrawnAtTheScreensSize) {
    rt_->step();
    rt_->present();
    EXPECT_EQ(rt_->renderer().frameWidth(), 160);
    EXPECT_EQ(rt_->renderer().frameHeight(), 240);
    SDL_Surface* frame = rt_->renderer().readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->w, 160);
    EXPECT_EQ(frame->h, 240);
    SDL_FreeSurface(frame);
}

TEST(WindowWithoutDisplay, SaysSo) {
    const char* display = std::getenv("DISPLAY");
    // A copy is kept because the pointer from getenv may not outlast a change to the environment.
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    SdlRuntime::OpenError why;
    std::string detail;
    EXPECT_FALSE(SdlRuntime::open({}, why, detail));
    EXPECT_EQ(why, SdlRuntime::OpenError::NoDisplay);
    if (display) setenv("DISPLAY", kept.c_str(), 1);
}

}  // namespace
