/*
 * Lays the manifest's images out in a grid and writes it as one PNG. The number of images fixes
 * the grid and the sheet's size; then each cell gets its checked tile, the picture, the marks and
 * the caption, in that order, since later paint covers earlier. The marks go through the same
 * scale and offset as the picture, so they land on the spot they name.
 */
#include "tools/assetgen/asset_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/image_art.h"
#include "tools/assetgen/png_file.h"

namespace morvane::assets {

namespace {

constexpr int kCell = 200;    // the picture's square
constexpr int kCaption = 64;  // four lines of text under it
constexpr int kGap = 12;
constexpr double kText = 11;
constexpr Rgba kPaper{246, 244, 238, 255};
constexpr Rgba kTile{226, 224, 218, 255};
constexpr Rgba kWriting{40, 40, 52, 255};
constexpr Rgba kGripMark{30, 110, 240, 255};
constexpr Rgba kTipMark{230, 30, 60, 255};

// Rounds to a tenth, and %g drops a trailing zero: 12.34 prints as 12.3 and 12.0 as 12.
std::string pointText(Point p) {
  char text[48];
  std::snprintf(text, sizeof text, "%g,%g", std::round(p.x * 10) / 10, std::round(p.y * 10) / 10);
  return text;
}

// A checked tile shows what is transparent.
void checks(Canvas& sheet, double x0, double y0, double size) {
  // Squares of 10 pixels; odd rows start 10 further right, which gives the chequer. The last ones
  // are cut at `size`.
  for (double y = 0; y < size; y += 10)
    for (double x = static_cast<int>(y / 10) % 2 ? 10 : 0; x < size; x += 20)
      sheet.fillRoundRect(x0 + x, y0 + y, x0 + std::min(x + 10, size), y0 + std::min(y + 10, size), 0, kTile);
}

}  // namespace

void writeAssetSheet(const Manifest& manifest, const std::filesystem::path& file) {
  const auto& images = manifest.images;
  int cellHeight = kCell + kCaption + kGap;
  // About square, so that image viewers open it whole.
  int count = std::max(1, static_cast<int>(images.size()));
  // For 100 images, a cell being 212 wide and 276 high, the root of 130.2 is 11.4, so 12 columns
  // and 9 rows: a sheet of 2556 x 2496.
  int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * cellHeight / double(kCell + kGap)))), 4, 24);
  int rows = (count + columns - 1) / columns;
  Canvas sheet(columns * (kCell + kGap) + kGap, rows * cellHeight + kGap);
  sheet.fillRoundRect(0, 0, sheet.width(), sheet.height(), 0, kPaper);
  for (size_t i = 0; i < images.size(); ++i) {
    const ImageAsset& image = images[i];
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // With y up, the first row has the highest `top`, and each further row lies one cell height
    // lower.
    double x0 = kGap + column * (kCell + kGap), top = sheet.height() - kGap - row * cellHeight;
    double y0 = top - kCell;
    checks(sheet, x0, y0, kCell);
    // Big pictures shrink to the cell, 400 x 100 by half; small ones keep their size.
    double scale = std::min(1.0, kCell / static_cast<double>(std::max(image.width, image.height)));
    double px = x0 + (kCell - image.width * scale) / 2, py = y0 + (kCell - image.height * scale) / 2;
    sheet.paint(drawImage(image), px, py, scale);
    auto points = pointsOf(image);
    auto mark = [&](const char* name) { return Point{px + points[name].x * scale, py + points[name].y * scale}; };
    if (points.count("grip")) {
      Point g = mark("grip");
      sheet.fillRoundRect(g.x - 7, g.y - 1.5, g.x + 7, g.y + 1.5, 0, kGripMark);
      sheet.fillRoundRect(g.x - 1.5, g.y - 7, g.x + 1.5, g.y + 7, 0, kGripMark);
    }
    if (points.count("tip")) {
      Point t = mark("tip");
      sheet.strokeEllipse(t.x, t.y, 6, 6, 2.5, kTipMark);
    }
    // Without a grip the centre stands in, so the anchor reads 0.5,0.5.
    Point grip = points.count("grip") ? points["grip"] : Point{image.width / 2.0, image.height / 2.0};
    std::string held = points.count("grip") ? "  grip " + pointText(grip) : "  (no grip)";
    std::string lines[4] = {
        image.name,
        std::to_string(image.width) + " x " + std::to_string(image.height) + "  " + image.shape +
            (image.params.has("of") ? " of " + image.params.text("of") : ""),
        "anchor " + pointText({grip.x / image.width, grip.y / image.height}) + held,
        points.count("tip") ? "working point " + pointText(points["tip"]) : "no working point",
    };
    for (int line = 0; line < 4; ++line) {
      // A line too wide for the cell swaps its last four characters for two dots, again and again,
      // until it fits.
      std::string text = lines[line];
      while (text.size() > 4 && sheet.textWidth(text, kText) > kCell) text = text.substr(0, text.size() - 4) + "..";
      double width = sheet.textWidth(text, kText);
      sheet.text(x0 + width / 2, y0 - 10 - line * 15, text, kText, line == 0 ? kWriting : withAlpha(kWriting, 190));
    }
  }
  writePng(sheet, file);
}

}  // namespace morvane::assets
