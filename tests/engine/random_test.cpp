// The shared random generator: seeded runs repeat, and ranges hold their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/random.h"

namespace {

using engine::Random;

// Checks that seeded draws repeat, that ranges respect their ends and that raw bits map to numbers
// in a fixed way. The first tests use the process-wide generator, whose state carries over between
// calls, so a repeatable run has to seed it first. The others use their own Random objects and
// leave the shared one alone.
TEST(SharedRandom, IsOneGenerator) { EXPECT_EQ(&Random::shared(), &Random::shared()); }

TEST(SharedRandom, SameSeedSameNumbers) {
    auto draw = [] {
        // Seeding inside the lambda starts both runs from the same state. Integer and float draws
        // alternate, so mixed use must repeat as well.
        Random::shared().seed(2024);
        std::vector<double> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(Random::shared().intIn(0, 1000));
            out.push_back(Random::shared().unit());
        }
        return out;
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
}

TEST(SharedRandom, DifferentSeedsDiffer) {
    Random a, b;
    a.seed(1);
    b.seed(2);
    int same = 0;
    // Over about a million values a chance match is very rare, so up to two are tolerated in 32
    // draws.
    for (int i = 0; i < 32; ++i) same += a.intIn(0, 1 << 20) == b.intIn(0, 1 << 20);
    EXPECT_LT(same, 3);
}

TEST(SharedRandom, IntegersIncludeBothEnds) {
    Random r;
    r.seed(7);
    bool low = false, high = false;
    // There are only six possible values, so 2000 draws that miss an end point to a range that
    // leaves it out.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.intIn(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        low |= v == -2;
        high |= v == 3;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(SharedRandom, DegenerateAndFullRanges) {
    Random r;
    EXPECT_EQ(r.intIn(5, 5), 5);
    // A reversed range gives its first argument back.
    EXPECT_EQ(r.intIn(9, 2), 9);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, a count that fits neither an int nor 32 unsigned bits.
        const int v = r.intIn(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(SharedRandom, FloatsStayInTheirRanges) {
    Random r;
    r.seed(11);
    // Each starts at the opposite end, so the first draw replaces both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        const float u = r.unit();
        ASSERT_GE(u, 0.0f);
        // The upper end is excluded here, unlike with intIn.
        ASSERT_LT(u, 1.0f);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        const float x = r.range(10, 20);
        ASSERT_GE(x, 10.0f);
        ASSERT_LT(x, 20.0f);
        const float m = r.minusOneToOne();
        ASSERT_GE(m, -1.0f);
        ASSERT_LT(m, 1.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

// The mapping from raw bits is our own, so these numbers hold with every standard library.
TEST(SharedRandom, KnownSequenceForASeed) {
    Random r;
    r.seed(5489);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.intIn(1, 100));
    // mt19937 with the default seed starts 3499211612, 581869302, 3890346734, 3586334585, 545404204.
    const uint64_t raw[5] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    std::vector<int> expected;
    // Scales 32 random bits to 0..99 by multiplying and keeping the high half. The first value is
    // about 0.8147 of 2^32, so it gives 1 + 81 = 82. The product needs 64 bits.
    for (uint64_t bits : raw) expected.push_back(int(1 + ((bits * 100) >> 32)));
    EXPECT_EQ(got, expected);
}

}  // namespace
