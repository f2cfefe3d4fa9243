/*
 * Plays stages driven by taps on a tool or an area. A tap that hits locks the touches, and the
 * form then either schedules them open again for the next item or finishes the stage.
 */
#include "levels/frame/TapForms.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/sprite.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

// A miss changes nothing. After a hit the caller must see that the touches open again.
bool tapped(FormHost& host, Vec2 p, const Rect& area) {
    if (!area.containsPoint(p)) return false;
    host.lockTouches();
    return true;
}

void tapStep(FormHost& host, Stage& st, Vec2 p, const TapSteps& steps,
             const std::function<ActionPtr(Node*, int)>& work, std::function<void()> then) {
    Sprite* tool = st.tool;
    if (!tapped(host, p, tool)) return;
    const int n = st.step;
    Node* item = steps.items[size_t(n - 1)];
    Stage* stage = &st;
    FormHost* h = &host;
    // `work` is called at once, and the action it returns runs on the tool; the callback waits for
    // that action to end.
    tool->runAction(sequence(work(item, n), callback([h, stage, tool, steps, n, item, then = std::move(then)] {
                                 if (steps.burstIn) {
                                     Gen->PlayCompPar(steps.burstIn, item->position(), true);
                                 } else {
                                     h->burst(item->position());
                                 }
                                 if (n != int(steps.items.size())) {
                                     ++stage->step;
                                     h->scheduleTouch(0.5f);
                                     // `waitBy`, when given, needs an entry for each item. With
                                     // three items, after the first (`n` = 1) the tool waits by
                                     // `by[1]`, the second.
                                     const auto& by = steps.waitBy.empty() ? steps.items : steps.waitBy;
                                     tool->runAction(moveTo(0.5, by[size_t(n)]->position() + steps.waitAt));
                                     return;
                                 }
                                 if (steps.last) steps.last();
                                 // With no `back`, the null action leaves the tool's return to the
                                 // row's finish settings.
                                 h->finish(*stage, steps.back ? steps.back() : nullptr, then);
                             })));
}

void zoomTap(FormHost& host, Stage& st, Vec2 p, const Rect& area, Node* view) {
    if (!tapped(host, p, area)) return;
    host.zoom().into(view);
    host.playSound("Tap Button.mp3");
    host.finish(st, nullptr, {});
}
