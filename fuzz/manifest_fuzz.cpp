// The asset manifest: any text is read or refused by a ManifestError naming
// its line; nothing else may be thrown, and no line makes more than
// kMostCopies entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/assetgen/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace assets = morvane::assets;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const assets::Manifest manifest = assets::parseManifest(text, "fuzz.txt");
        size_t lines = 1;
        for (char c : text) lines += c == '\n';
        const size_t entries = manifest.images.size() + manifest.sounds.size() + manifest.particles.size() +
                               manifest.skeletons.size();
        if (entries > lines * size_t(assets::kMostCopies)) __builtin_trap();
        for (const auto& image : manifest.images) (void)assets::printable(image.name);
    } catch (const assets::ManifestError&) {
    }
    return 0;
}
