#include "tests/seventh_level/ColdSprayHold.h"

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

using namespace engine;

namespace {

constexpr const char* kHeldLongEnough = "HeldLongEnough";

double now() { return Director::instance().time(); }

}  // namespace

float HoldTime::seconds() const { return before_ + (holding() ? float(now() - since_) : 0); }

void HoldTime::start() {
    if (!holding()) since_ = now();
}

void HoldTime::stop() {
    before_ = seconds();
    since_ = -1;
}

Stage holdRow(FormHost& host, Stage row, Hold hold) {
    FormHost* h = &host;
    row.back = ReturnForm::Custom;
    row.gesture = {.work = Gesture::Work::Hold, .seconds = hold.seconds};
    // Off the area or lifted: the time, the loop and the mist stop.
    auto pause = [h, hold](Stage& st) {
        if (!hold.time->holding()) return;
        hold.time->stop();
        st.tool->unschedule(kHeldLongEnough);
        h->loop().stop();
        if (st.emitter) st.emitter->stopSystem();
    };
    row.work = [h, hold, pause](Stage& st, Vec2) {
        const bool over = h->probeBox(st).intersectsRect(hold.area);
        if (!over) return pause(st);
        if (hold.time->holding()) return;
        hold.time->start();
        h->loop().start(hold.loop);
        if (st.emitter) st.emitter->resetSystem();
        Stage* stage = &st;
        st.tool->scheduleOnce(
            [h, hold, pause, stage](float) {
                pause(*stage);
                h->finish(*stage, nullptr, hold.then);
            },
            hold.seconds - hold.time->seconds(), kHeldLongEnough);
    };
    row.returned = [h, pause](Stage& st) {
        pause(st);
        h->plainReturn(st);
    };
    return row;
}
