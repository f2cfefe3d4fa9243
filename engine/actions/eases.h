// Easing curves: pure functions of progress t in [0, 1], each exactly 0 at
// the start and exactly 1 at the end.
#pragma once
#include <cmath>

namespace engine::ease {

constexpr double kBackOvershoot = 1.70158;

inline double backIn(double t) {
    if (t >= 1) return 1;
    const double s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

inline double backOut(double t) {
    // The formula leaves a rounding crumb at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double s = kBackOvershoot, u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

inline double backInOut(double t) {
    if (t >= 1) return 1;
    const double s = kBackOvershoot * 1.525;
    const double u = t * 2;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    const double v = u - 2;
    return v * v * ((s + 1) * v + s) / 2 + 1;
}

inline double elasticOut(double t, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * M_PI / period) + 1;
}

inline double bounceOut(double t) {
    if (t >= 1) return 1;
    const double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return k * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return k * t * t + 0.9375; }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

inline double sineOut(double t) {
    if (t >= 1) return 1;
    return std::sin(t * M_PI / 2);
}

}  // namespace engine::ease
