// The emitter's pool is allocated when it is made: a running burst must not
// touch the heap each frame. Counts every allocation of this test program.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/particles/emitter.h"
#include "tests/particles/plist_text.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// g++ takes free() inside a replaced operator delete for a mismatch; it is the pairing here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace engine::particles;
using particles_test::configOf;
using particles_test::real;

TEST(EmitterAllocation, SteadyUpdatesDoNotAllocate) {
    for (int type : {0, 1}) {
        Emitter emitter(configOf({{"maxParticles", real(200)},
                                  {"emitterType", real(type)},
                                  {"particleLifespan", real(0.5)},
                                  {"particleLifespanVariance", real(0.2)},
                                  {"speed", real(100)},
                                  {"angleVariance", real(180)},
                                  {"maxRadius", real(50)}}));
        for (int frame = 0; frame < 120; ++frame) emitter.update(1.0f / 60.0f, {float(frame), 0.0f});
        ASSERT_GT(emitter.particleCount(), 150);

        const long before = allocations.load();
        for (int frame = 0; frame < 600; ++frame) emitter.update(1.0f / 60.0f, {float(frame), 10.0f});
        emitter.stop();
        for (int frame = 0; frame < 60; ++frame) emitter.update(1.0f / 60.0f, {});
        emitter.resetSystem();
        for (int frame = 0; frame < 60; ++frame) emitter.update(1.0f / 60.0f, {});
        EXPECT_EQ(allocations.load() - before, 0) << "emitter type " << type;
    }
}

}  // namespace
