/*
 * Runs the game in an SDL window and feeds it SDL's input. Opening checks for a display, creates
 * the window and its renderer, and returns null with a reason on failure; construction then points
 * the shared Director and Audio at this object. From there events go through handle to the
 * Director, a step runs one frame of the game, and present copies the renderer's canvas to the
 * window. Output and pointer input use the same fitting calculation, which keeps positions in line
 * with the picture.
 */
#include "engine/platform/sdl/sdl_runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/events/listeners.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Room left for the window's title bar and borders when the screen must shrink to fit.
constexpr int kDecorations = 64;

// The largest rectangle of the frame's shape inside `w` × `h`, centred.
SDL_FRect fitted(Size frame, float w, float h) {
    // The smaller ratio lets both sides fit. A 768 by 1024 frame in 1920 by 1080 is scaled by 1080
    // / 1024 to 810 by 1080 and starts at x = (1920 - 810) / 2 = 555.
    const float scale = std::min(w / frame.width, h / frame.height);
    const float fw = frame.width * scale, fh = frame.height * scale;
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

// SDL falls back to its offscreen or dummy video driver when no display
// answers; unless asked for by name those mean there is no display. On Linux
// a desktop session names its display, so without one SDL is not even tried
// (its Wayland probe would print to the terminal).
bool displayMissing() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
#ifdef __linux__
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return true;
#endif
    return false;
}

bool headlessDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

}  // namespace

// Failure paths after SDL_InitSubSystem succeeds undo what was set up so far. detail is filled
// only where SDL reported an error, and is read before the clean-up calls, which could replace the
// message.
std::unique_ptr<SdlRuntime> SdlRuntime::open(const Settings& s, OpenError& why, std::string& detail) {
    why = OpenError::None;
    // The canvas is scaled smoothly; touches come as touches, not as a mouse too.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (displayMissing()) {
        why = OpenError::NoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = OpenError::NoDisplay;
        detail = SDL_GetError();
        return nullptr;
    }
    if (headlessDriver()) {
        why = OpenError::NoDisplay;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const int frameW = int(s.screen.width), frameH = int(s.screen.height);
    int w = frameW, h = frameH;
    SDL_Rect desk;
    if (s.fullscreen && SDL_GetDisplayBounds(0, &desk) == 0) {
        // Desktop-sized from the start, so it fills the screen even where no window manager makes it so.
        w = desk.w;
        h = desk.h;
    } else if (!s.fullscreen && SDL_GetDisplayUsableBounds(0, &desk) == 0) {
        // The 1.0 keeps the window from growing beyond the frame. On a usable area of 1920 by 1040
        // the height decides: (1040 - 64) / 1024 = 0.953, giving 732 by 976. An area no taller
        // than kDecorations gives a scale of zero or less, and the frame size stays.
        const double scale = std::min({1.0, double(desk.w) / frameW, double(desk.h - kDecorations) / frameH});
        if (scale > 0 && scale < 1) {
            w = std::max(1, int(std::lround(frameW * scale)));
            h = std::max(1, int(std::lround(frameH * scale)));
        }
    }
    const Uint32 flags = Uint32(SDL_WINDOW_RESIZABLE) | (s.fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    SDL_Window* window =
        SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        why = OpenError::NoWindow;
        detail = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Software drawing is the fallback. Both attempts ask for target textures because the picture
    // is held in a canvas texture.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        why = OpenError::NoWindow;
        detail = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlRuntime>(
        new SdlRuntime(window, std::make_unique<SdlRenderer>(renderer, true), s.screen, s.platform));
}

SdlRuntime::SdlRuntime(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, Size frame,
                       TargetPlatform platform)
    : window_(window), renderer_(std::move(renderer)), audio_(std::make_unique<MixerAudio>()), frame_(frame) {
    auto& director = Director::instance();
    director.reset();
    director.setFrameSize(frame);
    director.setTargetPlatform(platform);
    director.setRenderer(renderer_.get());
    Audio::setBackend(audio_.get());
}

// The order matters: SDL textures belong to their renderer, so the Director and the texture cache
// let go before it is destroyed. audio_ and renderer_ are reset by hand because members are
// otherwise destroyed after this body, when the window and the video subsystem are already gone.
SdlRuntime::~SdlRuntime() {
    auto& director = Director::instance();
    director.reset();
    director.setRenderer(nullptr);
    TextureCache::shared().clear();
    if (Audio::backend() == audio_.get()) Audio::setBackend(nullptr);
    audio_.reset();
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlRuntime::launch(Application& app) {
    app_ = &app;
    return app.applicationDidFinishLaunching();
}

void SdlRuntime::step() {
    auto& director = Director::instance();
    // One call is one fixed time step however much real time has passed, so the caller sets the
    // pace.
    if (director.isAnimating() && !director.hasEnded()) director.mainLoop(kFrame);
}

void SdlRuntime::present() {
    SDL_Renderer* r = renderer_->handle();
    // The target and clip rectangle may be left over from drawing the game; both are undone before
    // the window is painted. Clearing to black gives the bars beside the picture.
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (SDL_Texture* canvas = renderer_->canvas()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        const SDL_FRect place = fitted(frame_, float(w), float(h));
        SDL_RenderCopyF(r, canvas, nullptr, &place);
    }
    SDL_RenderPresent(r);
}

Vec2 SdlRuntime::windowToFrame(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_FRect place = fitted(frame_, float(w), float(h));
    if (place.w <= 0 || place.h <= 0) return {x, y};
    // Undoes the scaling and centring of fitted: in a 1920 by 1080 window the point (960, 540)
    // becomes (405 * 768 / 810, 540 * 1024 / 1080) = (384, 512), the middle of the frame. Points
    // on the bars fall outside the frame and are not clamped.
    return {(x - place.x) * frame_.width / place.w, (y - place.y) * frame_.height / place.h};
}

void SdlRuntime::background() {
    // Minimising can bring both a focus loss and a minimise event; the flag lets the application
    // hear of it once.
    if (background_) return;
    background_ = true;
    if (app_) app_->applicationDidEnterBackground();
}

void SdlRuntime::foreground() {
    if (!background_) return;
    background_ = false;
    if (app_) app_->applicationWillEnterForeground();
}

int SdlRuntime::touchId(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    // Numbers count upwards and are not reused, so a later contact is not mistaken for an earlier
    // one.
    return fingers_[finger] = nextFinger_++;
}

bool SdlRuntime::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // closed_ is never cleared, so later calls return false as well.
    return !closed_;
}

void SdlRuntime::handle(const SDL_Event& e) {
    auto& director = Director::instance();
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: background(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: foreground(); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: background(); break;
        case SDL_APP_DIDENTERFOREGROUND: foreground(); break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the button is held is ignored, which keeps presses and releases
            // paired.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || mouseDown_) break;
            mouseDown_ = true;
            // Keep the drag ours when it leaves the window.
            SDL_CaptureMouse(SDL_TRUE);
            director.touchBegan(0, windowToFrame(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            director.touchMoved(0, windowToFrame(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            director.touchEnded(0, windowToFrame(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const Vec2 at = windowToFrame(e.tfinger.x * float(w), e.tfinger.y * float(h));
            if (e.type == SDL_FINGERDOWN) {
                director.touchBegan(touchId(e.tfinger.fingerId), at);
            } else if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    director.touchMoved(it->second, at);
                } else {
                    director.touchEnded(it->second, at);
                    // Motion or release of a finger not in the map is dropped, so the game gets no
                    // end for a touch that never began.
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_KEYUP:
            // Key repeat sends further key-down events, not key-up ones, so a held key reports
            // back once.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
                director.keyReleased(kKeyBack);
            break;
        default: break;
    }
}

}  // namespace engine
