/*
 * Lays the bandage roll on its target, then shows one layer per tap, with the stage's `step`
 * choosing the layer. The callbacks keep the addresses of host, stage and nodes, so these must
 * stay in place until the actions end.
 */
#include "levels/frame/BandageForms.h"

#include "engine/actions/actions.h"
#include "levels/frame/TapForms.h"

using namespace engine;

void wrapTap(FormHost& host, Stage& st, Vec2 p, const Wrapping& w) {
    if (!tapped(host, p, w.roll)) return;
    const int n = st.step;
    if (w.reopens) st.stepDone = true;
    // `step` counts from 1: step 1 fades in layers[0].
    w.layers[size_t(n - 1)]->runAction(fadeIn(0.5));
    host.playSound("Common_BandageSnd1.mp3");
    Stage* stage = &st;
    FormHost* h = &host;
    // `w` is captured by copy, so the caller's Wrapping may go before the move ends.
    w.roll->runAction(sequence(w.lay(n), callback([h, stage, w, n] {
                                   // With three layers, the third tap ends here: `step` stays 3
                                   // and `done` takes over, with no touch opening scheduled.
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

bool layBandage(FormHost& host, Stage& st, const Rect& target, ActionPtr move, const Node* burstAt) {
    if (!host.probeBox(st).intersectsRect(target)) return false;
    FormHost* h = &host;
    host.finish(st, std::move(move), [h, burstAt] { h->burst(burstAt); });
    return true;
}

Hint bandageHint(const FormHost& host, const Stage& st, Vec2 firstLayer) {
    if (st.icon->opacity() == 255) return {HintKind::Tap, host.inLayer(st.icon)};
    return {HintKind::Move, host.inLayer(st.icon), firstLayer};
}
