// Colours and a shape that the people and the screens share.
#pragma once

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

inline constexpr Rgba kSkin{250, 204, 166, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kGold{255, 206, 60, 255};

// A five-pointed star standing on two points, of outer radius r.
inline void starPath(cairo_t* cr, double cx, double cy, double r) {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    double a = std::numbers::pi / 2 + i * std::numbers::pi / 5, k = i % 2 ? 0.45 : 1.0;
    points.push_back({cx + std::cos(a) * r * k, cy + std::sin(a) * r * k});
  }
  polygonPath(cr, points);
}

}  // namespace morvane::assets
