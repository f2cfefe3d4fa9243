/*
 * Drives the particle emitter with fixed time steps and checks the number, motion and look of the
 * particles it reports. Each test builds a config from a few plist entries, makes an emitter,
 * calls update some number of times and reads the draw data back. Variances are mostly left out,
 * so results can be worked out by hand from rate, lifespan and elapsed time. The determinism tests
 * do the opposite: they vary nearly everything and compare whole recordings made from the same
 * seed. Since the random generator is shared, those recordings seed it again before each run.
 */
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/emitter.h"
#include "engine/random.h"
#include "tests/particles/plist_text.h"

namespace {

using namespace engine::particles;
using particles_test::configOf;
using particles_test::Entries;
using particles_test::real;

// One frame at sixty a second, so a frame count divided by 60 is the elapsed time in seconds.
constexpr float kStep = 1.0f / 60.0f;

// Holds the emitter at one position for all the frames. Tests that move it call update themselves.
void run(Emitter& emitter, int frames, Vec2 position = {}) {
    for (int i = 0; i < frames; ++i) emitter.update(kStep, position);
}

// One still particle, born on the first frame and living long.
Entries single(Entries extra) {
    // A rate of 60 earns exactly one particle in the first frame, and the pool of one blocks a
    // second while it lives. Extra entries go at the end; tests that pass their own
    // particleLifespan count on the later entry winning over the 10 given here.
    Entries entries = {{"maxParticles", real(1)}, {"emissionRate", real(60)}, {"particleLifespan", real(10)}};
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The entries are added to those of the single particle. The label becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct MotionCase {
    const char* label;
    Entries entries;
    Vec2 expected;  // after one second of motion
    float tolerance;
};

void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.label; }

class GravityMotion : public testing::TestWithParam<MotionCase> {};

// The first frame gives birth without moving the particle, so the 60 frames after it are exactly
// one second of motion.
TEST_P(GravityMotion, FollowsSpeedAndAccelerations) {
    Emitter emitter(configOf(single(GetParam().entries)));
    run(emitter, 1);  // born where the emitter is, not yet moved
    // Fatal, because the lines below index the first particle.
    ASSERT_EQ(emitter.particleCount(), 1);
    EXPECT_FLOAT_EQ(emitter.particles()[0].position.x, 0.0f);
    EXPECT_FLOAT_EQ(emitter.particles()[0].position.y, 0.0f);

    run(emitter, 60);
    const Vec2 at = emitter.particles()[0].position;
    EXPECT_NEAR(at.x, GetParam().expected.x, GetParam().tolerance);
    EXPECT_NEAR(at.y, GetParam().expected.y, GetParam().tolerance);
}

// Without an angle the particle starts along +x. An outward push then stays on that axis and adds
// 100 / 2 to the 100 from speed, giving 150. The tolerances cover the order of integration: for
// the gravity case, 60 steps give about -50.8 if speed is advanced before position and -49.2 if
// after, both within 1.5 of -50.
INSTANTIATE_TEST_SUITE_P(
    Emitter, GravityMotion,
    testing::Values(
        MotionCase{"straight_up", {{"angle", real(90)}, {"speed", real(50)}}, {0.0f, 50.0f}, 0.01f},
        // x = v t, y = g t^2 / 2, within the error of a step-wise integration.
        MotionCase{"thrown_under_gravity",
                   {{"speed", real(100)}, {"gravityx", real(0)}, {"gravityy", real(-100)}},
                   {100.0f, -50.0f},
                   1.5f},
        MotionCase{"radial_pushes_outward", {{"speed", real(100)}, {"radialAcceleration", real(100)}}, {150.0f, 0.0f},
                   2.0f},
        MotionCase{"tangential_turns_counter_clockwise",
                   {{"speed", real(100)}, {"tangentialAcceleration", real(100)}},
                   {92.2f, 48.2f},
                   3.0f}),
    [](const testing::TestParamInfo<MotionCase>& info) { return std::string(info.param.label); });

// In this mode the position comes from an angle and a radius instead of a speed. After one of two
// seconds the radius is 100 - 100 / 2 = 50 and the angle 1 x 90 degrees, which puts the particle
// at (0, 50), a counter-clockwise turn.
TEST(Emitter, RadialModeCirclesFromMaxToMinRadius) {
    Emitter emitter(configOf(single({{"emitterType", real(1)},
                                     {"particleLifespan", real(2)},
                                     {"maxRadius", real(100)},
                                     {"minRadius", real(0)},
                                     {"rotatePerSecond", real(90)}})));
    run(emitter, 1);
    ASSERT_EQ(emitter.particleCount(), 1);
    EXPECT_NEAR(emitter.particles()[0].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(emitter.particles()[0].position.y, 0.0f, 1e-3f);

    run(emitter, 60);  // half its life: a quarter turn, half the radius
    EXPECT_NEAR(emitter.particles()[0].position.x, 0.0f, 0.01f);
    EXPECT_NEAR(emitter.particles()[0].position.y, 50.0f, 0.01f);
}

// Checked at birth and at half of a two second life, where each value should be midway: size (10 +
// 30) / 2 = 20, rotation 45. Colour parts that are left out count as zero, so red falls from 1 to
// 0.5 while green stays at 0.
TEST(Emitter, SizeRotationAndColourFollowTheParticlesLife) {
    Emitter emitter(configOf(single({{"particleLifespan", real(2)},
                                     {"startParticleSize", real(10)},
                                     {"finishParticleSize", real(30)},
                                     {"rotationStart", real(0)},
                                     {"rotationEnd", real(90)},
                                     {"startColorRed", real(1)},
                                     {"startColorAlpha", real(1)},
                                     {"finishColorBlue", real(1)},
                                     {"finishColorAlpha", real(0)}})));
    run(emitter, 1);
    EXPECT_FLOAT_EQ(emitter.particles()[0].size, 10.0f);
    run(emitter, 60);
    // This refers to the emitter's own draw data, so it is read before any further update.
    const ParticleDraw& mid = emitter.particles()[0];
    EXPECT_NEAR(mid.size, 20.0f, 1e-3f);
    EXPECT_NEAR(mid.rotation, 45.0f, 1e-3f);
    EXPECT_NEAR(mid.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(mid.color.g, 0.0f, 1e-4f);
    EXPECT_NEAR(mid.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(mid.color.a, 0.5f, 1e-4f);
}

// Read as a real size, -1 would have shrunk the particle well below 24 after about three quarters
// of its life. The finish variance of 10 must not leak in either.
TEST(Emitter, FinishSizeMinusOneKeepsTheStartSize) {
    Emitter emitter(configOf(single({{"particleLifespan", real(2)},
                                     {"startParticleSize", real(24)},
                                     {"finishParticleSize", real(-1)},
                                     {"finishParticleSizeVariance", real(10)}})));
    run(emitter, 90);
    EXPECT_FLOAT_EQ(emitter.particles()[0].size, 24.0f);
}

// Looked at on the first frame, where the start colour alone decides the result: 50 becomes 1 and
// -3 becomes 0.
TEST(Emitter, ColoursAreClampedToTheUnitRange) {
    Emitter emitter(configOf(single({{"startColorRed", real(50)}, {"startColorGreen", real(-3)}})));
    run(emitter, 1);
    EXPECT_FLOAT_EQ(emitter.particles()[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(emitter.particles()[0].color.g, 0.0f);
}

// The number of live particles expected after so many frames.
struct RateCase {
    int frames;
    int count;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.frames << " frames"; }

class EmissionRate : public testing::TestWithParam<RateCase> {};

// Ten a second at sixty frames a second: one every sixth frame, carried over.
TEST_P(EmissionRate, AccumulatesFractionsAcrossFrames) {
    // The lifespan of 100 s outlasts the longest case, 15 s, so no particle dies and the live
    // count equals the number emitted.
    Emitter emitter(configOf({{"maxParticles", real(100)}, {"emissionRate", real(10)}, {"particleLifespan", real(100)}}));
    run(emitter, GetParam().frames);
    EXPECT_EQ(emitter.particleCount(), GetParam().count);
}

// 33 frames earn 5.5 and show 5; 900 would earn 150 but the pool stops at 100. The cases at 6, 60
// and 600 frames land on whole numbers, so a running sum that rounded to just under them would
// show one too few.
INSTANTIATE_TEST_SUITE_P(Emitter, EmissionRate,
                         testing::Values(RateCase{1, 0}, RateCase{5, 0}, RateCase{6, 1}, RateCase{33, 5},
                                         RateCase{60, 10}, RateCase{600, 100}, RateCase{900, 100}));

TEST(Emitter, RateFromPoolAndLifespanKeepsThePoolFullWithoutOverflow) {
    // 20 particles living 0.5 s: 40 a second when no rate is given.
    Emitter emitter(configOf({{"maxParticles", real(20)}, {"particleLifespan", real(0.5)}}));
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        emitter.update(kStep, {});
        most = std::max(most, emitter.particleCount());
        // The count and the span of draw data must agree after each frame, also while particles
        // die and are replaced.
        ASSERT_EQ(size_t(emitter.particleCount()), emitter.particles().size());
    }
    // 40 a second times 0.5 s is exactly 20. One less is allowed because births and deaths fall on
    // frame boundaries.
    EXPECT_GE(most, 19);
    EXPECT_LE(most, 20);
    EXPECT_TRUE(emitter.isEmitting());
}

// One step of a second earns 1000 particles, far more than the 8 places.
TEST(Emitter, ALargeStepEmitsNoMoreThanThePoolHolds) {
    Emitter emitter(configOf({{"maxParticles", real(8)}, {"emissionRate", real(1000)}, {"particleLifespan", real(5)}}));
    emitter.update(1.0f, {});
    EXPECT_EQ(emitter.particleCount(), 8);
}

// If the dropped particles were still owed, the last step would have 3 + 1.8 to hand out and would
// fill the pool again. By then the first three are at least 1.6 s old, past their 1.5 s.
TEST(Emitter, WhatAFullPoolCannotTakeIsNotOwedLater) {
    Emitter emitter(configOf({{"maxParticles", real(3)}, {"emissionRate", real(3)}, {"particleLifespan", real(1.5)}}));
    emitter.update(1.0f, {});
    ASSERT_EQ(emitter.particleCount(), 3);
    emitter.update(1.0f, {});  // full: the three earned here are dropped
    ASSERT_EQ(emitter.particleCount(), 3);
    emitter.update(0.6f, {});  // all die; 0.6 s at 3 a second earns one
    EXPECT_EQ(emitter.particleCount(), 1);
}

// Runs for 30 seconds. Ten a second living half a second keeps about five alive, and the check
// allows one fewer at a frame boundary.
TEST(Emitter, DurationMinusOneEmitsUntilStopped) {
    Emitter emitter(configOf({{"maxParticles", real(10)},
                              {"duration", real(-1)},
                              {"emissionRate", real(10)},
                              {"particleLifespan", real(0.5)}}));
    run(emitter, 60 * 30);
    EXPECT_TRUE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isActive());
    EXPECT_GE(emitter.particleCount(), 4);
}

// `duration` is the length that counts. It also sets how many frames the test runs, so it must
// equal `fileDuration` when there is no override. `emitted` is ten times it.
struct DurationCase {
    const char* label;
    float fileDuration;
    bool overrideDuration;
    float duration;
    int emitted;
};

void PrintTo(const DurationCase& c, std::ostream* out) { *out << c.label; }

class FiniteDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(FiniteDuration, StopsEmittingThenGoesInactiveWhenTheLastParticleDies) {
    Emitter emitter(configOf({{"maxParticles", real(100)},
                              {"duration", real(GetParam().fileDuration)},
                              {"emissionRate", real(10)},
                              {"particleLifespan", real(1)}}));
    // Set before the first update, so the whole run uses the owner's value.
    if (GetParam().overrideDuration) emitter.setDuration(GetParam().duration);
    // Adding a half rounds to the nearest frame. Plain truncation could turn 0.3 x 60 into 17 if
    // the float product fell just below 18.
    const int emissionFrames = int(GetParam().duration * 60.0f + 0.5f);

    // Emission has to end on the very last of these frames, with the particle due on that frame
    // still born.
    run(emitter, emissionFrames);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isActive());
    EXPECT_EQ(emitter.particleCount(), GetParam().emitted);

    run(emitter, 30);  // the first particle, born at 0.1 s, lives until 1.1 s
    EXPECT_EQ(emitter.particleCount(), GetParam().emitted);

    // By now 2.0 s or 1.8 s have passed, while the last particles, born at 0.5 s and 0.3 s, die at
    // 1.5 s and 1.3 s.
    run(emitter, 60);
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_FALSE(emitter.isActive());

    // Two more seconds show that a finished emitter does not start again by itself.
    run(emitter, 120);
    EXPECT_EQ(emitter.particleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Emitter, FiniteDuration,
                         testing::Values(DurationCase{"from_file", 0.5f, false, 0.5f, 5},
                                         DurationCase{"set_by_owner", -1.0f, true, 0.3f, 3}),
                         [](const testing::TestParamInfo<DurationCase>& info) {
                             return std::string(info.param.label);
                         });

// Just the part of the step inside the duration earns particles: 10 x 0.5 = 5, where the full two
// seconds would give 20.
TEST(Emitter, EmissionEndsAtTheDurationEvenInsideOneLongStep) {
    Emitter emitter(configOf({{"maxParticles", real(100)},
                              {"duration", real(0.5)},
                              {"emissionRate", real(10)},
                              {"particleLifespan", real(5)}}));
    emitter.update(2.0f, {});
    EXPECT_EQ(emitter.particleCount(), 5);
    EXPECT_FALSE(emitter.isEmitting());
}

// No duration is given, and the tests using this count on emission not ending by itself. About ten
// particles are alive at a time, so the pool of 50 does not limit anything.
Entries steadyStream() {
    return {{"maxParticles", real(50)}, {"emissionRate", real(10)}, {"particleLifespan", real(1)}};
}

// The oldest particle is born at 0.1 s and dies at 1.1 s. At 1.0 s all five are therefore still
// there, and at 2.0 s none are.
TEST(Emitter, StopLetsLiveParticlesFinish) {
    Emitter emitter(configOf(steadyStream()));
    run(emitter, 30);
    ASSERT_EQ(emitter.particleCount(), 5);

    emitter.stop();
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 30);
    EXPECT_EQ(emitter.particleCount(), 5);  // none born, none old enough to die

    run(emitter, 60);
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_FALSE(emitter.isActive());
}

TEST(Emitter, ResetClearsParticlesAndStartsOver) {
    Emitter emitter(configOf({{"maxParticles", real(50)},
                              {"duration", real(0.5)},
                              {"emissionRate", real(10)},
                              {"particleLifespan", real(1)}}));
    // 42 frames are 0.7 s: past the 0.5 s duration, yet before the first death at 1.1 s. The reset
    // thus meets both live particles and a finished emission.
    run(emitter, 42);
    ASSERT_EQ(emitter.particleCount(), 5);
    ASSERT_FALSE(emitter.isEmitting());

    // The effect has to be visible at once, without an update in between.
    emitter.resetSystem();
    EXPECT_TRUE(emitter.isEmitting());
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_TRUE(emitter.particles().empty());

    // The duration counts again from the reset.
    run(emitter, 30);
    EXPECT_EQ(emitter.particleCount(), 5);
    EXPECT_FALSE(emitter.isEmitting());
}

// Stopped before anything was born, the emitter has nothing left to wait for and is inactive.
// After the reset one second gives ten, none of them old enough to die.
TEST(Emitter, ResetRestartsAStoppedEmitter) {
    Emitter emitter(configOf(steadyStream()));
    emitter.stop();
    run(emitter, 60);
    EXPECT_FALSE(emitter.isActive());
    emitter.resetSystem();
    run(emitter, 60);
    EXPECT_EQ(emitter.particleCount(), 10);
}

// Draw positions are relative to where the emitter is now, so a particle that stays put in the
// world appears to move when the emitter does.
struct PositioningCase {
    const char* label;
    PositionType type;
    Vec2 oldParticle;  // drawn position of the particle born before the move
};

void PrintTo(const PositioningCase& c, std::ostream* out) { *out << c.label; }

class Positioning : public testing::TestWithParam<PositioningCase> {};

// Each step of one second at one a second adds a single particle. They have no speed, so a change
// in position comes from the emitter's move alone. The older particle is expected to stay first in
// the draw data.
TEST_P(Positioning, DecidesWhetherLiveParticlesFollowTheEmitter) {
    Emitter emitter(configOf({{"maxParticles", real(2)}, {"emissionRate", real(1)}, {"particleLifespan", real(10)}}));
    emitter.setPositionType(GetParam().type);
    emitter.update(1.0f, {100.0f, 100.0f});
    ASSERT_EQ(emitter.particleCount(), 1);

    emitter.update(1.0f, {150.0f, 80.0f});
    ASSERT_EQ(emitter.particleCount(), 2);
    EXPECT_FLOAT_EQ(emitter.particles()[0].position.x, GetParam().oldParticle.x);
    EXPECT_FLOAT_EQ(emitter.particles()[0].position.y, GetParam().oldParticle.y);
    // Newborns start at the emitter in either mode.
    EXPECT_FLOAT_EQ(emitter.particles()[1].position.x, 0.0f);
    EXPECT_FLOAT_EQ(emitter.particles()[1].position.y, 0.0f);
}

// The emitter goes from (100, 100) to (150, 80). A free particle stays at (100, 100), which seen
// from the emitter is (-50, 20); a relative one keeps its offset of zero.
INSTANTIATE_TEST_SUITE_P(Emitter, Positioning,
                         testing::Values(PositioningCase{"free_stays_in_place", PositionType::Free, {-50.0f, 20.0f}},
                                         PositioningCase{"relative_follows", PositionType::Relative, {0.0f, 0.0f}}),
                         [](const testing::TestParamInfo<PositioningCase>& info) {
                             return std::string(info.param.label);
                         });

// An owner that wants particles to follow the emitter has to ask for it with setPositionType.
TEST(Emitter, FreeIsTheStartingPositionType) {
    Emitter emitter(configOf(steadyStream()));
    EXPECT_EQ(emitter.positionType(), PositionType::Free);
}

// Holds the entries of both emitter types, so one list serves either. The many variances make the
// particles depend on random draws.
Entries everythingVaried(int type) {
    return {{"maxParticles", real(40)},       {"emitterType", real(type)},
            {"particleLifespan", real(0.7)},  {"particleLifespanVariance", real(0.3)},
            {"angle", real(90)},              {"angleVariance", real(180)},
            {"speed", real(200)},             {"speedVariance", real(80)},
            {"gravityy", real(-150)},         {"radialAcceleration", real(30)},
            {"radialAccelVariance", real(20)}, {"tangentialAcceleration", real(-10)},
            {"tangentialAccelVariance", real(40)}, {"startParticleSize", real(20)},
            {"startParticleSizeVariance", real(6)}, {"finishParticleSize", real(4)},
            {"finishParticleSizeVariance", real(2)}, {"rotationStart", real(0)},
            {"rotationStartVariance", real(90)}, {"rotationEnd", real(360)},
            {"rotationEndVariance", real(45)}, {"sourcePositionVariancex", real(12)},
            {"sourcePositionVariancey", real(4)}, {"startColorRed", real(0.5)},
            {"startColorVarianceRed", real(0.5)}, {"startColorAlpha", real(1)},
            {"finishColorVarianceGreen", real(0.4)}, {"maxRadius", real(90)},
            {"maxRadiusVariance", real(30)},  {"minRadius", real(5)},
            {"minRadiusVariance", real(5)},   {"rotatePerSecond", real(120)},
            {"rotatePerSecondVariance", real(60)}};
}

// Eight floats for each particle, in draw order, so that two recordings can be compared exactly,
// with no tolerance.
std::vector<float> flatten(std::span<const ParticleDraw> draws) {
    std::vector<float> values;
    for (const ParticleDraw& d : draws) {
        values.insert(values.end(), {d.position.x, d.position.y, d.size, d.rotation, d.color.r, d.color.g,
                                     d.color.b, d.color.a});
    }
    return values;
}

// A few seconds of a moving, varied emitter: every frame's draw data.
std::vector<float> recordRun(uint32_t seed, int type) {
    // The generator is shared by the whole program. Without seeding it here, a second run would
    // carry on from where the first left it and differ.
    engine::Random::shared().seed(seed);
    Emitter emitter(configOf(everythingVaried(type)));
    std::vector<float> frames;
    for (int frame = 0; frame < 150; ++frame) {
        // The emitter moves on each frame, so the recording also covers how positions are
        // corrected for that.
        emitter.update(kStep, {float(frame) * 2.0f, 300.0f - float(frame)});
        const auto values = flatten(emitter.particles());
        frames.insert(frames.end(), values.begin(), values.end());
    }
    return frames;
}

// The parameter is the emitterType number written into the config.
class Determinism : public testing::TestWithParam<int> {};

TEST_P(Determinism, SameSeedGivesIdenticalParticles) {
    const auto first = recordRun(1234, GetParam());
    const auto second = recordRun(1234, GetParam());
    // Two empty recordings would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Another seed must give another recording, which shows that random draws do reach the
    // particles.
    EXPECT_NE(first, recordRun(4321, GetParam()));
}

// 0 is the gravity type and 1 the radial one.
INSTANTIATE_TEST_SUITE_P(Emitter, Determinism, testing::Values(0, 1));

TEST(Emitter, AnInvalidConfigNeverEmits) {
    // Parsing this text logs a line. It is captured and thrown away to keep the test output
    // readable.
    testing::internal::CaptureStderr();
    auto broken = std::make_shared<const EmitterConfig>(parseEmitterConfig("not a plist", "broken.plist"));
    testing::internal::GetCapturedStderr();
    // A config that failed to parse and a null pointer must behave alike: the emitter can be made,
    // updated and reset, but stays empty and inactive.
    for (auto config : {broken, std::shared_ptr<const EmitterConfig>()}) {
        Emitter emitter(config);
        EXPECT_FALSE(emitter.isActive());
        run(emitter, 60);
        // A reset restarts a stopped emitter, but it must not bring this one to life.
        emitter.resetSystem();
        run(emitter, 60);
        EXPECT_EQ(emitter.particleCount(), 0);
        EXPECT_FALSE(emitter.isActive());
    }
}

}  // namespace
