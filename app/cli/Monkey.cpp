/*
 * Plays random input on the game through the Driver, either alone, one event() at a time, or
 * beside the autoplay, where beforeFrame adds events between or during its gestures and
 * autoplayInput passes those gestures on or bends them. An event is first charged to the budget
 * with spend, then a weighted draw picks a gesture and point() picks where it lands. fingers_
 * remembers the presses left open, so that later moves and lifts continue from them and tidy can
 * release them. The choices come from random_ in sequence, so adding, dropping or reordering a
 * draw changes the rest of the play for a given seed.
 */
#include "app/cli/Monkey.h"

#include <algorithm>
#include <cmath>

#include "app/cli/Driver.h"
#include "app/cli/GameView.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "levels/frame/TreatmentScene.h"

using namespace engine;

namespace {

// Between the autoplay's gestures, the chance of an event each frame; during one, of a second finger's.
constexpr float kBetweenGestures = 1.0f / 25, kDuringGesture = 1.0f / 300;
// How the autoplay's gestures are bent: per press, per move, per lift.
constexpr float kShakenPress = 0.05f, kCutShort = 0.004f, kShakenMove = 0.1f, kRepeated = 0.05f;
constexpr float kShake = 12;

// A mixing constant, so the monkey's numbers are not the game's own for the same seed.
constexpr uint32_t kMonkeyStream = 0x6d6f6e6bu;

// Every node that shows something on the screen, as its box in world units.
void collect(Node* node, const Rect& screen, std::vector<Rect>& out) {
    // A hidden node hides its whole subtree. One that is merely empty or fully transparent is left
    // out itself, but its children are still visited.
    if (!node->isVisible()) return;
    const Size s = node->contentSize();
    if (s.width > 0 && s.height > 0 && node->opacity() > 0) {
        // Two opposite corners are converted and then sorted, so that a mirrored node, whose
        // corners swap sides in world space, still gives a box of positive size.
        const Vec2 a = node->convertToWorldSpace({0, 0}), b = node->convertToWorldSpace({s.width, s.height});
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        // A box partly off the screen is kept whole, which is why point() clamps what it picks
        // from it; one that only touches the edge is left out.
        if (box.maxX() > screen.minX() && box.minX() < screen.maxX() && box.maxY() > screen.minY() &&
            box.minY() < screen.maxY())
            out.push_back(box);
    }
    for (const auto& child : node->children()) collect(child.get(), screen, out);
}

}  // namespace

Monkey::Monkey(Driver& driver, uint32_t seed, long events) : driver_(driver), left_(events) {
    random_.seed(seed ^ kMonkeyStream);
}

std::vector<Rect> Monkey::targets() const {
    std::vector<Rect> out;
    if (Scene* scene = Director::instance().runningScene()) collect(scene, screenArea(), out);
    return out;
}

Vec2 Monkey::anywhere() {
    const Rect s = screenArea();
    // Braces evaluate their items from left to right, so x is drawn before y. Drawn as ordinary
    // call arguments, the order would be up to the compiler and a seed could play differently.
    return {s.minX() + random_.unit() * s.size.width, s.minY() + random_.unit() * s.size.height};
}

Vec2 Monkey::point() {
    // One draw serves both tests: 15% go to the hint, 60% to a node's box and 25% anywhere. With
    // no hint shown, a draw of 0.1 falls through to the boxes, as it is below 0.75 too.
    const float r = random_.unit();
    if (r < 0.15f)
        if (TreatmentScene* level = runningLevel()) {
            const std::vector<Vec2> shown = level->shownHint().points();
            if (!shown.empty()) {
                const Vec2 p = level->convertToWorldSpace(shown[size_t(random_.intIn(0, int(shown.size()) - 1))]);
                return clampInto(screenArea(), p + Vec2{random_.range(-10, 10), random_.range(-10, 10)});
            }
        }
    if (r < 0.75f) {
        const std::vector<Rect> boxes = targets();
        if (!boxes.empty()) {
            // Boxes are equally likely whatever their size, so a small button is picked as often
            // as a full-screen backdrop.
            const Rect& box = boxes[size_t(random_.intIn(0, int(boxes.size()) - 1))];
            const Vec2 p{box.minX() + random_.unit() * box.size.width, box.minY() + random_.unit() * box.size.height};
            return clampInto(screenArea(), p);
        }
    }
    return anywhere();
}

// ---------------------------------------------------------------- events

void Monkey::event() {
    if (left_ <= 0 || Director::instance().hasEnded()) return;
    spend();
    // Weights out of 100.
    const int r = random_.intIn(1, 100);
    // The limits are cumulative: a draw of 50 is past 42 and within 52, so it is a long drag.
    // Changing one limit also changes the share of the branch after it.
    if (r <= 28) tap();
    else if (r <= 42) drag(false);
    else if (r <= 52) drag(true);
    else if (r <= 57) press(random_.intIn(1, 2));
    else if (r <= 63) moveOpen();
    else if (r <= 68) lift(fingers_[1].down ? 1 : 2);
    else if (r <= 71) backKey();
    else if (r <= 72) away();
    else if (r <= 97) wait(random_.intIn(1, 20));
    else wait(random_.intIn(60, 240));
}

void Monkey::tap() {
    ScriptCommand c{};
    c.kind = ScriptCommand::Tap;
    c.a = point();
    driver_.perform(c);
    // A tap is finger 1's: pressed again, its open press was cancelled.
    fingers_[1].down = false;
}

void Monkey::drag(bool longOne) {
    ScriptCommand c{};
    c.kind = ScriptCommand::Drag;
    c.a = point();
    if (longOne) {
        c.b = point();
        c.steps = random_.intIn(8, 40);
    } else {
        // A distance and an angle in radians over the full circle: reach 100 at turn 0 ends 100
        // units to the right, unless the screen's edge stops it sooner.
        const float reach = random_.range(10, 120), turn = random_.range(0, 6.2831853f);
        c.b = clampInto(screenArea(), c.a + Vec2{reach * std::cos(turn), reach * std::sin(turn)});
        c.steps = random_.intIn(2, 8);
    }
    driver_.perform(c);
    fingers_[1].down = false;
}

void Monkey::press(int finger) {
    const Vec2 p = point();
    driver_.down(p, finger);
    fingers_[finger] = {true, p};
}

void Monkey::moveOpen() {
    // One of the presses left open, or a tap when there is none.
    int open[2], count = 0;
    for (int finger : {1, 2})
        if (fingers_[finger].down) open[count++] = finger;
    // Must come before the pick below, whose range would otherwise run from 0 to -1.
    if (count == 0) {
        tap();
        return;
    }
    const int finger = open[random_.intIn(0, count - 1)];
    // A reference, so the new place is stored in fingers_ and the next move or lift of this finger
    // starts there.
    Vec2& at = fingers_[finger].at;
    at = chance(0.3f) ? point() : clampInto(screenArea(), at + Vec2{random_.range(-40, 40), random_.range(-40, 40)});
    driver_.move(at, finger);
}

void Monkey::lift(int finger) {
    // Nothing to lift: the event, already charged, becomes a short wait.
    if (!fingers_[finger].down) {
        wait(random_.intIn(1, 5));
        return;
    }
    // Now and then the finger comes up somewhere else, with no move leading there.
    if (chance(0.3f)) fingers_[finger].at = point();
    driver_.up(fingers_[finger].at, finger);
    fingers_[finger].down = false;
}

void Monkey::backKey() {
    // The back key on the title screen ends the game: a child's tap does not quit for good here.
    Scene* scene = Director::instance().runningScene();
    if (scene && scene->name() == "MainScreen") {
        wait(1);
        return;
    }
    ScriptCommand c{};
    c.kind = ScriptCommand::KeyBack;
    driver_.perform(c);
}

void Monkey::away() {
    ScriptCommand c{};
    c.kind = ScriptCommand::Background;
    driver_.perform(c);
    wait(random_.intIn(1, 30));
    c.kind = ScriptCommand::Foreground;
    driver_.perform(c);
}

void Monkey::wait(long frames) { driver_.frames(frames); }

void Monkey::tidy() {
    for (int finger : {1, 2})
        if (fingers_[finger].down) {
            driver_.up(fingers_[finger].at, finger);
            fingers_[finger].down = false;
        }
}

// ---------------------------------------------------------------- beside the autoplay

void Monkey::secondFingerEvent() {
    // Out of 10: four toggle the second finger, four press it or move it if it is down, one is the
    // back key and one the background trip. The caller has already charged the event.
    const int r = random_.intIn(1, 10);
    if (r <= 4) {
        if (fingers_[2].down) lift(2);
        else press(2);
    } else if (r <= 8) {
        if (!fingers_[2].down) press(2);
        else {
            Vec2& at = fingers_[2].at;
            at = clampInto(screenArea(), at + Vec2{random_.range(-40, 40), random_.range(-40, 40)});
            driver_.move(at, 2);
        }
    } else if (r == 9) {
        backKey();
    } else {
        away();
    }
}

void Monkey::beforeFrame(bool autoplayTouching) {
    // The repeat was charged when it was queued, so it is played even if that spent the last
    // event.
    if (repeatPending_) {
        repeatPending_ = false;
        ScriptCommand c{};
        c.kind = ScriptCommand::Tap;
        c.a = gestureStart_;
        driver_.perform(c);
        fingers_[1].down = false;
    }
    if (left_ <= 0) {
        // Its events spent, it lets go of the screen: the autoplay finishes alone.
        tidy();
        return;
    }
    // While events remain, just one of the two chances is drawn per call: about one event in 25
    // frames between gestures, one in 300 during them.
    if (!autoplayTouching && chance(kBetweenGestures)) {
        event();
    } else if (autoplayTouching && chance(kDuringGesture)) {
        spend();
        secondFingerEvent();
    }
}

void Monkey::autoplayInput(Autoplay::Phase phase, Vec2 world) {
    // Once the events are spent, gestures pass unbent and without a draw. A call spends at most
    // one event, so the budget cannot drop below zero here.
    const bool bend = left_ > 0;
    auto shaken = [&](float reach) { return world + Vec2{random_.range(-reach, reach), random_.range(-reach, reach)}; };
    switch (phase) {
        case Autoplay::kBegan:
            cutShort_ = false;
            // Kept before any shaking, so a repeated press lands where the autoplay aimed.
            gestureStart_ = world;
            if (bend && chance(kShakenPress)) {
                spend();
                world = shaken(kShake / 2);
            }
            driver_.down(world, 1);
            fingers_[1].down = false;  // the autoplay's press, not one the monkey left open
            return;
        case Autoplay::kMoved:
            if (cutShort_) return;
            if (bend && chance(kCutShort)) {
                spend();
                driver_.up(world, 1);
                cutShort_ = true;
                return;
            }
            if (bend && chance(kShakenMove)) {
                spend();
                world = shaken(kShake);
            }
            driver_.move(world, 1);
            return;
        case Autoplay::kEnded:
            // The finger was already lifted in the middle of the gesture, so this lift is
            // swallowed; the driver would otherwise get a second one for the same press.
            if (cutShort_) {
                cutShort_ = false;
                return;
            }
            driver_.up(world, 1);
            if (bend && chance(kRepeated)) {
                spend();
                repeatPending_ = true;
            }
            return;
    }
}
