// `--monkey N`: random play, as a child who cannot read yet gives it. An
// event is a tap, a short or a long drag, a press left open (finger 1 or 2),
// a move or the lift of an open press, the back key, a trip to the
// background and back, or a wait. Points lie mostly on what the screen shows
// (buttons, tray icons, tools, the hint) and sometimes anywhere. The
// monkey's own generator, seeded from --seed, leaves the game's random
// numbers alone: a seed gives the same play every time, and its record
// replays it exactly.
//
// Beside the autoplay (`--interleave`) it puts its events between the
// autoplay's gestures, now and then presses a second finger during one, and
// bends the gestures themselves: a finger lifted early, a move shaken, a
// press repeated; and its first press on each level's open bandage design
// strip (the design it chooses) turned into a drag of the strip, short or
// long, slow or flung. The monkey's own events and bends then wait while
// that strip is open, so that the autoplay alone finds the design where the
// strip came to rest. Random play alone rarely gets past a level's first stage; this way
// it meets every stage.
#pragma once
#include <cstdint>
#include <vector>

#include "app/cli/Autoplay.h"
#include "engine/math.h"
#include "engine/random.h"

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, uint32_t seed, long events);

    // Events still to play.
    long left() const { return left_; }
    long played() const { return played_; }
    // Presses on the design strip turned into drags of it.
    long stripDrags() const { return stripDrags_; }
    // One random event (it may run frames: a drag, a wait).
    void event();
    // Lifts every press it left open, so that what follows starts with no finger down.
    void tidy();

    // Beside the autoplay: what the autoplay's finger does, passed on or bent.
    void autoplayInput(Autoplay::Phase phase, engine::Vec2 world);
    // Before each frame: a queued repeat, or now and then an event of its own;
    // `autoplayTouching` keeps its events off the autoplay's finger.
    void beforeFrame(bool autoplayTouching);

private:
    struct Finger {
        bool down = false;
        engine::Vec2 at{};
    };

    engine::Vec2 point();
    engine::Vec2 anywhere();
    // Where something can be touched on the screen: node boxes and the hint's points, in world units.
    std::vector<engine::Rect> targets() const;
    bool chance(float p) { return random_.unit() < p; }
    void spend() {
        --left_;
        ++played_;
    }

    void tap();
    void drag(bool longOne);
    void press(int finger);
    void moveOpen();
    void lift(int finger);
    void backKey();
    void away();
    void wait(long frames);
    // An event that leaves finger 1 alone: the autoplay's finger is down.
    void secondFingerEvent();
    // Whether a press at `world` is the first on the open design strip, to be turned into a drag of it.
    bool dragsTheStrip(engine::Vec2 world);
    void dragStrip(engine::Vec2 from);
    // The strip it dragged is still open (under the video offer, too).
    bool besideDraggedStrip() const;

    Driver& driver_;
    engine::Random random_;
    long left_;
    long played_ = 0;
    Finger fingers_[3];  // 1 and 2
    // Bending the autoplay's gesture: its finger was lifted early, and its further moves are dropped.
    bool cutShort_ = false;
    engine::Vec2 gestureStart_{};
    bool repeatPending_ = false;
    const void* stripDragged_ = nullptr;  // the open strip it has dragged
    long stripDrags_ = 0;
};
