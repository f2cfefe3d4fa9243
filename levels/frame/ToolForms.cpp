/*
 * Gives two tools their work at the target: a syringe that injects and a tube that squeezes out
 * cream. Both hand the host's `finish` a motion of approach, action and rest, so the stage is
 * marked done before the motion starts and its closing steps wait for the motion's end.
 */
#include "levels/frame/ToolForms.h"

#include "engine/actions/actions.h"
#include "toolkit/ImageNames.h"

using namespace engine;

Stage injectionStage(FormHost& host, const Injection& shot) {
    Stage st{.kind = StageKind::Drag, .icon = shot.panel, .tool = shot.syringe, .byOwnBox = true};
    st.hintTarget = shot.dot;
    st.work = [&host, shot](Stage& s, Vec2) {
        // The syringe itself must reach the dot.
        if (!shot.syringe->boundingBox().intersectsRect(shot.dot->boundingBox())) return;
        // The dot's fades last 0.25 + 1.0 + 1.0 = 2.25 s but the syringe rests 1.5 s, so the dot
        // is still fading as the syringe leaves.
        host.finish(s,
               sequence(moveTo(0.5, shot.at), callback([&host, shot] {
                            host.playSound("Common_InjectionSnd.mp3");
                            shot.dot->runAction(sequence(fadeIn(0.25), delayTime(1.0), fadeOut(1.0)));
                            shot.syringe->runAction(animate(frameList(shot.frames, 2, 5), 0.3));
                        }),
                        delayTime(1.5)),
               [&host, shot] {
                   host.burst(shot.dot);
                   shot.panel->setTexture("CMN_PnlInj2.png");
               });
    };
    return st;
}

void squeeze(FormHost& host, Stage& st, const Squeeze& s, std::function<void()> then) {
    Sprite* tube = st.tool;
    host.finish(st,
           sequence(moveTo(0.5, s.at), callback([&host, s, tube] {
                        host.playSound("Common_Ointment1Snd.mp3");
                        s.cream->setVisible(true);
                        s.cream->runAction(scaleTo(s.time, s.creamScale));
                        tube->setTexture("MVR_010421_V2OintmentU2.png");
                        // This timer runs on the cream, apart from the tube's rest: with `time` 2
                        // and `rest` 1 the tube moves on after 1 s, while its picture changes back
                        // at 2 s.
                        s.cream->runAction(sequence(delayTime(s.time), callback([&host, s, tube] {
                                                        tube->setTexture("MVR_010421_V2OintmentU1.png");
                                                        if (s.burstWhenGrown) host.burst(s.cream);
                                                    })));
                    }),
                    delayTime(s.rest.value_or(s.time))),
           std::move(then));
}
