// The stage forms several levels share, written once on the treatment frame.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/particle_system.h"
#include "levels/frame/RubForms.h"
#include "levels/frame/TreatmentScene.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

// ---------------------------------------------------------------- taps and fingers

void TreatmentScene::fingerDown(Stage& st, Vec2 p, const Node* area, const char* loop) {
    // A finger already down is not taken twice, so the touches are locked and the loop started
    // once for each hold.
    if (st.toolHeld || !area->boundingBox().containsPoint(p)) return;
    st.toolHeld = true;
    lockTouches();
    if (loop) startLoop(loop);
}

void TreatmentScene::zoomTap(Stage& st, Vec2 p, const Rect& area, Node* view) {
    if (!tapped(*this, p, area)) return;
    zoomIn(view);
    playSound("Tap Button.mp3");
    finish(st);
}

// ---------------------------------------------------------------- rubbing

void TreatmentScene::rubCreamIn(Stage& st, Node* cream, const Node* over, const char* loop, float growth,
                                float percent) {
    if (!cream->isVisible() || !probeMeets(over)) return;
    if (loop) startLoop(loop);
    // The rub object can be made anew for each stroke because it keeps no progress of its own:
    // that lives in the cream's scale and the meter.
    if (!CreamRub(cream, progressBar, growth, percent).stroke()) return;
    burst(cream);
    stopLoop();
    meterLeave();
    finish(st);
}

void TreatmentScene::wipedAway(Stage& st, Node* mark) {
    mark->setVisible(false);
    stopLoop();
    burst(mark);
    meterLeave();
    finish(st);
}

bool TreatmentScene::rubMarks(Stage& st, const std::vector<Node*>& marks, const char* loop, float percent, int step,
                              const std::function<void(Node* mark)>& each) {
    for (Node* mark : marks) {
        if (!mark->isVisible() || !probeMeets(mark)) continue;
        // The sound and the emitter are started together and only while no loop is playing;
        // restarting them on each move would cut them off again and again.
        if (loop && loopSoundOn == 0) {
            startLoop(loop);
            if (st.emitter) st.emitter->resetSystem();
        }
        addProgress(percent);
        fade(mark, step);
        if (each) each(mark);
        // A mark counts as gone at 5 or less. It is then hidden, so later calls skip it and it is
        // counted only once.
        if (mark->opacity() > 5) continue;
        burst(mark);
        ++st.step;
        mark->setVisible(false);
    }
    // `step` starts at 1 and grows by one for each mark gone, so with three marks the result turns
    // true when it reaches 4.
    return st.step > int(marks.size());
}

// ---------------------------------------------------------------- bandage

void TreatmentScene::bandageTouch(Stage& st, Vec2 p, const std::function<void()>& opening) {
    Sprite* icon = st.icon;
    if (st.toolHeld || !icon->boundingBox().containsPoint(p)) return;
    // The icon's opacity tells the two touches apart: 255 means the design panel has not been
    // opened yet, and the 254 set below lets every later touch pick up the roll.
    if (icon->opacity() != 255) {
        pickUp(st, p, icon);
        return;
    }
    // The first touch opens the design panel instead of giving the roll.
    icon->setOpacity(254);
    lockTouches();
    playSound("Tap Button.mp3");
    if (opening) {
        opening();
    } else if (data().panels == PanelAfterUse::Sinks) {
        sink(icon, 0.5f);
    } else {
        // The icons on the tray leave for the panel.
        if (slots_[0]) leave(slots_[0], false);
        if (slots_[1]) leave(slots_[1], true);
    }
    panel.open();
}

void TreatmentScene::wrapDressing(Stage& st, Vec2 p, Wrapping turns, Dressing d) {
    // Without a place of its own the burst goes to the first layer, so `layers` must then hold at
    // least one.
    if (!d.burstAt) d.burstAt = turns.layers.front();
    Stage* stage = &st;
    // The dressing is copied, but the row is kept by pointer and must stay where it is until the
    // last turn is laid.
    turns.done = [this, stage, d] { dressingDone(*stage, d); };
    wrapTap(*this, st, p, turns);
}

void TreatmentScene::dressingDone(Stage& st, const Dressing& d) {
    burst(d.burstAt);
    Sprite* roll = st.tool;
    Sprite* icon = st.icon;
    if (!d.closeUp) {
        // On the table the roll's icon leaves the tray.
        flyHome(roll, icon, [this, roll, icon] {
            roll->setPosition(kParked);
            icon->setVisible(true);
            leave(icon, true);
            completeLevel();
        });
        return;
    }
    // Out of a close-up the roll takes 0.5 s to reach its icon, and the panel sinks during the 1 s
    // wait. The finished dressing is shown before the close-up zooms out, so it is already there
    // when the limb comes into view. `dressed` is used without a test and must be set whenever
    // `closeUp` is.
    roll->runAction(sequence(moveTo(0.5, icon->position()), callback([this, d, roll, icon] {
                                 if (d.tidy) d.tidy();
                                 roll->setPosition(kParked);
                                 icon->setVisible(true);
                                                      sink(icon, 0.5f);
                             }),
                             delayTime(1.0), callback([this, d] {
                                 d.dressed->setVisible(true);
                                 completeLevel();
                                 zoomOut(d.closeUp);
                             })));
}
