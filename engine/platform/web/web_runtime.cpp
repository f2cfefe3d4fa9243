#include "engine/platform/web/web_runtime.h"

namespace engine {

std::unique_ptr<WebRuntime> WebRuntime::open(const Settings& s, std::string& detail) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        detail = SDL_GetError();
        return nullptr;
    }
    // Resizable: SDL then follows the canvas's size as the page's style sets
    // it, and the window's size changes with the browser's.
    const Uint32 flags = Uint32(SDL_WINDOW_RESIZABLE) | Uint32(SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* window = SDL_CreateWindow(s.title.c_str(), 0, 0, int(s.screen.width), int(s.screen.height), flags);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        detail = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<WebRuntime>(
        new WebRuntime(window, std::make_unique<SdlRenderer>(renderer, true), s.screen, s.platform));
}

void WebRuntime::handle(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) {
        SdlRuntime::handle(e);
        return;
    }
    if (e.window.event == SDL_WINDOWEVENT_HIDDEN) hide();
    else if (e.window.event == SDL_WINDOWEVENT_SHOWN) show();
}

// The browser goes on playing a hidden page's sound. The sounds still going
// are paused, and only they come back: those a popup paused stay paused.
void WebRuntime::hide() {
    if (inBackground()) return;
    background();
    silenced_.clear();
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            silenced_.push_back(c);
        }
    }
    silencedMusic_ = Mix_PlayingMusic() && !Mix_PausedMusic();
    if (silencedMusic_) Mix_PauseMusic();
}

void WebRuntime::show() {
    if (!inBackground()) return;
    for (int c : silenced_) Mix_Resume(c);
    silenced_.clear();
    if (silencedMusic_) Mix_ResumeMusic();
    silencedMusic_ = false;
    foreground();
}

}  // namespace engine
