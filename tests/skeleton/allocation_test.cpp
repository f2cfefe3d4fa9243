// A playing character must not touch the heap frame after frame: every
// allocation made through operator new in this test program is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/skeleton/animation_state.h"
#include "tests/skeleton/test_skeleton.h"

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine::skeleton {
namespace {

TEST(Allocation, NoneWhilePlayingPosingAndWalking) {
    const auto data = test::loadTestSkeleton();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    AnimationState state(skeleton.sharedData());
    state.setAnimation(1, "short", false);
    state.addAnimation(1, "blink", false, 0.1f);
    state.addAnimation(1, "wave", true, 0);
    state.setAnimation(0, "loop", true);

    float sum = 0;
    counting = true;
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds: both queued entries take over
        state.update(1 / 60.0f);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        skeleton.forEachRegion([&](const RegionQuad& quad) { sum += quad.corners[0].x + quad.uvs[2].y; });
        sum += skeleton.bounds().width();
    }
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_STREQ(state.current(1)->animation().name.c_str(), "wave");
    EXPECT_NE(sum, 0);
}

}  // namespace
}  // namespace engine::skeleton
