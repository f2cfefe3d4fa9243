// An offscreen frame drawn by SDL's software renderer into a plain surface:
// screenshots of headless runs and the drawing tests need no display.
#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/sdl/sdl_renderer.h"

namespace engine {

class OffscreenTarget {
public:
    // Null (with SDL's reason logged) if the surface or the renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    // The drawn pixels (ARGB8888), valid after a frame has ended.
    SDL_Surface* surface() const { return surface_; }

private:
    OffscreenTarget(SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer);
    SDL_Surface* surface_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
