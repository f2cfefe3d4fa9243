/*
 * Plays a treatment level as a walk through the rows of `stages`: the first row whose `stepDone`
 * is false is the one being played, so progress lives in the rows. A press picks up that row's
 * tool and locks further touches, moves carry the tool and a probe and run the row's work, and a
 * lift sends the tool back. `setAllTouch` then clears both `touchLocked` and `returnPending` and
 * shows the row's hint. When a row's work is done, `finish` marks it, runs its last motion and
 * brings in the next icon. The patient's moods run beside this on named schedules until the level
 * is complete.
 */
#include "levels/frame/TreatmentScene.h"

#include <algorithm>
#include <cmath>

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "common/ScreenCover.h"
#include "engine/audio/audio.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/trace.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// A corner button keeps in its opacity whether it is ready for a touch.
constexpr uint8_t kReady = 255, kBusy = 254;
// The two values look the same on the screen, but the test is exact: a button at 254 is refused
// until something sets it back to 255.
bool isReady(const Node* button) { return button->opacity() == kReady; }
constexpr int kTopZ = 100;

ActionPtr pressPulse() { return sequence(pressDown(), pressUp()); }

}  // namespace

// ---------------------------------------------------------------- set-up

void TreatmentScene::setUp() {
    auto& events = Director::instance().eventDispatcher();
    auto keys = std::make_shared<KeyListener>();
    keys->onReleased = [this](int code) { onKeyReleased(code); };
    events.addKeyListener(keys, this);
    auto touches = std::make_shared<TouchListener>();
    touches->swallow = true;
    // The level follows one finger, the last one pressed. While it holds a tool
    // another finger is nobody's, so it can neither take the tool over nor send
    // it home; a finger left resting on the screen does not stop the next one.
    touches->onBegan = [this](const Touch& t) {
        const Stage* st = current();
        if (finger_ && st && st->toolHeld) return false;
        finger_ = t.id;
        return onTouchBegan(t.location);
    };
    touches->onMoved = [this](const Touch& t) {
        // An empty `finger_` equals no id, so moves that arrive after the lift are dropped here as
        // well.
        if (finger_ == t.id) onTouchMoved(t.location);
    };
    // A cancelled touch (its finger pressed again on the popup, a scene switch) ends like a lift,
    // or the stage would wait for a lift that never comes.
    touches->onEnded = touches->onCancelled = [this](const Touch& t) {
        if (finger_ != t.id) return;
        finger_.reset();
        onTouchEnded();
    };
    events.addTouchListener(touches, this);

    // Touches stay locked through the set-up; the `scheduleTouch` near its end opens them.
    touchLocked = true;
    applyDeviceLayout(this);

    // The two layouts are 768x1024 and 1024x768, so the background's centre is (384, 512) or (512,
    // 384).
    const bool upright = portrait();
    // The probe counts for its box, not its picture: it lies at z -100, and the stages test that
    // box against their targets.
    probe = Gen->GetSprite(this, 1, "CloseNormal.png", {0, 0}, -100);
    background = Gen->GetSprite(this, 1, "CMN_MainBG.png", upright ? Vec2{384, 512} : Vec2{512, 384});
    levelButton = Gen->GetSprite(this, 1, "UI_Level.png",
                                 upright ? Vec2{60, float(ToolPosI5 + 960)} : Vec2{float(60 - BtnPosI5), 700}, kTopZ);
    moreGamesButton = Gen->GetSprite(
        this, 1, "UI_MoreGames.png", upright ? Vec2{170, float(ToolPosI5 + 960)} : Vec2{float(170 - BtnPosI5), 700},
        kTopZ);
    // The squash takes 3 x 0.3 = 0.9 s inside a hop of 1 s; with the pause of 1.5 s the button
    // repeats every 2.5 s.
    moreGamesButton->runAction(repeatForever(sequence(
        spawn(jumpBy(1.0, {0, 0}, 5, 2), sequence(scaleTo(0.3, 0.9f, 1.0f), scaleTo(0.3, 1.0f, 0.9f), scaleTo(0.3, 1.0f))),
        delayTime(1.5))));
    // Parked until `completeLevel` moves it into view, so its box cannot be hit where the button
    // will later stand.
    nextButton = Gen->GetSprite(this, 1, "UI_Next.png", kParked, kTopZ);

    const LevelData& level = data();
    patient = Gen->GetSpineAnimation(this, 1, CharNo == 1 ? "MVR_30321_boy" : "MVR_30321_girl", {0, 0},
                                     "Idle_eb_happy");
    patient->setPosition(CharNo == 1 ? level.boyAt : level.girlAt);
    if (level.hideSleeve)
        if (auto* sleeve = patient->findSlot("L_slive")) {
            skeleton::Color c = sleeve->color();
            c.a = 0;
            sleeve->setColor(c);
        }
    CharacterIdle(0);

    // This must come before the steps below: the loop lowers only children that exist by now, and
    // `table` is set by the level in this call.
    createLevelNodes();
    // What the level parks below its 1024-tall screen waits below a taller one.
    for (const auto& node : children())
        if (node->boundingBox().maxY() < 0) node->setPositionY(node->position().y - hiddenDepth());
    mirrorToEdges(background);
    extendToBottom(table);

    meter_.create(this);
    faceMirror_ = FaceMirror::create(this, patient, CharNo == 1 ? "MVR_30321_boy" : "MVR_30321_girl");
    zoom_.withMirror(faceMirror_);

    // The callback reads `bandageSkins` when a design is chosen, not now, so a skin the level adds
    // later is changed too. Each skin puts the design number into its own pattern.
    panel.create(
        level.panel,
        [this](int design) {
            for (const Skin& skin : bandageSkins) skin.node->setTexture(numberedImage(skin.pattern.c_str(), design));
        },
        level.bandageToolBack);

    // Called without a test, so a level must give an `opening`: calling an empty `std::function`
    // throws.
    data_.opening();
    // When this fires, `setAllTouch` also traces the first stage and shows its hint.
    scheduleTouch(1.5f);

    panel.createVideoOffer(background->position());
}

// A square screen counts as upright.
bool TreatmentScene::portrait() const { return WinSize.width <= WinSize.height; }

void TreatmentScene::onEnter() {
    Layer::onEnter();
    // Entering again means the leave-level popup was closed over us.
    popupPending_ = false;
}

// ---------------------------------------------------------------- patient

void TreatmentScene::CharacterIdle(float) {
    // The moods take turns: an idle mood leads to a sad or an angry face, and that face leads back
    // here. Each step is scheduled under its method's name, which is how `CharacterHappy` can
    // cancel whichever one is waiting.
    if (happy_) return;
    struct Mood {
        const char *once, *loop, *sound;
    };
    static constexpr Mood kMoods[] = {{"Idle_angry", "Idle_eb_angry", "CharSadSnd1.mp3"},
                                      {"Idle_oh", "Idle_eb_oh", "CharSadSnd2.mp3"},
                                      {"Idle_sad", "Idle_eb_sad", "CharSadSnd6.mp3"},
                                      {"Idle_wiard", "Idle_eb_wiard", "CharSadSnd11.mp3"}};
    // The draw includes both ends, so 1 to 4 becomes index 0 to 3. A new mood needs the upper
    // bound raised with it.
    const int r = Random::shared().intIn(1, 4);
    const Mood& m = kMoods[r - 1];
    const float once = endTimeOf(patient->setAnimation(1, m.once, false));
    const float loop = endTimeOf(patient->addAnimation(1, m.loop, true, 0));
    playSound(m.sound);
    // The wait covers the opening animation and two rounds of the loop: with 1 s and 2 s it is 1 +
    // 2 * 2 = 5 s. Draws 1 and 2 lead to the sad faces, 3 and 4 to the angry one.
    if (r <= 2) scheduleOnce([this](float dt) { CharacterSad(dt); }, once + 2 * loop, "CharacterSad");
    else scheduleOnce([this](float dt) { CharacterAngry(dt); }, once + 2 * loop, "CharacterAngry");
}

void TreatmentScene::CharacterSad(float) {
    if (happy_) return;
    struct Face {
        const char *animation, *sound;
    };
    static constexpr Face kFaces[] = {
        {"Pain_1", "CharSadSnd9.mp3"},     {"Pain_2", "CharSadSnd2.mp3"},  {"Pain_3", "CharSadSnd6.mp3"},
        {"Pain_4", "CharSadSnd2.mp3"},     {"Look_right", "CharSadSnd5.mp3"}, {"Random", "CharSadSnd1.mp3"},
        {"Wiard_2", "CharSadSnd4.mp3"},    {"No_2", ""},                   {"No", ""},
        {"Look_down", "CharSadSnd5.mp3"},  {"Look_left", "CharSadSnd5.mp3"}};
    // The bound 11 is the number of rows in `kFaces` and has to change with the table.
    const Face& f = kFaces[Random::shared().intIn(1, 11) - 1];
    const float end = endTimeOf(patient->setAnimation(1, f.animation, false));
    playSound(f.sound);
    scheduleOnce([this](float dt) { CharacterIdle(dt); }, end, "CharacterIdle");
}

void TreatmentScene::CharacterAngry(float) {
    if (happy_) return;
    playSound("CharSadSnd3.mp3");
    const float end = endTimeOf(patient->setAnimation(1, "Angry_1", false));
    scheduleOnce([this](float dt) { CharacterIdle(dt); }, end, "CharacterIdle");
}

void TreatmentScene::CharacterHappy(float) {
    // Nothing here sets this back, so a mood callback that still fires returns at once. The method
    // then schedules itself again after both animations, which keeps the patient cheerful until
    // the scene goes.
    happy_ = true;
    unschedule("CharacterAngry");
    unschedule("CharacterIdle");
    unschedule("CharacterSad");
    const float happy = endTimeOf(patient->setAnimation(1, "Idle_happy", false));
    const float after = endTimeOf(patient->addAnimation(1, "Idle_eb_happy", false, 0));
    scheduleOnce([this](float dt) { CharacterHappy(dt); }, happy + after, "CharacterHappy");
}

// ---------------------------------------------------------------- input

bool TreatmentScene::onTouchBegan(Vec2 world) {
    // The order of the tests is the priority of the touch. An open popup takes every press, so
    // nothing under it reacts; the corner buttons come next and work even while touches are
    // locked; the stage comes last and needs them unlocked. The popup is given the world point,
    // the boxes are tested in layer space.
    const Vec2 p = convertToNodeSpace(world);
    if (panel.popupShowing()) {
        panel.popupTouch(world);
    } else if (levelButton->boundingBox().containsPoint(p) && isReady(levelButton)) {
        playSound("Other button.mp3");
        levelButton->setOpacity(kBusy);
        // The push is pending from now on, so the back key cannot push a second popup.
        popupPending_ = true;
        Sprite* button = levelButton;
        levelButton->runAction(sequence(pressPulse(), callback([this, button] {
                                            // Cleared just before the push, because
                                            // `pushLeavePopup` returns at once while the flag is
                                            // set; it sets the flag again itself if a popup is
                                            // made.
                                            popupPending_ = false;
                                            pushLeavePopup();
                                            button->setOpacity(kReady);
                                        })));
    } else if (moreGamesButton->boundingBox().containsPoint(p)) {
        playSound("Other button.mp3");
        moreGamesButton->runAction(pressPulse());
        Quillop::showMoreApps();
    } else if (nextButton->boundingBox().containsPoint(p) && isReady(nextButton)) {
        // From the last level the number becomes one past the end, whatever `LEVEL_NO` held: with
        // 6 levels it is 7. Elsewhere it goes up by one.
        LEVEL_NO = data().level == lastLevel() ? lastLevel() + 1 : LEVEL_NO + 1;
        nextButton->runAction(pressPulse());
        // The button stays busy from here on, so a second press cannot raise `LEVEL_NO` again
        // during the switch.
        nextButton->setOpacity(kBusy);
        // A level-button pulse still running must not push the leave popup over the loading screen.
        leaving_ = true;
        playSound("Other button.mp3");
        switchToScene("LoadingScreen", 1.0f);
    } else if (panel.doneReady(p)) {
        panel.close();
    } else if (!touchLocked) {
        // A row with its own `began` takes the whole press, wherever it lands, and does any
        // pick-up itself. Other rows need a hit on their icon, and what vanishes is `hides` where
        // the row names one, else the icon.
        if (Stage* st = current()) {
            if (st->began) st->began(*st, p, world);
            else if (!st->toolHeld && st->icon && st->icon->boundingBox().containsPoint(p))
                pickUp(*st, p, st->hides ? st->hides : st->icon);
        }
    }
    // The touch is claimed even where it hit nothing, so its moves and its lift are still
    // followed.
    return true;
}

void TreatmentScene::onTouchMoved(Vec2 world) {
    // A finger still down when the popup was pushed does nothing to the paused level.
    if (!isRunning()) return;
    Stage* st = current();
    if (!st || !st->toolHeld) return;
    const Vec2 p = convertToNodeSpace(world);
    // Tool and probe follow the finger at separate offsets, so the working point can lie away from
    // the fingertip: a finger at (300, 400) with a `probeOffset` of (-50, 80) puts the probe at
    // (250, 480).
    if (st->tool) st->tool->setPosition(p + st->toolOffset);
    // A close-up's own probe takes the same numbers in the close-up's space.
    (st->probe ? st->probe : probe)->setPosition(p + st->probeOffset);
    // Last, so that the row's work tests the probe where it now is and not where it was one move
    // ago.
    if (st->work) st->work(*st, p);
}

void TreatmentScene::onTouchEnded() {
    // Locked touches are the sign that a tool may be in the hand; a lift while they are open has
    // nothing to send back. `returnPending` lets one return start, and it holds until
    // `setAllTouch` clears it.
    if (touchLocked && !returnPending) {
        returnPending = true;
        moveBack();
    }
}

void TreatmentScene::onKeyReleased(int code) {
    if (code == kKeyBack) pushLeavePopup();
}

void TreatmentScene::pushLeavePopup() {
    if (popupPending_ || leaving_) return;
    // The flag is set only once a popup exists, so a scene that could not be made does not block
    // the next try.
    if (Ptr<Scene> popup = createScene("Ad_Popup")) {
        popupPending_ = true;
        Director::instance().pushScene(popup.get());
    }
}

// ---------------------------------------------------------------- stages

Stage* TreatmentScene::current() {
    // The table is searched afresh each time, so a row marked done out of turn is passed over and
    // a row set back to not done is played again.
    for (Stage& st : stages)
        if (!st.stepDone) return &st;
    return nullptr;
}

Stage* TreatmentScene::nextRow(const Stage& st) {
    // The index comes from the row's address, so `st` must be an element of `stages` and not a
    // copy. For the third row the difference is 2, and `i` is 3, the fourth.
    const size_t i = size_t(&st - stages.data()) + 1;
    return i < stages.size() ? &stages[i] : nullptr;
}

void TreatmentScene::finish(Stage& st, ActionPtr motion, std::function<void()> then) {
    // Marked before any motion runs. `moveBack` skips done rows, so lifting the finger now does
    // not start a second journey against the one below.
    st.stepDone = true;
    if (st.finish.meterLeaves) {
        // `meterFull` has an effect only in a row whose meter also leaves.
        if (st.finish.meterFull) meter_.fill(100);
        meter_.leave();
    }
    // The steps below keep this address until the motion ends, so `stages` must not grow or be
    // reordered while a level is played.
    Stage* stage = &st;
    // The hand-over to the next row, once the tool is home or its work over.
    auto over = [this, stage, then = std::move(then)] {
        // A negative wait schedules nothing here. Unless it is `kAtOnce`, handled last, the row or
        // its level has to open the touches by some other way.
        const float open = stage->finish.openAfter;
        if (open >= 0) scheduleTouch(open);
        if (then) then();
        if (stage->finish.meterBack) meter_.down(*stage->finish.meterBack);
        if (!stage->finish.nextByLevel) comeIn(*stage);
        // After `then` and `comeIn`, so the hint is worked out from the state they leave behind.
        if (open == Finish::kAtOnce) setAllTouch(0);
    };
    const bool home = st.tool && st.icon && st.finish.tool == ToolAfter::Home;
    // With no journey and no motion, the hand-over runs inside this call: `then` has already run
    // when `finish` returns.
    if (!home && !motion) return over();
    std::vector<ActionPtr> steps;
    if (motion) steps.push_back(std::move(motion));
    if (home) {
        ActionPtr go = moveTo(0.5, st.icon->position());
        if (st.returnTurn) go = spawn(std::move(go), rotateTo(0.5, *st.returnTurn));
        steps.push_back(std::move(go));
        // Parking the tool and showing the icon happen in one callback, so the tool seems to turn
        // into its icon with no gap or double picture.
        steps.push_back(callback([stage, over = std::move(over)] {
            stage->tool->setPosition(kParked);
            (stage->hides ? stage->hides : stage->icon)->setVisible(true);
            over();
        }));
    } else {
        steps.push_back(callback(std::move(over)));
    }
    (st.tool ? static_cast<Node*>(st.tool) : this)->runAction(sequence(std::move(steps)));
}

const Stage* TreatmentScene::nextWithIcon(const Stage& st) const {
    for (size_t i = size_t(&st - stages.data()) + 1; i < stages.size(); ++i)
        if (stages[i].icon) return &stages[i];
    return nullptr;
}

void TreatmentScene::comeIn(const Stage& finished) {
    // A tap stage works with the tool left lying on the hand: nothing comes in for it.
    if (panels_.use() == PanelAfterUse::Sinks) {
        // A tool that stays out has not come back to its panel, so that panel is not sunk here.
        if (finished.icon && finished.finish.tool == ToolAfter::Home)
            panels_.sink(finished.icon, 0.5f, finished.entry.distance);
        const Stage* next = nextRow(finished);
        if (!next || !next->icon || next->kind == StageKind::Tap) return;
        if (next->entry.motion) next->entry.motion(next->icon);
        else panels_.rise(next->icon, next->entry.wait, next->entry.distance);
        return;
    }
    // Tray icons come in pairs: once the next row's icon is not on the tray,
    // the pair there leaves and the next two come in.
    const Stage* first = nextRow(finished);
    if (!first || !first->icon) return;
    // A tool that comes in its own way (onto the table, with a close-up) does not take a slot.
    if (first->entry.motion) {
        first->entry.motion(first->icon);
        return;
    }
    // The pair on the tray already holds this icon as its second half; there is nothing to hand
    // over.
    if (panels_.inSlot(first->icon)) return;
    // The partner must be a different icon that comes in by the tray. If the rows ahead use icons
    // A, A and B, the pair is A and B; if no such row is left, A comes in alone.
    const Stage* second = nextWithIcon(*first);
    while (second && (second->icon == first->icon || second->entry.motion)) second = nextWithIcon(*second);
    const float wait = first->entry.wait;
    panels_.handOver(first->icon, first->entry.at.value_or(Panels::kLeftSlot), second ? second->icon : nullptr,
                     second ? second->entry.at.value_or(Panels::kRightSlot) : Panels::kRightSlot, wait);
    if (first->entry.with) first->entry.with();
}

const Node* TreatmentScene::readyNextButton() const {
    // Opacity alone does not tell whether the button is up, so a parked one is ruled out by its
    // position.
    return isReady(nextButton) && nextButton->position() != kParked ? nextButton : nullptr;
}

const Node* TreatmentScene::readyLevelButton() const { return isReady(levelButton) ? levelButton : nullptr; }

int TreatmentScene::currentStage() const {
    for (size_t i = 0; i < stages.size(); ++i)
        if (!stages[i].stepDone) return int(i + 1);
    return 0;
}

void TreatmentScene::lockTouches() {
    touchLocked = true;
    Gen->ClearInstruction(this);
}

void TreatmentScene::pickUp(Stage& st, Vec2 p, Node* hidden) {
    // A row without a tool still counts as held, locks the touches and hides its node, so its
    // moves reach `work` and its lift goes through `moveBack`.
    st.toolHeld = true;
    lockTouches();
    playSound("Tap Button.mp3");
    // A tool that lies on the table is its own icon, and stays in view.
    if (hidden && hidden != st.tool) hidden->setVisible(false);
    if (!st.tool) return;
    // Kept before the tool jumps to the finger; one line later the place on the table would be
    // lost.
    if (st.home == Home::PickUpPoint) st.pickUpPoint = st.tool->position();
    st.tool->setPosition(p);
    if (st.pickUpTurn) st.tool->runAction(rotateTo(0.2, *st.pickUpTurn));
}

void TreatmentScene::moveBack() {
    if (data().rubSound == RubSoundOnReturn::Stopped) loop_.stop();
    for (Stage& st : stages) {
        // `finish` leaves `toolHeld` set, so the test of `stepDone` is what keeps a finished row's
        // tool out of this. At most one tool is sent back per lift.
        if (st.stepDone || !st.toolHeld) continue;
        st.toolHeld = false;
        returnTool(st);
        return;
    }
}

void TreatmentScene::returnTool(Stage& st) {
    switch (st.back) {
        // Nothing after this opens the touches: the row's `returned` must be set and must see to
        // that itself.
        case ReturnForm::Custom: st.returned(st); return;
        case ReturnForm::Stay: scheduleTouch(0); return;
        case ReturnForm::Rubbing:
            if (data().rubSound == RubSoundOnReturn::StoppedByRubbing) loop_.stop();
            if (st.emitter) st.emitter->stopSystem();
            break;
        case ReturnForm::Plain: break;
    }
    plainReturn(st);
}

void TreatmentScene::plainReturn(Stage& st) {
    // The same 0.5 s as the flight home and the delay before the icon shows. Change one and the
    // others must follow, or a new press could catch the tool on its way.
    scheduleTouch(0.5f);
    // A tool with no home (none is given) stays where the finger left it.
    if (!st.tool || (st.home == Home::Icon && !st.icon)) return;
    const bool toTable = st.home == Home::PickUpPoint;
    ActionPtr go = moveTo(0.5, toTable ? st.pickUpPoint : st.icon->position());
    if (st.returnTurn) go = spawn(std::move(go), rotateTo(0.5, *st.returnTurn));
    if (toTable) {
        // The tool is its own picture on the table, so it is neither parked nor swapped for an
        // icon.
        st.tool->runAction(std::move(go));
        return;
    }
    st.tool->runAction(sequence(std::move(go), place(kParked)));
    Node* hidden = st.hides ? st.hides : st.icon;
    hidden->runAction(sequence(delayTime(0.5), show()));
}

void TreatmentScene::setAllTouch(float) {
    // Both flags are cleared together: with `returnPending` left set, the next pick-up could not
    // be ended by a lift.
    touchLocked = false;
    returnPending = false;
    Gen->ClearInstruction(this);
    traceStage();
    if (const Stage* st = current()) {
        Hint hint = hintFor(*st);
        // Put on after `hintFor`, so a row's custom hint carries the gesture too.
        hint.gesture = st->gesture;
        showHint(hint);
    }
}

Hint TreatmentScene::hintFor(const Stage& st) const {
    if (st.customHint) return st.customHint(st);
    const Node* target = st.hintTarget;
    // The first target still in view is taken unless the row names one: with three targets and the
    // first two hidden, the hand points at the third. A `hintAt` point outranks them all.
    for (const Node* t : st.targets)
        if (!target && t->isVisible()) target = t;
    if (!target && !st.hintAt) return {};
    const Vec2 to = st.hintAt ? *st.hintAt : inLayer(target);
    const Node* from = st.hintFrom ? st.hintFrom : st.icon;
    switch (st.hint) {
        case HintKind::Move:
            // A move with nowhere to start from falls through to no hint.
            if (from) return {HintKind::Move, inLayer(from), to};
            break;
        case HintKind::Tap: return {HintKind::Tap, to};
        case HintKind::Double:
        case HintKind::None: break;
    }
    return {};
}

Sprite* TreatmentScene::probeSprite() const {
    for (const Stage& st : stages)
        if (!st.stepDone) return st.probe ? st.probe : probe;
    // Once every row is done there is no close-up to ask, so the layer's own probe is given.
    return probe;
}

Vec2 TreatmentScene::inLayer(const Node* node) const {
    const Node* parent = node->parent();
    if (!parent || parent == this) return node->position();
    // Through world space, so that any scale or shift of the parents between is counted.
    return convertToNodeSpace(parent->convertToWorldSpace(node->position()));
}

namespace {

// A child's fingertip, in design units: this much of a tool left lying stays on the screen.
constexpr float kGrip = 60;

Rect spanning(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}; }

// How far [lo, hi] moves so that `grip` of it (or all of it, if shorter) lies in [low, high].
float intoReach(float lo, float hi, float low, float high) {
    // A tool over [-150, -20] on a screen from 0 to 768 ends short of 0 + 60, so it moves by 60 +
    // 20 = 80 to [-70, 60]. One only 40 wide has a grip of 40 and comes in whole.
    const float grip = std::min(kGrip, hi - lo);
    if (hi < low + grip) return low + grip - hi;
    if (lo > high - grip) return high - grip - lo;
    return 0;
}

}  // namespace

Rect TreatmentScene::screenInLayer() const {
    const Rect s = Director::instance().screenInWorld();
    return spanning(convertToNodeSpace(s.origin), convertToNodeSpace({s.maxX(), s.maxY()}));
}

Rect TreatmentScene::boxInLayer(const Node* node) const {
    const Rect b = node->boundingBox();
    const Node* parent = node->parent();
    if (!parent || parent == this) return b;
    auto toLayer = [&](Vec2 p) { return convertToNodeSpace(parent->convertToWorldSpace(p)); };
    return spanning(toLayer(b.origin), toLayer({b.maxX(), b.maxY()}));
}

void TreatmentScene::keepInReach(Node* tool) {
    const Rect box = boxInLayer(tool), screen = screenInLayer();
    // Each axis is judged by itself, so a tool off one side slides straight in and keeps its
    // height.
    const Vec2 shift{intoReach(box.minX(), box.maxX(), screen.minX(), screen.maxX()),
                     intoReach(box.minY(), box.maxY(), screen.minY(), screen.maxY())};
    if (shift.x == 0 && shift.y == 0) return;
    const Vec2 at = inLayer(tool) + shift;
    const Node* parent = tool->parent();
    // The shift was measured in layer units, but a position is in the parent's space, so the new
    // point is turned back through world space.
    tool->setPosition(!parent || parent == this ? at : parent->convertToNodeSpace(convertToWorldSpace(at)));
}

Vec2 TreatmentScene::withinReach(const Node* tool) const {
    const Rect box = boxInLayer(tool), screen = screenInLayer();
    const Vec2 at = inLayer(tool);
    const float point[2] = {at.x, at.y};
    const float boxLo[2] = {box.minX(), box.minY()}, boxHi[2] = {box.maxX(), box.maxY()};
    const float screenLo[2] = {screen.minX(), screen.minY()}, screenHi[2] = {screen.maxX(), screen.maxY()};
    // Its own point, unless that lies within half a fingertip of the screen's edge or beyond.
    bool inside = true;
    for (int axis = 0; axis < 2; ++axis)
        inside = inside && point[axis] >= screenLo[axis] + kGrip / 2 && point[axis] <= screenHi[axis] - kGrip / 2;
    if (inside) return at;
    // Else the nearest point of the part on the screen, half a fingertip inside it where it is wide enough.
    float out[2];
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = std::max(boxLo[axis], screenLo[axis]), hi = std::min(boxHi[axis], screenHi[axis]);
        // No part of the tool is on the screen along this axis, so there is no better point than
        // its own.
        if (lo > hi) return at;
        // Take a box from 700 to 900 with its point at 800, on a screen ending at 768. The visible
        // part is 700 to 768, the inset is 30, and 800 is clamped to 738. Halving a narrow part
        // keeps the lower bound from passing the upper, which `std::clamp` requires.
        const float inset = std::min(kGrip / 2, (hi - lo) / 2);
        out[axis] = std::clamp(point[axis], lo + inset, hi - inset);
    }
    return {out[0], out[1]};
}

void TreatmentScene::showHint(const Hint& hint) {
    hint_ = hint;
    // A tool held still on its target: the hand stays there as long.
    const float hold = hint.gesture.work == Gesture::Work::Hold ? hint.gesture.seconds : 0;
    switch (hint.kind) {
        case HintKind::Move:
            if (hold > 0) Gen->SetHeldMoveInstruction(this, hint.a, hint.b, hold, 0);
            else Gen->SetMoveInstruction(this, hint.a, hint.b, 0);
            break;
        case HintKind::Double: Gen->SetDoubleMoveInstruction(this, hint.a, hint.b, hint.c, 0, hold); break;
        case HintKind::Tap: Gen->SetScaleInstruction(this, hint.a, 0); break;
        case HintKind::None: break;
    }
}

Hint TreatmentScene::shownHint() {
    // `hint_` is not reset when a hint is cleared, so the node's tag is what tells whether one is
    // still on show.
    if (!childByTag(GeneratorClass2::kHintTag)) return {};
    return hint_;
}

void TreatmentScene::traceStage() {
    // A stage is traced when it is offered after another: a level that skips
    // a stage, comes back to one or offers them out of order shows it.
    const int now = currentStage();
    // Touches open again after each return of the same tool; comparing with the last number keeps
    // those from being traced as new stages.
    if (now == 0 || now == tracedStage_) return;
    tracedStage_ = now;
    Trace::emit({{"ev", "stage"}, {"level", data().level}, {"stage", now}});
}

// ---------------------------------------------------------------- helpers

void TreatmentScene::playSound(const std::string& name) const { Audio::play(name, false, float(MUSIC)); }

Rect TreatmentScene::probeBox(const Stage& st) const { return (st.probe ? st.probe : probe)->boundingBox(); }

bool TreatmentScene::probeMeets(const Node* target) const {
    return probeSprite()->boundingBox().intersectsRect(target->boundingBox());
}

// Uses the layer's own probe even when the row has one, because `area` is in layer units and a
// close-up's probe is not.
bool TreatmentScene::probeMeets(const Rect& area) const { return probe->boundingBox().intersectsRect(area); }

void TreatmentScene::burst(const Node* at) { burst(at->position()); }
void TreatmentScene::burst(Vec2 at) { Gen->PlayCompPar(this, at, true); }

void TreatmentScene::scheduleTouch(float delay) {
    scheduleOnce([this](float dt) { setAllTouch(dt); }, delay, "setAllTouch");
}

// ---------------------------------------------------------------- icons and panels

Sprite* TreatmentScene::heldTool(const std::string& image, float turn, Vec2 anchor, int z) {
    Sprite* tool = Gen->GetSprite(this, 1, image, kParked, z);
    tool->setAnchorPoint(anchor);
    tool->setRotation(turn);
    return tool;
}

// An icon made in `createLevelNodes` is lowered further by `setUp` if its box lies wholly below 0.
Sprite* TreatmentScene::trayIcon(const std::string& image, float x) { return Gen->GetSprite(this, 1, image, {x, -350}); }

void TreatmentScene::completeLevel() {
    complete_ = true;
    Trace::emit({{"ev", "complete"}, {"level", data().level}});
    background->runAction(callback([this] {
        playSound(Random::shared().intIn(1, 2) == 1 ? "vac_snd_8.mp3" : "vac_snd_9.mp3");
        playSound("Level Complete particle.mp3");
        for (int k = 1; k <= 3; ++k) {
            Ptr<ParticleSystem> party = ParticleSystem::create("PC_Particle" + std::to_string(k) + ".plist");
            // z 500 puts the particles above the corner buttons, which are at `kTopZ`.
            party->setPosition({512, 384});
            addChild(party.get(), 500);
        }
    }));
    const Vec2 shown = portrait() ? Vec2{700, float(ToolPosI5 + 960)} : Vec2{float(BtnPosI5 + 960), 700};
    Sprite* next = nextButton;
    // After 2 s the button takes its place, which is also when `readyNextButton` begins to return
    // it and `onTouchBegan` can hit it.
    nextButton->runAction(sequence(delayTime(2.0), callback([next, shown] {
                                       next->setPosition(shown);
                                       next->setOpacity(kReady);
                                       next->runAction(repeatForever(pressPulse()));
                                   })));
    // Ends the cycle of sad and angry moods and starts the cheerful one.
    CharacterHappy(0);
}
