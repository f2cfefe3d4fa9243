#include "ads/icon_rect.h"

#include <cmath>
#include <limits>

namespace ads {
namespace {

// Truncation toward zero, kept defined for values no int can hold (a
// screen reported as zero or broken must not make the cast undefined).
int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace

PixelRect iconPixelRect(float x, float y, float width, float height, const ScreenMetrics& screen) {
    // The design rectangle is centred on the screen; screen y grows downward.
    const float left = screen.frameWidth / 2 + (x - width / 2 - screen.designWidth / 2) * screen.scaleX;
    const float top = screen.frameHeight / 2 - (y + height / 2 - screen.designHeight / 2) * screen.scaleY;
    return {truncateToInt(left), truncateToInt(top), truncateToInt(width * screen.scaleX),
            truncateToInt(height * screen.scaleY)};
}

}  // namespace ads
