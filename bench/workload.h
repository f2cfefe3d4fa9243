// The benchmark workload: N nodes in a running scene, each looping through
// moves, scales and fades, and a twin of plain structs that does the same
// arithmetic without the engine, to read the engine's overhead against.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/platform/headless/headless_runtime.h"

namespace bench {

constexpr double kFrame = engine::HeadlessRuntime::kFrame;

// The engine side: a headless runtime with the null renderer and N busy nodes.
class EngineWorkload {
public:
    explicit EngineWorkload(int nodes);
    // One frame of the director's loop.
    void frame() { engine::Director::instance().mainLoop(kFrame); }

private:
    engine::HeadlessRuntime runtime_;
};

// The same six steps on plain structs: elapsed time, progress and the node value each step sets.
class PlainWorkload {
public:
    explicit PlainWorkload(int nodes);
    void frame();
    // Keeps the optimiser from dropping the work.
    float checksum() const;

private:
    struct Item {
        engine::Vec2 position, start, previous;
        float scale = 1, scaleFrom = 1;
        uint8_t opacity = 255, opacityFrom = 255;
        uint32_t step = 0;
        double elapsed = 0;
    };
    void begin(Item& item) const;
    void apply(Item& item, double t) const;

    std::vector<Item> items_;
};

}  // namespace bench
