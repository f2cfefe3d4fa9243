// The pictures as the game reads them back: small where a palette holds
// them, and without colour bands where it would not (a band a few levels
// apart across a face shows plainly on a big phone screen).
#include "tools/assetgen/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "tests/assets/temp_folder.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/skeleton_art.h"

namespace morvane::assets {
namespace {

struct ReadBack {
  int colourType = -1;
  std::vector<std::uint8_t> rgba;
};

ReadBack readBack(const std::filesystem::path& path) {
  ReadBack back;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return back;
  back.colourType = (image.format & PNG_FORMAT_FLAG_COLORMAP) ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA;
  image.format = PNG_FORMAT_RGBA;
  back.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, back.rgba.data(), 0, nullptr)) back.rgba.clear();
  return back;
}

// The average over the pixels that show of each one's largest channel difference.
double averageDifference(const std::vector<std::uint8_t>& drawn, const std::vector<std::uint8_t>& read) {
  double sum = 0;
  size_t shown = 0;
  for (size_t i = 0; i + 3 < std::min(drawn.size(), read.size()); i += 4) {
    if (drawn[i + 3] == 0) continue;
    int worst = 0;
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(drawn[i + c] - read[i + c]));
    sum += worst;
    ++shown;
  }
  return shown ? sum / double(shown) : 255;
}

ReadBack writtenAndRead(const Canvas& canvas) {
  testing::TempFolder folder;
  writePng(canvas, folder / "picture.png");
  return readBack(folder / "picture.png");
}

// The patients as the game shows them: their faces and shirts softly
// shaded over large areas, the pictures that banded in 256 colours.
TEST(PngFile, ThePatientsReadBackWithoutColourBands) {
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  ASSERT_FALSE(manifest.skeletons.empty());
  for (const SkeletonAsset& patient : manifest.skeletons) {
    Canvas page = buildSkeleton(patient).page;
    ReadBack back = writtenAndRead(page);
    ASSERT_EQ(back.rgba.size(), page.pixels().size()) << patient.name;
    EXPECT_LE(averageDifference(page.pixels(), back.rgba), 0.5) << patient.name;
  }
}

// Flat fills with soft edges, the most of our pictures, stay indexed (the
// page's download) and within a level or two of what was drawn.
TEST(PngFile, FlatArtStaysIndexedAndClose) {
  Canvas canvas(200, 120);
  canvas.fillRoundRect(10, 10, 190, 110, 20, Rgba{255, 180, 200, 255});
  canvas.strokeRoundRect(10, 10, 190, 110, 20, 4, Rgba{44, 34, 56, 255});
  canvas.fillEllipse(100, 60, 30, 20, Rgba{250, 250, 255, 200});
  ReadBack back = writtenAndRead(canvas);
  EXPECT_EQ(back.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_LE(averageDifference(canvas.pixels(), back.rgba), 1.0);
}

}  // namespace
}  // namespace morvane::assets
