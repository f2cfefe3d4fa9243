// The asset manifest: any text is read or refused by a ManifestError naming
// its line; nothing else may be thrown, and no line makes more than
// kMostCopies entries. What is read is safe to generate: every name is a
// file of the asset root, and every number finite and within the widest
// range of any option.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/assetgen/manifest.h"

namespace {

namespace assets = morvane::assets;

// The largest magnitude any option's range allows (particle max= 20000).
constexpr double kWidest = 20000;

bool plain(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool sane(double value) { return std::isfinite(value) && std::abs(value) <= kWidest; }

// The options the generator reads as numbers, whatever the entry.
bool numbersSane(const assets::Params& params) {
    for (const char* key : {"y", "thick", "n", "radius", "spots", "glass", "angle", "turn", "flip", "across", "margin",
                            "design", "pitch", "loop", "transpose", "ring", "spread", "speed", "life", "duration",
                            "max", "size", "gravity", "var", "end-size"})
        if (!sane(params.number(key, 0))) return false;
    for (const char* key : {"tip", "grip", "end"}) {
        const assets::Point point = params.point(key, {});
        if (!sane(point.x) || !sane(point.y)) return false;
    }
    for (const char* key : {"view", "hole"}) {
        const assets::Rect rect = params.rect(key, {});
        if (!sane(rect.x0) || !sane(rect.y0) || !sane(rect.x1) || !sane(rect.y1)) return false;
    }
    return true;
}

bool seconds(double value) { return std::isfinite(value) && value > 0 && value <= 600; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const assets::Manifest manifest = assets::parseManifest(text, "fuzz.txt");
        size_t lines = 1;
        for (char c : text) lines += c == '\n';
        const size_t entries = manifest.images.size() + manifest.sounds.size() + manifest.particles.size() +
                               manifest.skeletons.size();
        if (entries > lines * size_t(assets::kMostCopies)) __builtin_trap();
        for (const auto& image : manifest.images) {
            (void)assets::printable(image.name);
            if (!plain(image.name) || !numbersSane(image.params)) __builtin_trap();
        }
        for (const auto& sound : manifest.sounds) {
            if (!plain(sound.name) || !seconds(sound.seconds) || !numbersSane(sound.params)) __builtin_trap();
            if (sound.params.has("score") && !plain(sound.params.text("score"))) __builtin_trap();
            if (sound.params.text("say").find('\0') != std::string::npos) __builtin_trap();
        }
        for (const auto& particles : manifest.particles)
            if (!plain(particles.name) || !numbersSane(particles.params)) __builtin_trap();
        for (const auto& skeleton : manifest.skeletons) {
            if (!plain(skeleton.name)) __builtin_trap();
            for (const auto& animation : skeleton.animations)
                if (!seconds(animation.seconds)) __builtin_trap();
        }
    } catch (const assets::ManifestError& error) {
        if (std::string_view(error.what()).rfind("fuzz.txt:", 0) != 0 || error.origin().line < 1) __builtin_trap();
    }
    return 0;
}
