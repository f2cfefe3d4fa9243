/*
 * Pairs a 32-bit surface with a software renderer that draws into it. The SdlRenderer owns the SDL
 * renderer, this object the surface.
 */
#include "engine/render/sdl/offscreen_target.h"

#include <string>

#include "engine/log.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(0, width, height, 32, 0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u);
    if (!surface) {
        logLine(std::string("cannot make an offscreen frame: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    if (!software) {
        logLine(std::string("cannot draw offscreen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // False means no canvas texture in between: frames are drawn straight into the surface.
    return std::unique_ptr<OffscreenTarget>(
        new OffscreenTarget(surface, std::make_unique<SdlRenderer>(software, false)));
}

OffscreenTarget::OffscreenTarget(SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer)
    : surface_(surface), renderer_(std::move(renderer)) {}

// The renderer goes first, as it still refers to the surface it draws into.
OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();
    SDL_FreeSurface(surface_);
}

}  // namespace engine
