// The screen as the ad bridge needs it to place the icon ad in pixels.
// Filled by whoever owns the view (the director), through
// Quillop::setScreenMetrics.
#pragma once

namespace ads {

struct ScreenMetrics {
    float frameWidth = 0, frameHeight = 0;    // the screen, in pixels
    float designWidth = 0, designHeight = 0;  // the design resolution, in design units
    float scaleX = 0, scaleY = 0;             // design units to pixels
};

}  // namespace ads
