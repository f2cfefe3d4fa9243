// The particle property list: any bytes give a config, valid or not, and never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/particles/emitter_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A broken list is named in the log; a fuzzer makes millions.
    engine::setLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::particles::EmitterConfig config = engine::particles::parseEmitterConfig(text, "fuzz.plist");
    if (config.valid && config.maxParticles > engine::particles::kMaxParticlesLimit) __builtin_trap();
    return 0;
}
