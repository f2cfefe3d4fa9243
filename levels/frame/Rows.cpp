/*
 * Fills a stage's row with the handlers that play it: each factory takes the row by value,
 * replaces the fields it needs and returns it. The handlers keep a pointer to the host and their
 * own copies of the data, so the host must outlive the row. Touches then reach the shared rub,
 * tap, stitch and bandage forms through `began` and `work`, and a stage ends by way of the host's
 * `finish`.
 */
#include "levels/frame/Rows.h"

#include "engine/actions/actions.h"
#include "engine/particle_system.h"
#include "levels/frame/RubForms.h"

using namespace engine;

Stage ontoRow(FormHost& host, Stage row, Onto o) {
    FormHost* h = &host;
    row.work = [h, o](Stage& st, Vec2) {
        // The overlap is tested anew on each move, so nothing happens until the boxes meet; the
        // host's `finish` then plays the move and runs the callback.
        const Rect box = st.byOwnBox ? st.tool->boundingBox() : h->probeBox(st);
        if (!box.intersectsRect(o.target->boundingBox())) return;
        if (o.sound) h->playSound(o.sound);
        ActionPtr move = moveTo(0.5, o.at);
        // Both parts last 0.5 s and run together, so the tool arrives already turned. A `turn` of
        // 0 still counts as given, since the optional is tested and not its value.
        if (o.turn) move = spawn(std::move(move), rotateTo(0.5, *o.turn));
        h->finish(st, std::move(move), [h, o] {
            if (o.burst) h->burst(o.target);
            if (o.then) o.then();
        });
    };
    return row;
}

Stage marksRow(FormHost& host, Stage row, MarksRub r) {
    FormHost* h = &host;
    row.finish.meterLeaves = true;
    row.work = [h, r](Stage& st, Vec2) {
        // Moves that leave a mark standing stop here, so what follows waits for the whole list.
        if (!rubMarks(*h, st, st.targets, r.loop, r.percent, r.step, r.each, r.burstEach)) return;
        if (r.burstAtEnd) h->burst(r.burstAtEnd);
        h->loop().stop();
        if (st.emitter) st.emitter->stopSystem();
        if (r.atEnd) r.atEnd();
        h->finish(st, nullptr, {});
    };
    return row;
}

Stage wipeRow(FormHost& host, Stage row, Wipe w) {
    FormHost* h = &host;
    row.finish.meterLeaves = true;
    row.work = [h, w](Stage& st, Vec2) {
        const Rect rubbed = w.area ? *w.area : w.over->boundingBox();
        if (!w.mark->isVisible() || !h->probeBox(st).intersectsRect(rubbed)) return;
        h->loop().start(w.loop);
        // A new `SwabWipe` for each stroke loses nothing, as progress is kept in the opacities and
        // the meter. From opacity 255, 125 strokes of 2 bring the mark to 5, and 125 times the
        // default 0.8 adds 100 to the meter.
        const bool wiped = SwabWipe(w.mark, w.stain, h->meter().bar()).stroke();
        if (w.each) w.each();
        if (!wiped) return;
        h->loop().stop();
        // The last stroke may leave an opacity of up to 5, so the faint rest is removed here.
        if (w.hides) w.mark->setVisible(false);
        else w.mark->setOpacity(0);
        if (w.burstAt) h->burst(*w.burstAt);
        else h->burst(w.mark);
        h->finish(st, nullptr, {});
    };
    return row;
}

Stage squeezeRow(FormHost& host, Stage row, Squeeze s, std::function<void()> then) {
    FormHost* h = &host;
    row.work = [h, s, then](Stage& st, Vec2) {
        if (!h->probeBox(st).intersectsRect(s.cream->boundingBox())) return;
        squeeze(*h, st, s, then);
    };
    return row;
}

Stage creamInRow(FormHost& host, Stage row, CreamIn c) {
    FormHost* h = &host;
    row.back = ReturnForm::Stay;
    row.finish.meterLeaves = true;
    row.began = [h, c](Stage& st, Vec2 p, Vec2) { fingerDown(*h, st, p, c.touch, c.touchLoop); };
    row.work = [h, c](Stage& st, Vec2) { rubCreamIn(*h, st, c.cream, c.over, c.loop, c.growth, c.percent); };
    // The third point repeats the first, which brings the finger back to where it began.
    row.customHint = [c](const Stage&) { return Hint{HintKind::Double, c.from, c.to, c.from}; };
    return row;
}

Stage tapRow(FormHost& host, Stage row, TapSteps steps, std::function<ActionPtr(Node* item, int n)> work,
             std::function<void()> then) {
    FormHost* h = &host;
    row.began = [h, steps, work, then](Stage& st, Vec2 p, Vec2) { tapStep(*h, st, p, steps, work, then); };
    return row;
}

Stage stitchRow(FormHost& host, Stage row, Stitching sewing) {
    FormHost* h = &host;
    row.began = [h, sewing](Stage& st, Vec2 p, Vec2) { stitchTap(*h, st, p, sewing); };
    return row;
}

Stage strokeRow(FormHost& host, Stage row, const Node* target, Stroke stroke, std::function<void()> then) {
    FormHost* h = &host;
    row.work = [h, target, stroke, then](Stage& st, Vec2) { drawStroke(*h, st, target, stroke, then); };
    return row;
}

Stage designsFirst(FormHost& host, Stage row, std::function<Vec2()> hintAt, std::function<void()> opening) {
    FormHost* h = &host;
    row.began = [h, opening](Stage& st, Vec2 p, Vec2) { bandageTouch(*h, st, p, opening); };
    // `hintAt` is called when the hint is asked for, not when the row is built, so it can follow a
    // target that has moved.
    row.customHint = [h, hintAt](const Stage& st) { return bandageHint(*h, st, hintAt()); };
    return row;
}

Stage layRow(FormHost& host, Stage row, Laying l) {
    FormHost* h = &host;
    row = designsFirst(host, std::move(row), l.hintAt, l.opening);
    // `l.move()` is evaluated on every call, before `layBandage` runs, so it should only build an
    // action and change nothing else.
    row.work = [h, l](Stage& st, Vec2) { layBandage(*h, st, l.onto, l.move(), l.burstAt); };
    return row;
}

Stage wrapRow(FormHost& host, Stage row, Wrapping turns, Dressing dressing) {
    FormHost* h = &host;
    row.began = [h, turns, dressing](Stage& st, Vec2 p, Vec2) { wrapDressing(*h, st, p, turns, dressing); };
    return row;
}
