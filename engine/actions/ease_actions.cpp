/*
 * Wraps a timed change so that the wrapper keeps the clock and the inner change only draws. The
 * inner action is started and stopped along with the wrapper but never advanced; it receives the
 * curved progress through update.
 */
#include "engine/actions/actions.h"
#include "engine/actions/eases.h"

namespace engine {
namespace {

// Runs a timed change with its progress reshaped by an ease curve.
template <class Curve>
class Eased : public IntervalAction {
public:
    // The base is initialised before inner_, so the duration is read before the pointer is moved
    // from.
    Eased(IntervalPtr inner, Curve curve) : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void stop() override {
        IntervalAction::stop();
        inner_->stop();
    }
    // A curve may leave [0, 1] on the way: backIn(0.5) is about -0.088, so a move from 0 to 100
    // stands near -8.8 halfway through.
    void update(double t) override { inner_->update(curve_(t)); }
    // The inner step's update only sets the node.
    IntervalAction* runningStep() override { return this; }

private:
    IntervalPtr inner_;
    Curve curve_;
};

template <class Curve>
IntervalPtr eased(IntervalPtr inner, Curve curve) {
    return std::make_unique<Eased<Curve>>(std::move(inner), curve);
}

}  // namespace

IntervalPtr easeBackIn(IntervalPtr a) { return eased(std::move(a), ease::backIn); }
IntervalPtr easeBackOut(IntervalPtr a) { return eased(std::move(a), ease::backOut); }
IntervalPtr easeBackInOut(IntervalPtr a) { return eased(std::move(a), ease::backInOut); }
IntervalPtr easeElasticOut(IntervalPtr a, double period) {
    // The period is captured by value because the curve outlives this call.
    return eased(std::move(a), [period](double t) { return ease::elasticOut(t, period); });
}
IntervalPtr easeBounceOut(IntervalPtr a) { return eased(std::move(a), ease::bounceOut); }
IntervalPtr easeSineOut(IntervalPtr a) { return eased(std::move(a), ease::sineOut); }

}  // namespace engine
