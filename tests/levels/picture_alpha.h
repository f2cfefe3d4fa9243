// A generated picture's alpha as the engine reads the file, y up, for
// tests that compare what is drawn with where the game acts.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/image_file.h"

class Alpha {
public:
    explicit Alpha(const std::string& file) {
        const std::string path = std::string(MORVANE_TEST_ASSETS) + "/" + file;
        std::optional<std::string> bytes = engine::readImageFile(path, file);
        if (!bytes) return;
        SDL_Surface* decoded = engine::decodeImage(*bytes, file);
        if (!decoded) return;
        surface_ = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
    }
    ~Alpha() { SDL_FreeSurface(surface_); }
    Alpha(const Alpha&) = delete;
    Alpha& operator=(const Alpha&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // 0 outside the picture.
    int at(float x, float y) const {
        int px = int(x), row = height() - 1 - int(y);
        if (!surface_ || px < 0 || row < 0 || px >= width() || row >= height()) return 0;
        auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
        return pixels[size_t(row) * size_t(surface_->pitch) + size_t(px) * 4 + 3];
    }

private:
    SDL_Surface* surface_ = nullptr;
};

