#include "tests/seventh_level/ColdSprayHold.h"

#include "engine/director.h"

namespace {

constexpr const char* kKey = "ColdSprayHold";

double now() { return engine::Director::instance().time(); }

}  // namespace

ColdSprayHold::ColdSprayHold(engine::Node* clock, float seconds, std::function<void()> done)
    : clock_(clock), seconds_(seconds), done_(std::move(done)) {}

float ColdSprayHold::held() const { return heldBefore_ + (since_ < 0 ? 0 : float(now() - since_)); }

void ColdSprayHold::over(bool inside) {
    if (finished_ || inside == (since_ >= 0)) return;
    if (!inside) {
        heldBefore_ = held();
        since_ = -1;
        clock_->unschedule(kKey);
        return;
    }
    since_ = now();
    clock_->scheduleOnce(
        [this](float) {
            finished_ = true;
            heldBefore_ = seconds_;
            since_ = -1;
            done_();
        },
        seconds_ - heldBefore_, kKey);
}
