// The page's host on SDL's offscreen video driver (the same SDL calls as in
// the browser, where SDL turns the page's events into these): the page being
// hidden is the background and pauses the sounds, focus changes nothing, and
// input arrives as in the desktop window.
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/listeners.h"
#include "engine/platform/web/web_runtime.h"
#include "engine/scene.h"

using namespace engine;

namespace {

struct Hooks : Application {
    int background = 0, foreground = 0;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

class Page : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        SdlRuntime::Settings settings;
        settings.screen = {160, 240};
        std::string detail;
        rt_ = WebRuntime::open(settings, detail);
        ASSERT_TRUE(rt_) << detail;
        ASSERT_TRUE(rt_->audio().available());
        SDL_SetWindowSize(rt_->window(), 160, 240);
        rt_->launch(hooks_);
        scene_ = Scene::create("Input");
        auto touches = std::make_shared<TouchListener>();
        touches->onBegan = [this](const Touch& t) {
            began_.push_back(t.location);
            return true;
        };
        Director::instance().eventDispatcher().addTouchListener(touches, scene_.get());
        auto keys = std::make_shared<KeyListener>();
        keys->onReleased = [this](int code) { keys_.push_back(code); };
        Director::instance().eventDispatcher().addKeyListener(keys, scene_.get());
        Director::instance().runWithScene(scene_.get());
        rt_->step();
        rt_->pollEvents();  // what opening the window said
    }
    void TearDown() override {
        scene_ = nullptr;
        rt_.reset();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
            unsetenv(name);
    }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    Hooks hooks_;
    std::unique_ptr<WebRuntime> rt_;
    Ptr<Scene> scene_;
    std::vector<Vec2> began_;
    std::vector<int> keys_;
};

TEST_F(Page, AHiddenPageIsTheBackgroundWithItsSoundsPaused) {
    // A second of silence in the mixer's own format, looping on two channels:
    // the music, paused by a popup, and the popup's own sound still going.
    std::vector<Uint8> silence(44100 * 4);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), Uint32(silence.size()));
    ASSERT_TRUE(chunk);
    // SDL_mixer 2.6 stamps a pause with SDL's clock, and one stamped 0 is none: let the clock start.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    const int music = Mix_PlayChannel(-1, chunk, -1);
    Mix_Pause(music);
    const int button = Mix_PlayChannel(-1, chunk, -1);
    ASSERT_GE(music, 0);
    ASSERT_GE(button, 0);
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_HIDDEN);
    rt_->pollEvents();
    EXPECT_EQ(hooks_.background, 1);
    EXPECT_TRUE(rt_->inBackground());
    EXPECT_TRUE(Mix_Paused(music));
    EXPECT_TRUE(Mix_Paused(button));
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_SHOWN);
    rt_->pollEvents();
    EXPECT_EQ(hooks_.foreground, 1);
    EXPECT_FALSE(rt_->inBackground());
    EXPECT_TRUE(Mix_Paused(music)) << "the popup's pause is kept";
    EXPECT_FALSE(Mix_Paused(button));
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
}

// The background music streams, outside the channels: hidden with the page
// and back with it, unless a popup had paused it.
TEST_F(Page, AHiddenPageSilencesTheStreamedMusicToo) {
    // A second of 16-bit stereo silence as a WAVE file in memory.
    const Uint32 data = 44100 * 4;
    std::vector<Uint8> wave(44 + data, 0);
    auto put = [&](size_t at, Uint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) wave[at + size_t(i)] = Uint8(v >> (8 * i));
    };
    SDL_memcpy(wave.data(), "RIFF", 4);
    put(4, 36 + data, 4);
    SDL_memcpy(wave.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4);
    put(20, 1, 2);
    put(22, 2, 2);
    put(24, 44100, 4);
    put(28, 44100 * 4, 4);
    put(32, 4, 2);
    put(34, 16, 2);
    SDL_memcpy(wave.data() + 36, "data", 4);
    put(40, data, 4);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1);
    ASSERT_TRUE(music) << Mix_GetError();
    ASSERT_EQ(Mix_PlayMusic(music, -1), 0);
    for (bool pausedByPopup : {false, true}) {
        if (pausedByPopup) Mix_PauseMusic();
        window(SDL_WINDOWEVENT_HIDDEN);
        rt_->pollEvents();
        EXPECT_EQ(Mix_PausedMusic(), 1);
        window(SDL_WINDOWEVENT_SHOWN);
        rt_->pollEvents();
        EXPECT_EQ(Mix_PausedMusic(), pausedByPopup ? 1 : 0);
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music);
}

TEST_F(Page, FocusAloneChangesNothing) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    rt_->pollEvents();
    EXPECT_EQ(hooks_.background, 0);
    EXPECT_FALSE(rt_->inBackground());
}

TEST_F(Page, TouchesAndTheBackKeyComeAsInTheWindow) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    rt_->pollEvents();
    ASSERT_EQ(began_.size(), 1u);
    EXPECT_FLOAT_EQ(began_[0].x, 80);
    EXPECT_FLOAT_EQ(began_[0].y, 180);
    EXPECT_EQ(keys_, std::vector<int>{kKeyBack});
}

}  // namespace
