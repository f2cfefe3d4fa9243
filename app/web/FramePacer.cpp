#include "app/web/FramePacer.h"

#include <cmath>

int FramePacer::due(double nowMs) {
    if (!started_) {
        started_ = true;
        last_ = nowMs;
        return 1;
    }
    owed_ += nowMs - last_;
    last_ = nowMs;
    // Rounded, so a display's jitter of a millisecond or two neither skips a frame nor doubles one.
    int frames = int(std::floor(owed_ / kFrameMs + 0.5));
    if (frames > kMostFrames) {
        owed_ = 0;
        return kMostFrames;
    }
    if (frames < 0) frames = 0;
    owed_ -= frames * kFrameMs;
    return frames;
}
