/*
 * Plays the tool work along a cut by building one sequence for each form and handing it to the
 * host's `finish`. A stroke or a spread starts only when the stage's probe meets the target's box,
 * the letting go only when the tap falls on the scissors.
 */
#include "levels/frame/CutForms.h"

#include "engine/actions/actions.h"

using namespace engine;

ActionPtr drawLine(ProgressTimer* line, double step) {
    // Each step adds one point, so a bar at 0 is full after 100 steps: with a `step` of 0.01 the
    // line takes about 1 s.
    return repeat(sequence(callback([line] { line->setPercentage(line->percentage() + 1); }), delayTime(step)), 100);
}

bool drawStroke(FormHost& host, Stage& st, const Node* target, const Stroke& s, std::function<void()> then) {
    if (!host.probeBox(st).intersectsRect(target->boundingBox())) return false;
    std::vector<ActionPtr> steps;
    steps.push_back(moveTo(0.5, s.start));
    // The stroke is copied into the callback, because it runs after this call has returned; the
    // host is held by reference and must still exist then.
    steps.push_back(callback([&host, s] {
        if (s.line) s.line->runAction(drawLine(s.line, s.step));
        if (s.begins) s.begins();
        host.playSound(s.sound);
    }));
    for (const auto& [time, to] : s.path) steps.push_back(moveTo(time, to));
    if (s.pause > 0) steps.push_back(delayTime(s.pause));
    host.finish(st, sequence(std::move(steps)), std::move(then));
    return true;
}

void spreadCut(FormHost& host, Stage& st, Vec2 at, const Scissors& s) {
    if (!host.probeBox(st).intersectsRect(s.cut->boundingBox())) return;
    Sprite* scissors = st.tool;
    // The frames are started from a callback, which the sequence does not wait for; the closing
    // delay gives them their time, five frames of 0.2 s filling it exactly.
    host.finish(st,
                sequence(moveTo(0.5, at), callback([scissors, s] {
                        scissors->runAction(animate(s.spreading, 0.2));
                        scissors->setLocalZOrder(1);
                        s.cut->runAction(animate(s.opening, 0.2));
                    }),
                    delayTime(1.0)),
                [&host, s] { host.burst(s.cut); });
}

void letCutClose(FormHost& host, Stage& st, Vec2 p, const Scissors& s) {
    Sprite* scissors = st.tool;
    if (!scissors->boundingBox().containsPoint(p)) return;
    host.lockTouches();
    host.playSound("Tap Button.mp3");
    host.finish(st,
                sequence(callback([scissors, s] {
                        scissors->runAction(animate(s.letting, 0.2));
                        s.cut->runAction(animate(s.closing, 0.2));
                    }),
                    delayTime(1.0)),
                [&host, s] { host.burst(s.cut); });
}
