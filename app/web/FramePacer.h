// Turns the browser's animation frames, which come at the display's rate
// and never quite evenly, into the game's steady frames of 1/60 s: 60 Hz
// runs one game frame each, 120 Hz one every other, 30 Hz two.
#pragma once

class FramePacer {
public:
    static constexpr double kFrameMs = 1000.0 / 60;
    // After a stall (a hidden page, a slow frame) the game goes on from
    // where it was instead of racing to catch up.
    static constexpr int kMostFrames = 4;

    // The game frames due at `nowMs`, the browser's clock in milliseconds;
    // the first call starts the clock with one frame.
    int due(double nowMs);

private:
    bool started_ = false;
    double last_ = 0;
    // Time not yet run, within half a frame either way.
    double owed_ = 0;
};
