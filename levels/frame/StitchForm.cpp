/*
 * Lays a needle on a seam and then sews it tap by tap. `needleStage` leaves the needle on the
 * first stitch, where `stitchTap` expects to be tapped; `step` carries the count from one tap to
 * the next.
 */
#include "levels/frame/StitchForm.h"

#include "engine/actions/actions.h"
#include "levels/frame/TapForms.h"

using namespace engine;

Stage needleStage(FormHost& host, Sprite* panel, Sprite* needle, Sprite* firstStitch) {
    Stage st{.kind = StageKind::Drag, .icon = panel, .tool = needle, .toolOffset = {-125, -125},
             .probeOffset = {-125, -125}, .hintTarget = firstStitch,
             .finish = {.tool = ToolAfter::Stays, .openAfter = 0.5f}};
    FormHost* h = &host;
    st.work = [h, needle, firstStitch](Stage& s, Vec2) {
        // The needle's own box must cover the stitch.
        if (!needle->boundingBox().intersectsRect(firstStitch->boundingBox())) return;
        // It stands on its point while it sews, leaning back over the seam: its
        // curve and thread stay on the screen and clear of the top right corner.
        h->finish(s, spawn(moveTo(0.5, firstStitch->position()), rotateTo(0.5, -30)),
                  [h, firstStitch] { h->burst(firstStitch); });
    };
    return st;
}

// Needs `step` between 1 and the number of stitches, and `pull` set, as neither is checked;
// `drawn` may be empty.
void stitchTap(FormHost& host, Stage& st, Vec2 p, const Stitching& sewing, std::function<void()> then) {
    Sprite* needle = st.tool;
    if (!tapped(host, p, needle)) return;
    if (sewing.tapSound) host.playSound("Tap Button.mp3");
    host.playSound("Common_StitchSnd.mp3");
    const int n = st.step;
    const int last = int(sewing.stitches.size());
    sewing.stitches[size_t(n - 1)]->runAction(scaleTo(0.25, 1.0f));
    if (sewing.drawn) sewing.drawn(n);
    // The callback runs after this function has returned, so it holds the stage by pointer and the
    // sewing by copy. The row must stay at its address until then.
    Stage* stage = &st;
    FormHost* h = &host;
    needle->runAction(
        sequence(moveBy(0.25, sewing.pull(n)), callback([h, stage, sewing, n, last, needle, then = std::move(then)] {
                     if (n != last) {
                         ++stage->step;
                         // `n` counts from 1 and the list from 0, so index `n` is the next stitch:
                         // after stitch 1, the needle goes to `stitches[1]`, the second. Touches
                         // are scheduled for the same 0.3 s.
                         needle->runAction(moveTo(0.3, sewing.stitches[size_t(n)]->position()));
                         h->scheduleTouch(0.3f);
                         return;
                     }
                     h->burst(sewing.seam);
                     h->finish(*stage, nullptr, then);
                 })));
}
