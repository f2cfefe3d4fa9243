/*
 * Runs the bandage stage from the first touch on its icon to the end of the level, each step
 * started by a touch and finished in callbacks of the roll's actions. The icon's opacity tells
 * whether the designs were opened, and the stage's `step` counts the turns from 1. The callbacks
 * keep plain pointers to host, stage and nodes, so these must outlive the running actions.
 */
#include "levels/frame/BandageForms.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/frame/TapForms.h"

using namespace engine;

namespace {

// The bandage's icon keeps in its opacity whether the design panel was opened.
constexpr uint8_t kDesignsAhead = 255, kDesignsOpened = 254;
// Any opacity but 255 counts as opened, so a fade run on the icon would change the answer; 254
// looks the same to the player.
bool designsOpened(const Node* icon) { return icon->opacity() != kDesignsAhead; }

}  // namespace

void wrapTap(FormHost& host, Stage& st, Vec2 p, const Wrapping& w) {
    if (!tapped(host, p, w.roll)) return;
    const int n = st.step;
    if (w.reopens) st.stepDone = true;
    w.layers[size_t(n - 1)]->runAction(fadeIn(0.5));
    host.playSound("Common_BandageSnd1.mp3");
    Stage* stage = &st;
    FormHost* h = &host;
    // `w` and `n` are captured by value because the turn ends long after this call has returned.
    // With five layers, the tap at step 5 lays `layers[4]` and then runs `done`; `step` stays 5
    // and, if `reopens` is set, the stage stays done.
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

bool layBandage(FormHost& host, Stage& st, const Rect& target, ActionPtr move, const Node* burstAt) {
    // Until the boxes meet nothing changes, so this can be asked again on every move.
    if (!host.probeBox(st).intersectsRect(target)) return false;
    FormHost* h = &host;
    host.finish(st, std::move(move), [h, burstAt] { h->burst(burstAt); });
    return true;
}

Hint bandageHint(const FormHost& host, const Stage& st, Vec2 firstLayer) {
    if (!designsOpened(st.icon)) return {HintKind::Tap, host.inLayer(st.icon)};
    return {HintKind::Move, host.inLayer(st.icon), firstLayer};
}

void bandageTouch(FormHost& host, Stage& st, Vec2 p, const std::function<void()>& opening) {
    Sprite* icon = st.icon;
    if (st.toolHeld || !icon->boundingBox().containsPoint(p)) return;
    if (designsOpened(icon)) {
        host.pickUp(st, p, icon);
        return;
    }
    // The first touch opens the design panel instead of giving the roll.
    icon->setOpacity(kDesignsOpened);
    host.lockTouches();
    host.playSound("Tap Button.mp3");
    // An `opening` replaces the panels' own way entirely; it does not run in addition to it.
    if (opening) opening();
    else if (host.panels().use() == PanelAfterUse::Sinks) host.panels().sink(icon, 0.5f);
    // The icons on the tray leave for the panel.
    else host.panels().emptyTray();
    host.openDesigns();
}

namespace {

// The last turn of the stage's roll is laid: the level is complete.
void dressingDone(FormHost& host, Stage& st, const Dressing& d) {
    host.burst(d.burstAt);
    Sprite* roll = st.tool;
    Sprite* icon = st.icon;
    FormHost* h = &host;
    // Without a close-up, `tidy` and `dressed` are ignored; with one, `dressed` must be set.
    if (!d.closeUp) {
        // On the table the roll's icon leaves the tray.
        roll->runAction(sequence(moveTo(0.5, icon->position()), callback([h, roll, icon] {
                                     roll->setPosition(kParked);
                                     icon->setVisible(true);
                                     h->panels().leave(icon, true);
                                     h->completeLevel();
                                 })));
        return;
    }
    // The icon is back after 0.5 s, and the level completes at 1.5 s.
    roll->runAction(sequence(moveTo(0.5, icon->position()), callback([h, d, roll, icon] {
                                 if (d.tidy) d.tidy();
                                 roll->setPosition(kParked);
                                 icon->setVisible(true);
                                 h->panels().sink(icon, 0.5f);
                             }),
                             delayTime(1.0), callback([h, d] {
                                 d.dressed->setVisible(true);
                                 h->completeLevel();
                                 h->zoom().outOf(d.closeUp);
                             })));
}

}  // namespace

void wrapDressing(FormHost& host, Stage& st, Vec2 p, Wrapping turns, Dressing d) {
    // Must come before `d` is copied into the callback below, which replaces any `done` the caller
    // gave.
    if (!d.burstAt) d.burstAt = turns.layers.front();
    Stage* stage = &st;
    FormHost* h = &host;
    turns.done = [h, stage, d] { dressingDone(*h, *stage, d); };
    wrapTap(host, st, p, turns);
}
