// The palette the pictures are written with: exact where a picture has few
// colours, close where it has many, and a clear pixel stays clear.
#include "tools/assetgen/palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvane::assets {
namespace {

std::vector<std::uint8_t> pixelsOf(const std::vector<Rgba>& colours) {
  std::vector<std::uint8_t> rgba;
  for (const Rgba& c : colours) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
  return rgba;
}

Rgba shown(const Palette& palette, size_t pixel) { return palette.colours.at(palette.indices.at(pixel)); }

TEST(Palette, KeepsAFewColoursExactlyAndClearAsClear) {
  std::vector<Rgba> colours = {{10, 20, 30, 255}, {0, 0, 0, 0}, {200, 100, 50, 128}, {9, 9, 9, 0}, {10, 20, 30, 255}};
  Palette palette = fitPalette(pixelsOf(colours));
  ASSERT_EQ(palette.indices.size(), colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    Rgba want = colours[i].a == 0 ? Rgba{0, 0, 0, 0} : colours[i];
    EXPECT_EQ(shown(palette, i), want) << i;
  }
  EXPECT_EQ(palette.colours.size(), 3u);  // the clear ones are one colour
}

TEST(Palette, ARichPictureFitsIn256ColoursNearItsOwn) {
  // A smooth ramp of 4096 colours over half-clear edges, and clear pixels.
  std::vector<Rgba> colours;
  for (int i = 0; i < 4096; ++i)
    colours.push_back(
        {std::uint8_t(i % 256), std::uint8_t(i / 16), std::uint8_t(255 - i % 256), std::uint8_t(i % 3 ? 255 : 90)});
  for (int i = 0; i < 100; ++i) colours.push_back({50, 60, 70, 0});
  Palette palette = fitPalette(pixelsOf(colours));
  EXPECT_LE(palette.colours.size(), 256u);
  int worst = 0;
  for (size_t i = 0; i < colours.size(); ++i) {
    Rgba got = shown(palette, i), want = colours[i];
    if (want.a == 0) {
      EXPECT_EQ(got.a, 0) << i;
      continue;
    }
    EXPECT_GT(got.a, 0) << i;
    worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                      std::abs(got.a - want.a)});
  }
  EXPECT_LE(worst, 40);
  EXPECT_EQ(fitPalette(pixelsOf(colours)).indices, palette.indices);  // the same bytes every run
}

}  // namespace
}  // namespace morvane::assets
