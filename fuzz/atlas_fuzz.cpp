// The skeleton atlas: any text is read or refused with a reason, and every
// region read lies on a page it names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/skeleton/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::skeleton::Atlas atlas;
    std::string error;
    if (!engine::skeleton::parseAtlas(text, atlas, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& region : atlas.regions) {
        if (region.page < 0 || size_t(region.page) >= atlas.pages.size()) __builtin_trap();
        if (atlas.findRegion(region.name) == nullptr) __builtin_trap();
    }
    return 0;
}
