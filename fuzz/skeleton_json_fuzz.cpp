// The skeleton JSON with its atlas (the input is the JSON, a zero byte, then
// the atlas): any input loads or is refused, and what loads can be posed
// through every one of its animations and drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_loader.h"

namespace {

// An atlas for inputs that bring none.
constexpr std::string_view kAtlas = "\npage.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                                    "body\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n"
                                    "  index: -1\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace sk = engine::skeleton;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t zero = input.find('\0');
    const std::string_view json = input.substr(0, zero);
    const std::string_view atlas = zero == std::string_view::npos ? kAtlas : input.substr(zero + 1);
    auto loaded = sk::loadSkeletonDataFromText(json, atlas, 1, "fuzz.json");
    if (!loaded) return 0;
    sk::Skeleton skeleton(loaded);
    sk::AnimationState state(loaded);
    for (const auto& animation : loaded->animations) {
        state.setAnimation(0, animation.name, true);
        for (float dt : {0.0f, 0.1f, 0.7f, 3.0f}) {
            state.update(dt);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
            skeleton.forEachRegion([](const sk::RegionQuad&) {});
            (void)skeleton.bounds();
        }
    }
    return 0;
}
