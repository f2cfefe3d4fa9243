// Ease curves at the start, the middle and the end, with the middle values
// worked out by hand from each curve's formula.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/actions/actions.h"
#include "engine/actions/eases.h"
#include "test_support.h"

namespace {

using namespace engine;

// Tests the ease curves twice: as plain functions from progress to eased progress, and as wrappers
// round actions that move a node. The tables of EaseCase and EasedMove feed one parameterised test
// each, so a new curve needs only a new row. The action tests count frames of a sixtieth of a
// second, which puts the halfway point of a one second action at frame 30, where the curve's
// middle value can be read from the node.
struct EaseCase {
    std::string name;
    std::function<double(double)> curve;
    double atHalf;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of EaseCase. It puts
// the curve's name in messages in place of raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, because an action relies on them to start and finish on its
// values. Only the middle may carry rounding.
TEST_P(EaseCurve, StartsAtZeroEndsAtExactlyOneAndPassesTheMiddleValue) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(c.curve(0.0), 0.0);
    EXPECT_NEAR(c.curve(0.5), c.atHalf, 1e-12);
    EXPECT_EQ(c.curve(1.0), 1.0);
}

// The last argument turns the row's name into part of the test name, so names must be unique and
// free of spaces and punctuation. elasticOut needs a lambda because it also takes a period. The
// value for sineOut is sin(45°).
INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseCurve,
    ::testing::Values(
        // 0.25 · (2.70158 · 0.5 − 1.70158)
        EaseCase{"backIn", ease::backIn, -0.0876975},
        // 0.25 · (2.70158 · −0.5 + 1.70158) + 1
        EaseCase{"backOut", ease::backOut, 1.0876975},
        // u = 1 falls in the second half: v = −1, (−(s'+1) + s') / 2 + 1
        EaseCase{"backInOut", ease::backInOut, 0.5},
        // 2^−5 · sin(150°) + 1
        EaseCase{"elasticOut03", [](double t) { return ease::elasticOut(t, 0.3); }, 1.015625},
        // 2^−5 · sin(310°) + 1
        EaseCase{"elasticOut045", [](double t) { return ease::elasticOut(t, 0.45); },
                 1 - 0.03125 * 0.76604444311897801},
        // second piece: 7.5625 · (0.5 − 1.5/2.75)² + 0.75
        EaseCase{"bounceOut", ease::bounceOut, 0.765625},
        EaseCase{"sineOut", ease::sineOut, 0.70710678118654757}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

// Compares the value just before each join with the value on it. By the formula above the curve is
// 1 at the joins: 7.5625 · (0.5/2.75)² + 0.75 = 0.25 + 0.75. A wrong offset in one piece would
// show as a jump.
TEST(EaseCurve, BounceOutPiecesMeetWhereTheyJoin) {
    const double d = 2.75;
    for (double edge : {1 / d, 2 / d, 2.5 / d}) EXPECT_NEAR(ease::bounceOut(edge - 1e-9), ease::bounceOut(edge), 1e-6);
}

// By the formulas above, backOut(0.8) is about 1.046 and backIn(0.2) about -0.046, so callers
// can't count on a result between 0 and 1.
TEST(EaseCurve, BackOutOvershootsAndBackInDipsBelowZero) {
    EXPECT_GT(ease::backOut(0.8), 1.0);
    EXPECT_LT(ease::backIn(0.2), 0.0);
}

// An eased action puts the node exactly on its target in its last frame, whatever the curve.
struct EasedMove {
    std::string name;
    // Takes over the plain action and gives back the eased one to run in its place.
    std::function<IntervalPtr(IntervalPtr)> wrap;
};

void PrintTo(const EasedMove& c, std::ostream* os) { *os << c.name; }

// EngineTest is already a GoogleTest fixture, so the parameter comes through WithParamInterface.
// TestWithParam would bring in a second Test base.
class EasedAction : public enginetest::EngineTest, public ::testing::WithParamInterface<EasedMove> {};

// Half a second is 30 frames: after 29 the action is still running, and the 30th both lands it and
// removes it. The target's fractions are exact in a float, so the comparison can be exact too.
TEST_P(EasedAction, LandsExactlyOnTheTarget) {
    Node* n = add(Node::create());
    n->setPosition(10, 20);
    n->runAction(GetParam().wrap(moveTo(0.5, {333.25f, -71.5f})));
    runtime.step(29);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
    runtime.step(1);
    EXPECT_EQ(n->position(), Vec2(333.25f, -71.5f));
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AllEases, EasedAction,
    ::testing::Values(EasedMove{"backIn", [](IntervalPtr a) { return easeBackIn(std::move(a)); }},
                      EasedMove{"backOut", [](IntervalPtr a) { return easeBackOut(std::move(a)); }},
                      EasedMove{"backInOut", [](IntervalPtr a) { return easeBackInOut(std::move(a)); }},
                      EasedMove{"elasticOut", [](IntervalPtr a) { return easeElasticOut(std::move(a), 0.45); }},
                      EasedMove{"bounceOut", [](IntervalPtr a) { return easeBounceOut(std::move(a)); }},
                      EasedMove{"sineOut", [](IntervalPtr a) { return easeSineOut(std::move(a)); }}),
    [](const ::testing::TestParamInfo<EasedMove>& info) { return info.param.name; });

class EaseInAction : public enginetest::EngineTest {};

TEST_F(EaseInAction, ReshapesProgressOfTheWrappedChange) {
    Node* n = add(Node::create());
    // Half of the second gives backOut(0.5) = 1.0876975, times the change of 100.
    n->runAction(easeBackOut(moveBy(1.0, {100, 0})));
    runtime.step(30);
    EXPECT_NEAR(n->position().x, 108.76975, 1e-3);
}

TEST_F(EaseInAction, OvershootCarriesAnAbsoluteChangePastItsTarget) {
    Node* n = add(Node::create());
    // The result must match the moveBy case: a target given as a position is no limit on the way
    // there.
    n->runAction(easeBackOut(moveTo(1.0, {100, 0})));
    runtime.step(30);
    EXPECT_NEAR(n->position().x, 108.76975, 1e-3);
}

TEST_F(EaseInAction, ElasticOutKeepsItsPeriod) {
    Node* n = add(Node::create());
    n->setScale(0);
    // At half time a period of 0.3 gives 1.015625, while 0.45 would give about 0.976, so losing
    // the period on the way to the curve would show.
    n->runAction(easeElasticOut(scaleTo(1.0, 1.0f), 0.3));
    runtime.step(30);
    EXPECT_NEAR(n->scale(), 1.015625, 1e-5);
}

}  // namespace
