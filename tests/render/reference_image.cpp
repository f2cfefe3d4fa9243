/*
 * Judges a drawn frame against a stored PNG, or stores the frame as the new PNG when the
 * environment asks for it. A comparison needs equal sizes, then counts the pixels that are too far
 * off and allows a small share of them. Only a frame that fails this count is saved for
 * inspection.
 */
#include "tests/render/reference_image.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Largest difference, out of 255, that a channel may show before its pixel counts as off.
constexpr int kChannelTolerance = 24;
// Of every thousand pixels, this many may be off by more.
constexpr int kOffPerThousand = 2;

bool updating() {
    const char* v = std::getenv("MORVANE_UPDATE_REFERENCES");
    return v && std::strcmp(v, "1") == 0;
}

std::string referencePath(const std::string& name) { return std::string(MORVANE_RENDER_REFERENCES) + "/" + name + ".png"; }

}  // namespace

::testing::AssertionResult matchesReference(SDL_Surface* frame, const std::string& name) {
    if (!frame) return ::testing::AssertionFailure() << "no frame was drawn";
    // Comes before the reference is loaded, so a picture that has none yet can be written.
    if (updating()) {
        if (IMG_SavePNG(frame, referencePath(name).c_str()) != 0)
            return ::testing::AssertionFailure() << "cannot write " << referencePath(name);
        return ::testing::AssertionSuccess() << "rewrote " << referencePath(name);
    }
    SDL_Surface* loaded = IMG_Load(referencePath(name).c_str());
    if (!loaded)
        return ::testing::AssertionFailure() << "no reference " << referencePath(name)
                                             << " (MORVANE_UPDATE_REFERENCES=1 writes it)";
    // Brought to the frame's three bytes a pixel, so both can be walked with the same index.
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!reference) return ::testing::AssertionFailure() << "cannot read " << referencePath(name);
    if (reference->w != frame->w || reference->h != frame->h) {
        SDL_FreeSurface(reference);
        return ::testing::AssertionFailure() << "frame is " << frame->w << "x" << frame->h << ", reference "
                                             << reference->w << "x" << reference->h;
    }
    long off = 0;
    int worst = 0;
    for (int y = 0; y < frame->h; ++y) {
        // Each surface has its own pitch, so the row starts are worked out separately.
        const auto* a = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
        const auto* b = static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch;
        for (int x = 0; x < frame->w; ++x) {
            int d = 0;
            // The worst channel decides: (200, 40, 40) against (210, 70, 40) gives 30, which is
            // over 24 and counts as one pixel off.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[3 * x + c]) - int(b[3 * x + c])));
            worst = std::max(worst, d);
            if (d > kChannelTolerance) ++off;
        }
    }
    SDL_FreeSurface(reference);
    // Whole-number division rounds down: 160 × 160 pixels allow 25600 * 2 / 1000 = 51.
    const long allowed = long(frame->w) * frame->h * kOffPerThousand / 1000;
    if (off <= allowed) return ::testing::AssertionSuccess();
    const std::string actual = std::string(MORVANE_RENDER_OUTPUT) + "/" + name + ".actual.png";
    IMG_SavePNG(frame, actual.c_str());
    return ::testing::AssertionFailure() << off << " pixels differ from " << referencePath(name) << " by more than "
                                         << kChannelTolerance << " (allowed " << allowed << ", worst " << worst
                                         << "); drawn frame: " << actual;
}
