// The stage forms several levels share, written once on the treatment frame.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "levels/TreatmentScene.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The largest uint32_t. At 0.25 s a pulse it would take some 34 years to run out, so the action
// has to be stopped explicitly.
constexpr uint32_t kEndless = 4294967295u;

}  // namespace

// ---------------------------------------------------------------- taps and fingers

bool TreatmentScene::tapped(Vec2 p, const Node* target) { return tapped(p, target->boundingBox()); }

// A hit has side effects: it locks touch and clears the instruction, so a caller that gets true
// takes on the job of having touch opened again. A miss changes nothing.
bool TreatmentScene::tapped(Vec2 p, const Rect& area) {
    if (!area.containsPoint(p)) return false;
    touchLocked = true;
    Gen->ClearInstruction(this);
    return true;
}

// While the tool is held, further touches are ignored, so the loop is not started twice. A null
// loop gives a silent stage.
void TreatmentScene::fingerDown(Stage& st, Vec2 p, const Node* area, const char* loop) {
    if (st.toolHeld || !area->boundingBox().containsPoint(p)) return;
    st.toolHeld = true;
    touchLocked = true;
    Gen->ClearInstruction(this);
    if (loop) startLoop(loop);
}

// Only builds the action; the caller runs it on the tool. The follow-up comes last, when the tool
// is parked and the panel shows, so it may move or retexture the panel or schedule touch anew. It
// may be empty.
ActionPtr TreatmentScene::returnsHome(Sprite* tool, Sprite* panel, std::function<void()> then, float openAfter) {
    return sequence(moveTo(0.5, panel->position()), callback([this, tool, panel, then = std::move(then), openAfter] {
                        tool->setPosition(kParked);
                        panel->setVisible(true);
                        scheduleTouch(openAfter);
                        if (then) then();
                    }));
}

// A hundred steps of one point each take an empty line to full; a step of 0.02 makes that about 2
// s. The line has to stay alive until then.
ActionPtr TreatmentScene::drawLine(ProgressTimer* line, double step) {
    return repeat(sequence(callback([line] { line->setPercentage(line->percentage() + 1); }), delayTime(step)), 100);
}

// The burst waits for the tool to arrive, so the node it is placed by must still exist half a
// second after the call.
void TreatmentScene::settle(Sprite* tool, Vec2 at, const Node* burstAt, float touchAfter) {
    tool->runAction(sequence(moveTo(0.5, at), callback([this, burstAt, touchAfter] {
                                 burst(burstAt);
                                 scheduleTouch(touchAfter);
                             })));
}

// ---------------------------------------------------------------- rubbing and tap steps

bool TreatmentScene::rubMarks(const std::vector<Node*>& marks, const char* loop, float percent, int step) {
    for (Node* mark : marks) {
        // Hidden marks are the finished ones; skipping them keeps each from being counted twice.
        if (!mark->isVisible() || !probeMeets(mark)) continue;
        startLoop(loop);
        addProgress(percent);
        fade(mark, step);
        // Opacity 5 or less counts as rubbed away, so the last faint trace need not be worked off.
        if (mark->opacity() > 5) continue;
        burst(mark);
        ++stepIndex;
        mark->setVisible(false);
    }
    // The index starts at 1 and rises once per finished mark, so three marks are done when it
    // reaches 4.
    return stepIndex > int(marks.size());
}

void TreatmentScene::tapStep(Vec2 p, Stage& st, const TapSteps& steps, const std::function<ActionPtr(Node*)>& work,
                             std::function<void()> last) {
    if (!tapped(p, steps.tool)) return;
    // Steps count from 1 while the list counts from 0. With three items, the first tap works on
    // items[0] and then moves the tool to items[1]; the third finds n equal to the size and ends
    // the stage.
    const int n = stepIndex;
    Node* item = steps.items[size_t(n - 1)];
    Stage* stage = &st;
    // The callback runs after this call has returned, so it holds its own copy of the steps. The
    // stage is held by pointer and must stay where it is until then.
    steps.tool->runAction(sequence(work(item), callback([this, stage, steps, n, item, last = std::move(last)] {
                                       burst(item);
                                       if (n != int(steps.items.size())) {
                                           ++stepIndex;
                                           scheduleTouch(0.5f);
                                           const Vec2 next = steps.items[size_t(n)]->position();
                                           steps.tool->runAction(moveTo(0.5, next + steps.waitAt));
                                           return;
                                       }
                                       stage->stepDone = true;
                                       stepIndex = 1;
                                       // Touch is not scheduled on this path; the closing step has
                                       // to see to it, for instance through returnsHome().
                                       last();
                                   })));
}

// ---------------------------------------------------------------- X-ray

XrayScanner TreatmentScene::createXray(const std::string& bonesImage, Vec2 bonesAt, Vec2 spot) {
    XrayScanner x;
    x.spot = spot;
    x.burstAt = spot;
    x.scanner = Gen->GetSprite(this, 1, "MVR_010421_V2XrayU.png", kParked, 5);
    x.scanner->setAnchorPoint({0.4f, 0.15f});
    const Vec2 lightAt[] = {{271, 37}, {293, 37}, {316, 37}};
    // Lights are numbered from 1, so the positions, which start at 0, are read at k - 1.
    for (int k = 1; k <= 3; ++k) x.lights[k] = Gen->GetSprite(x.scanner, 1, "MVR_010421_V2XrayGreen.png", lightAt[k - 1]);
    x.frame = Gen->GetSprite(this, 1, "MVR_010421_V2XrayFrame1.png", kParked, 0);
    x.frame->setAnchorPoint({0.4f, 0.15f});
    x.ring = Gen->GetSprite(this, 0, "MVR_010421_V2XrayCircle.png", spot, 5);

    Ptr<DrawNode> window = DrawNode::create();
    window->drawSolidRect({245, 235}, {12, 10}, {0, 255, 0, 255});
    window->setPosition(kParked);
    x.window = window.get();
    // The bones are drawn only where this window lies, so moving it is what reveals them.
    Ptr<ClippingNode> clip = ClippingNode::create(window.get());
    clip->setPosition({384, 512});
    x.clip = clip.get();
    x.bones = Gen->GetSprite(clip.get(), 1, bonesImage, bonesAt);
    // The local Ptrs end with this function. Joining the layer keeps the clipping node alive, and
    // the raw pointers in the returned scanner rely on that.
    addChild(clip.get(), 0);
    return x;
}

Stage TreatmentScene::xrayStage(XrayScanner& x, Sprite* panel) {
    // The callbacks keep this address, so the scanner must not move or die while the stage is in
    // use. Its done callback is read only at the end of a scan and may be set later, but spot and
    // square are read now.
    XrayScanner* xray = &x;
    // Centred on the spot: a spot at (300, 400) with a side of 50 gives a square from (275, 375)
    // to (325, 425).
    const Rect square{x.spot.x - x.square / 2, x.spot.y - x.square / 2, x.square, x.square};
    Stage st{.kind = StageKind::Drag, .icon = panel, .tool = x.scanner, .probeOffset = {150, -75}};
    st.began = [this, xray, panel](Vec2 p, Vec2) {
        // Asks for the stage at touch time, since the local one built here is returned by value
        // and cannot be referred to later.
        Stage& s = *current();
        if (s.toolHeld || !panel->boundingBox().containsPoint(p)) return;
        pickUp(s, p, panel);
        xray->frame->setPosition(p);
    };
    st.work = [this, xray, panel, square](Vec2 p) {
        xray->frame->setPosition(p);
        // The bone picture shows through the scanner's glass.
        xray->window->setPosition({p.x - 375, p.y - 700});
        if (!probe->boundingBox().intersectsRect(square)) return;
        current()->stepDone = true;
        Sprite* ring = xray->ring;
        // Pulses until the scanner's callback, 3 s later, stops it.
        ring->runAction(repeat(sequence(scaleTo(0.1, 0.9f), scaleTo(0.15, 1.0f)), kEndless));
        for (int k = 1; k <= 3; ++k) {
            Sprite* light = xray->lights[k];
            // The lights turn red at 1.0, 1.5 and 2.0 s, all before the scanner and frame leave at
            // 3 s.
            light->runAction(sequence(delayTime(0.5 + 0.5 * k), callback([this, light] {
                                          light->setTexture("MVR_010421_V2XrayRed.png");
                                          playSound("Common_XRayDetectSnd.mp3");
                                      })));
        }
        xray->frame->runAction(sequence(delayTime(3.0), moveTo(0.5, panel->position()), place(kParked)));
        xray->scanner->runAction(sequence(delayTime(3.0), callback([this, xray, ring] {
                                              Gen->PlayCompPar(this, xray->burstAt, true);
                                              ring->stopAllActions();
                                              ring->setPosition(kParked);
                                              xray->window->setPosition(kParked);
                                          }),
                                          moveTo(0.5, panel->position()), place(kParked),
                                          callback([this, xray, panel] {
                                              panel->setVisible(true);
                                              scheduleTouch(1.5f);
                                              panelAfterUse(panel);
                                              if (xray->done) xray->done();
                                          })));
    };
    st.back = ReturnForm::Custom;
    // Only the scanner is the stage's tool; the window and the frame are extra pieces and are sent
    // away here before the ordinary return.
    st.returned = [this, xray, panel] {
        xray->window->setPosition(kParked);
        xray->frame->runAction(sequence(moveTo(0.5, panel->position()), place(kParked)));
        plainReturn(*current());
    };
    return st;
}

// ---------------------------------------------------------------- injection

Stage TreatmentScene::injectionStage(const Injection& shot, std::function<void()> next) {
    // The callbacks below hold copies of the shot and the follow-up, so the caller's own may be
    // temporary. The nodes they point to must live on.
    Stage st{.kind = StageKind::Drag, .icon = shot.panel, .tool = shot.syringe};
    st.hintTarget = shot.dot;
    st.work = [this, shot, next = std::move(next)](Vec2) {
        // The syringe itself must reach the dot.
        if (!shot.syringe->boundingBox().intersectsRect(shot.dot->boundingBox())) return;
        current()->stepDone = true;
        shot.syringe->runAction(sequence(
            moveTo(0.5, shot.at), callback([this, shot] {
                playSound("Common_InjectionSnd.mp3");
                // The dot is gone after 2.25 s. The syringe waits 1.5 s and takes 0.5 s home, so
                // the burst comes at 2.0 s, in the last of the fade.
                shot.dot->runAction(sequence(fadeIn(0.25), delayTime(1.0), fadeOut(1.0)));
                shot.syringe->runAction(animate(frameList(shot.frames, 2, 5), 0.3));
            }),
            delayTime(1.5), returnsHome(shot.syringe, shot.panel, [this, shot, next] {
                Gen->PlayCompPar(this, shot.dot->position(), true);
                // Runs as the follow-up of returnsHome(), so the panel is already visible when it
                // changes its picture.
                shot.panel->setTexture("CMN_PnlInj2.png");
                next();
            })));
    };
    return st;
}

// ---------------------------------------------------------------- tubes

void TreatmentScene::squeeze(const Squeeze& s, std::function<void()> next) {
    // The tube stays for the rest time, or for the cream's growing time where none is given. A
    // shorter rest lets it leave while the cream still grows.
    s.tube->runAction(sequence(
        moveTo(0.5, s.at), callback([this, s] {
            playSound("Common_Ointment1Snd.mp3");
            s.cream->setVisible(true);
            s.cream->runAction(scaleTo(s.time, s.creamScale));
            s.tube->setTexture("MVR_010421_V2OintmentU2.png");
            // A second action on the cream, beside the growth, so the end of growth is timed apart
            // from the tube's own wait.
            s.cream->runAction(sequence(delayTime(s.time), callback([this, s] {
                                            s.tube->setTexture("MVR_010421_V2OintmentU1.png");
                                            if (s.burstWhenGrown) Gen->PlayCompPar(this, s.cream->position(), true);
                                        })));
        }),
        delayTime(s.rest.value_or(s.time)), spawn(moveTo(0.5, s.panel->position()), rotateTo(0.5, 0)),
        callback([this, s, next = std::move(next)] {
            s.tube->setPosition(kParked);
            s.panel->setVisible(true);
            scheduleTouch(s.touchAfter);
            // Comes before the follow-up, which therefore finds the panel already treated as used.
            panelAfterUse(s.panel);
            next();
        })));
}

// ---------------------------------------------------------------- stitches

bool TreatmentScene::layNeedle(Sprite* needle, Sprite* firstStitch) {
    // Tests the needle's own box, not the probe. The result tells the caller whether the needle
    // was laid on this call, for anything more it wants to do then.
    if (!needle->boundingBox().intersectsRect(firstStitch->boundingBox())) return false;
    current()->stepDone = true;
    settle(needle, firstStitch->position(), firstStitch, 0.5f);
    return true;
}

void TreatmentScene::stitchTap(Vec2 p, Stage& st, const Stitching& sewing, std::function<void()> next) {
    if (!tapped(p, sewing.needle)) return;
    if (sewing.tapSound) playSound("Tap Button.mp3");
    playSound("Common_StitchSnd.mp3");
    // Kept by value for the callback, which compares it with the count. With four stitches, taps 1
    // to 3 send the needle on to the next stitch and tap 4 closes the seam.
    const int n = stepIndex;
    const int last = int(sewing.stitches.size());
    // The stitch grows in the same 0.25 s as the needle's pull, so both finish together.
    sewing.stitches[size_t(n - 1)]->runAction(scaleTo(0.25, 1.0f));
    if (sewing.drawn) sewing.drawn(n);
    Sprite* needle = sewing.needle;
    Stage* stage = &st;
    needle->runAction(sequence(
        moveBy(0.25, sewing.pull(n)), callback([this, stage, sewing, n, last, needle, next = std::move(next)] {
            if (n != last) {
                ++stepIndex;
                needle->runAction(moveTo(0.3, sewing.stitches[size_t(n)]->position()));
                scheduleTouch(0.3f);
                return;
            }
            Gen->PlayCompPar(this, sewing.seam->position(), true);
            stage->stepDone = true;
            // Reset before the needle goes home, so the follow-up starts with the count at 1.
            stepIndex = 1;
            needle->runAction(returnsHome(
                needle, sewing.panel,
                [this, sewing, next] {
                    panelAfterUse(sewing.panel);
                    next();
                },
                sewing.touchAfter));
        })));
}

// ---------------------------------------------------------------- carrying

Stage TreatmentScene::carryStage(const Carrying& c) {
    // The callbacks keep this address, so the description must outlive the stage. The tweezers
    // themselves hold the state: their opacity says empty or holding, and their tag is the number
    // of the item taken.
    const Carrying* carry = &c;
    Stage st{.kind = StageKind::Carry, .icon = c.icon, .tool = c.tweezers,
             .back = ReturnForm::Custom};
    st.began = [this, carry](Vec2 p, Vec2) {
        Stage& s = *current();
        // Holding an item, the tweezers wait where they were left.
        const bool empty = carry->tweezers->opacity() == Carrying::kEmpty;
        // Empty tweezers are fetched from their icon where there is one; loaded ones, or those
        // without an icon, are grabbed directly.
        const Rect grip = empty && carry->icon ? carry->icon->boundingBox() : carry->tweezers->boundingBox();
        if (s.toolHeld || !grip.containsPoint(p)) return;
        const Vec2 home = s.pickUpPoint;
        pickUp(s, p, carry->icon);
        // Whatever picking up does to the point, loaded tweezers keep the one from before, so they
        // still go home to where they were first taken from.
        if (!empty) s.pickUpPoint = home;
    };
    st.work = [this, carry](Vec2) {
        Sprite* tweezers = carry->tweezers;
        if (tweezers->opacity() == Carrying::kEmpty) {
            // One item at a time: the first one met is taken, or the next in
            // order where they are taken from one place.
            for (size_t k = 0; k < carry->items.size(); ++k) {
                Sprite* item = carry->items[k];
                if (!item->isVisible()) continue;
                bool met;
                if (carry->takeArea) met = probeMeets(*carry->takeArea);
                else if (carry->takenAtItsPoint) met = probe->boundingBox().containsPoint(item->position());
                else met = probeMeets(item);
                // The area is the same for all items, so one miss settles it and the rest need no
                // test.
                if (!met && carry->takeArea) return;
                if (!met) continue;
                // Numbers handed out start at 1: items[2] is reported, tagged and pictured as 3.
                const int number = int(k + 1);
                tweezers->setOpacity(Carrying::kHolding);
                tweezers->setTag(number);
                tweezers->setTexture(carry->heldImage(number));
                item->setVisible(false);
                playSound("Common_Plucker1.mp3");
                if (carry->taken) carry->taken(number);
                return;
            }
            return;
        }
        if (!probeSprite()->boundingBox().intersectsRect(carry->drop)) return;
        tweezers->setOpacity(Carrying::kEmpty);
        tweezers->setTexture(carry->emptyImage);
        playSound("Common_Plucker2.mp3");
        // Emptying leaves the tag alone, so it still names the item just let go.
        carry->dropped(tweezers->tag());
    };
    st.returned = [this, carry] {
        // Empty tweezers go home. Loaded ones stay where they were let go, moved only as far as
        // keeping them in reach needs, so that the item can be carried on with the next touch.
        if (carry->tweezers->opacity() == Carrying::kEmpty) {
            plainReturn(*current());
            return;
        }
        keepInReach(carry->tweezers);
        scheduleTouch(0);
    };
    st.customHint = [this, carry] {
        // The hint follows the same state: loaded tweezers point to the drop, empty ones to the
        // first item still visible and then the drop. With no item left it is an empty hint.
        if (carry->tweezers->opacity() != Carrying::kEmpty)
            return Hint{HintKind::Move, withinReach(carry->tweezers), inLayer(carry->dropHint)};
        const Node* from = carry->icon ? carry->icon : carry->tweezers;
        for (Sprite* item : carry->items)
            if (item->isVisible())
                return Hint{HintKind::Double, inLayer(from), carry->takeArea ? carry->takeHint : inLayer(item),
                            inLayer(carry->dropHint)};
        return Hint{};
    };
    return st;
}

// ---------------------------------------------------------------- bandage

void TreatmentScene::bandageTouch(Stage& st, Vec2 p, Sprite* icon, const std::function<void()>& opening) {
    if (st.toolHeld || !icon->boundingBox().containsPoint(p)) return;
    // The icon's opacity doubles as a flag: 255 means the design panel has not been opened yet,
    // and 254 looks the same but lets later touches take the roll. Changing it elsewhere would
    // upset bandageHint() as well.
    if (icon->opacity() != 255) {
        pickUp(st, p, icon);
        return;
    }
    // The first touch opens the design panel instead of giving the roll.
    icon->setOpacity(254);
    touchLocked = true;
    Gen->ClearInstruction(this);
    playSound("Tap Button.mp3");
    opening();
    panel.open();
}

// The caller's move is run only on a hit and is dropped otherwise, so it can be built afresh for
// each attempt.
bool TreatmentScene::layBandage(const Rect& target, Sprite* roll, ActionPtr move, const Node* burstAt) {
    if (!probe->boundingBox().intersectsRect(target)) return false;
    current()->stepDone = true;
    roll->runAction(sequence(std::move(move), callback([this, burstAt] {
                                 // wrapTap() counts its turns from here, beginning with the first
                                 // layer.
                                 stepIndex = 1;
                                 burst(burstAt);
                                 scheduleTouch(0.5f);
                             })));
    return true;
}

void TreatmentScene::wrapTap(Vec2 p, Stage& st, const Wrapping& w) {
    if (!tapped(p, w.roll)) return;
    const int n = stepIndex;
    // With reopens set, the stage is closed during each turn and opened again below, except after
    // the last, when it stays closed. Without it, closing the stage is left to the done callback.
    if (w.reopens) st.stepDone = true;
    w.layers[size_t(n - 1)]->runAction(fadeIn(0.5));
    playSound("Common_BandageSnd1.mp3");
    Stage* stage = &st;
    w.roll->runAction(sequence(w.lay(n), callback([this, stage, w, n] {
                                   // With five layers, turns 1 to 4 bring the roll to the start of
                                   // the next one, and the fifth only calls done.
                                   if (n == int(w.layers.size())) {
                                       w.done();
                                       return;
                                   }
                                   ++stepIndex;
                                   if (w.reopens) stage->stepDone = false;
                                   scheduleTouch(0.5f);
                                   w.roll->runAction(w.toStart(n + 1));
                               })));
}

// ---------------------------------------------------------------- dropper

Dropper TreatmentScene::createDropper(Vec2 dropFrom, Vec2 fall) {
    // The first vector is where a drop appears relative to the glass, the second how far it falls;
    // drip() reads both.
    Dropper d{.dropFrom = dropFrom, .fall = fall};
    d.glass = Gen->GetSprite(this, 1, "MVR_010421_V6DropperF1.png", kParked, 5);
    d.back = Gen->GetSprite(d.glass, 1, "MVR_010421_V6DropperB3.png", Gen->GetCenter(d.glass), -2);
    d.liquid = Gen->GetVerticalProgress(d.glass, 1, "MVR_010421_V6DropperB1.png", Gen->GetCenter(d.glass));
    d.liquid->setPercentage(55);
    d.liquid->setLocalZOrder(-1);
    return d;
}

ActionPtr TreatmentScene::drip(const Dropper& d, Node* spot) {
    playSound("Common_DropSnd.mp3");
    // Each drop is a sprite of its own, left on the layer once it has faded.
    Sprite* drop = Gen->GetSprite(this, 0.5f, "MVR_010421_V3DropperDrop.png", d.glass->position() + d.dropFrom, 1);
    drop->runAction(sequence(spawn(scaleTo(0.5, 1.0f), moveBy(0.5, d.fall)), fadeOut(1.0)));
    spot->runAction(sequence(delayTime(0.5), fadeOut(1.0)));
    // Copied out so that the callback does not depend on the dropper passed in, which may be gone
    // when it runs.
    ProgressTimer* liquid = d.liquid;
    liquid->runAction(
        repeat(sequence(callback([liquid] { liquid->setPercentage(liquid->percentage() - 1.4f); }), delayTime(0.1)), 5));
    return sequence(animate(frameList("MVR_010421_V6DropperF%i.png", {2, 3, 2, 1}), 0.125), delayTime(1.0));
}

Hint TreatmentScene::bandageHint(const Stage& st, Vec2 firstLayer) const {
    // Reads the flag bandageTouch() sets: a full 255 asks for a tap to open the panel, anything
    // else for dragging the roll to the first layer.
    if (st.icon->opacity() == 255) return {HintKind::Tap, inLayer(st.icon)};
    return {HintKind::Move, inLayer(st.icon), firstLayer};
}
