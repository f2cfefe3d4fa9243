/*
 * Each tap on the roll lays one turn: the stage's step, counted from 1, picks the layer to fade
 * in, and the last turn calls `done` instead of opening the touches again.
 */
#include "levels/frame/WrapForm.h"

#include "engine/actions/actions.h"
#include "levels/frame/TapForms.h"

using namespace engine;

void wrapTap(FormHost& host, Stage& st, Vec2 p, const Wrapping& w) {
    if (!tapped(host, p, w.roll)) return;
    const int n = st.step;
    if (w.reopens) st.stepDone = true;
    w.layers[size_t(n - 1)]->runAction(fadeIn(0.5));
    host.playSound("Common_BandageSnd1.mp3");
    Stage* stage = &st;
    FormHost* h = &host;
    // The callback runs after this function has returned, so it holds its own copy of `w`.
    w.roll->runAction(sequence(w.lay(n), callback([h, stage, w, n] {
                                   if (n == int(w.layers.size())) {
                                       w.done();
                                       return;
                                   }
                                   ++stage->step;
                                   if (w.reopens) stage->stepDone = false;
                                   h->scheduleTouch(0.5f);
                                   w.roll->runAction(w.toStart(n + 1));
                               })));
}
