// The script: any text is a list of commands or one mistake naming its line,
// and every command read is one the runner can carry out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/cli/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = parseScript(text, "fuzz.txt", error);
    if (!script) {
        if (error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
        return 0;
    }
    for (const ScriptCommand& c : *script) {
        if (c.finger < 1 || c.finger > kFingers || c.steps < 1 || c.steps > 10000) __builtin_trap();
        if (!std::isfinite(c.seconds) || c.seconds < 0 || !std::isfinite(c.a.x) || !std::isfinite(c.b.y)) __builtin_trap();
    }
    return 0;
}
