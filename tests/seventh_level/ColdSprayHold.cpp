/*
 * Makes a stage row that finishes once the tool's probe has been over an area long enough in all.
 * The work callback starts or pauses the count as the probe enters or leaves, and a one-shot timer
 * on the tool ends the stage.
 */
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
    // Summed before since_ is cleared, as seconds() adds the running span only while holding: a
    // hold from 10 to 11.2 keeps 1.2 s.
    before_ = seconds();
    since_ = -1;
}

Stage holdRow(FormHost& host, Stage row, Hold hold) {
    FormHost* h = &host;
    row.back = ReturnForm::Custom;
    row.gesture = {.work = Gesture::Work::Hold, .seconds = hold.seconds};
    // The time, the loop and the mist stop: held long enough, or off the area or lifted before.
    auto stop = [h, hold](Stage& st) {
        hold.time->stop();
        h->loop().stop();
        if (st.emitter) st.emitter->stopSystem();
    };
    auto pause = [stop, hold](Stage& st) {
        if (!hold.time->holding()) return;
        st.tool->unschedule(kHeldLongEnough);
        stop(st);
    };
    row.work = [h, hold, stop, pause](Stage& st, Vec2) {
        const bool over = h->probeBox(st).intersectsRect(hold.area);
        if (!over) return pause(st);
        // A repeated call over the area must not restart the sound, mist or timer.
        if (hold.time->holding()) return;
        hold.time->start();
        h->loop().start(hold.loop);
        if (st.emitter) st.emitter->resetSystem();
        Stage* stage = &st;
        // Waits only for the rest: 2 s less 1.2 s already held leaves 0.8 s. The callback keeps
        // the stage's address, so the stage must not move meanwhile.
        st.tool->scheduleOnce(
            [h, hold, stop, stage](float) {
                stop(*stage);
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
