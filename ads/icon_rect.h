// Where the icon ad goes on the screen. The game places it by its centre in
// design units; the ad service wants a pixel rectangle whose top is measured
// down from the top edge of the screen.
#pragma once
#include "ads/screen_metrics.h"

namespace ads {

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// (x, y) is the centre of a width × height rectangle in design units. Each
// pixel value is truncated toward zero.
PixelRect iconPixelRect(float x, float y, float width, float height, const ScreenMetrics& screen);

}  // namespace ads
