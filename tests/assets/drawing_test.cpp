// The catalogue's drawings where a fault would show: a named point off its
// drawing, or a placed drawing whose points leave its entry's box or miss
// the tip and grip the entry declares.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/assetgen/draw/catalogue.h"
#include "tools/assetgen/draw/placement.h"
#include "tools/assetgen/image_art.h"

namespace morvane::assets {
namespace {

// Within a few pixels of something drawn: a point between open jaws counts.
bool drawnNear(const Canvas& canvas, Point p, double reach) {
  for (int y = int(p.y - reach); y <= int(p.y + reach); ++y)
    for (int x = int(p.x - reach); x <= int(p.x + reach); ++x)
      if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() &&
          std::hypot(x + 0.5 - p.x, y + 0.5 - p.y) <= reach && canvas.at(x, y).a > 0)
        return true;
  return false;
}

ImageAsset entry(const std::string& line) { return parseManifest(line, "test.txt").images.at(0); }

TEST(Drawings, NamedPointsLieOnTheirOwnDrawing) {
  for (const Drawing& drawing : catalogue()) {
    int w = int(std::ceil(drawing.width)), h = int(std::ceil(drawing.height));
    // Fitted with no margin into its own size, a drawing is drawn as it is;
    // open jaws hold their point between them, so the last frame counts too.
    std::string own = "image a.png " + std::to_string(w) + "x" + std::to_string(h) +
                      " white drawing of=" + drawing.name + " margin=0";
    Canvas first = drawImage(entry(own)), last = drawImage(entry(own + " frame=1/1"));
    for (const auto& [name, at] : drawing.points) {
      EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= drawing.width && at.y <= drawing.height)
          << drawing.name << "'s " << name << " lies outside it";
      EXPECT_TRUE(drawnNear(first, at, 6) || drawnNear(last, at, 6))
          << drawing.name << "'s " << name << " at (" << at.x << ", " << at.y << ") has nothing drawn there";
    }
  }
}

TEST(Drawings, EveryEntryPutsThePointsItDeclaresOnItsDrawing) {
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  int drawn = 0;
  for (const ImageAsset& image : manifest.images) {
    if (image.shape != "drawing") continue;
    ++drawn;
    std::string where = image.name + " (" + image.origin.file + ":" + std::to_string(image.origin.line) + ")";
    auto points = pointsOf(image);
    for (const char* name : {"grip", "tip"}) {
      if (!image.params.has(name) || !points.count(name)) continue;
      if (std::string(name) == "grip" && !image.params.has("tip")) continue;  // a fitted drawing keeps its own grip
      Point want = image.params.point(name, {}), got = points.at(name);
      EXPECT_NEAR(got.x, want.x, 0.5) << where << " " << name;
      EXPECT_NEAR(got.y, want.y, 0.5) << where << " " << name;
    }
    Canvas canvas = drawImage(image);
    ImageAsset last = image;
    last.params.set("frame", "1/1");
    Canvas lastFrame = drawImage(last);
    for (const auto& [name, at] : points) {
      EXPECT_TRUE(at.x >= -1e-6 && at.y >= -1e-6 && at.x <= image.width + 1e-6 && at.y <= image.height + 1e-6)
          << where << ": its drawing's " << name << " lands at (" << at.x << ", " << at.y << "), outside "
          << image.width << "x" << image.height;
      EXPECT_TRUE(drawnNear(canvas, at, 6) || drawnNear(lastFrame, at, 6))
          << where << ": nothing drawn at its " << name;
    }
  }
  EXPECT_GT(drawn, 0);
}

// A backdrop (the screens' ...BG pictures) reaches its edges: a margin left round it
// shows as a black frame on every screen.
TEST(Drawings, BackdropsCoverTheScreenToItsCorners) {
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  int backdrops = 0;
  for (const ImageAsset& image : manifest.images) {
    bool backdrop = image.name.size() > 6 && image.name.compare(image.name.size() - 6, 6, "BG.png") == 0;
    if (image.shape != "drawing" || !backdrop) continue;
    ++backdrops;
    Canvas canvas = drawImage(image);
    for (auto [x, y] : {std::pair{0, 0}, {image.width - 1, 0}, {0, image.height - 1}, {image.width - 1, image.height - 1}})
      EXPECT_EQ(canvas.at(x, y).a, 255) << image.name << " at its corner (" << x << ", " << y << ")";
  }
  EXPECT_GT(backdrops, 0);
}

// A drawing cut by its picture's box shows as a tool or a hand sliced off
// square. Nothing opaque lies on a thing's edge, unless its entry says the
// picture reaches that edge (reach=left,bottom: an arm going on past the
// screen). The full-screen pictures (backdrops, rooms, tables, skins: 600
// pixels or more on a side) cover the screen and reach every edge.
TEST(Drawings, NoThingIsCutByItsPicturesBox) {
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  int things = 0;
  for (const ImageAsset& image : manifest.images) {
    if (image.shape != "drawing" || image.width >= 600 || image.height >= 600) continue;
    ++things;
    std::string reach = image.params.text("reach");
    auto reaches = [&](const char* edge) { return reach.find(edge) != std::string::npos; };
    Canvas canvas = drawImage(image);
    int w = image.width, h = image.height;
    auto opaque = [&](int x, int y) { return canvas.at(x, y).a >= 128; };
    std::string cut;
    for (int x = 0; x < w; ++x) {
      if (!reaches("bottom") && opaque(x, 0) && cut.find("bottom") == std::string::npos) cut += " bottom";
      if (!reaches("top") && opaque(x, h - 1) && cut.find("top") == std::string::npos) cut += " top";
    }
    for (int y = 0; y < h; ++y) {
      if (!reaches("left") && opaque(0, y) && cut.find("left") == std::string::npos) cut += " left";
      if (!reaches("right") && opaque(w - 1, y) && cut.find("right") == std::string::npos) cut += " right";
    }
    EXPECT_TRUE(cut.empty()) << image.name << " (" << image.origin.file << ":" << image.origin.line
                             << ") is cut by its box at its" << cut << " edge";
  }
  EXPECT_GT(things, 0);
}

TEST(Drawings, HeldPlacementPutsGripAndTipWhereTheEntrySays) {
  // Turned, mirrored and stretched, the two points still land exactly.
  for (const char* options : {"", " flip=1", " across=1.5", " flip=1 across=0.7"}) {
    ImageAsset image =
        entry(std::string("image a.png 300x200 steel drawing of=tweezers grip=250,150 tip=20,30") + options);
    auto points = pointsOf(image);
    EXPECT_NEAR(points["grip"].x, 250, 1e-6) << options;
    EXPECT_NEAR(points["grip"].y, 150, 1e-6) << options;
    EXPECT_NEAR(points["tip"].x, 20, 1e-6) << options;
    EXPECT_NEAR(points["tip"].y, 30, 1e-6) << options;
  }
}

TEST(Drawings, AnUnknownDrawingNamesTheEntrysLine) {
  ImageAsset image = entry("\n\nimage a.png 30x30 steel drawing of=no-such-thing");
  try {
    drawImage(image);
    FAIL() << "drew a drawing that is not in the catalogue";
  } catch (const ManifestError& error) {
    EXPECT_EQ(error.origin().line, 3);
    EXPECT_NE(std::string(error.what()).find("no-such-thing"), std::string::npos);
  }
}

// A variant the drawing does not know (a tile's body part no tile draws) is
// refused at its line, naming the ones it knows, rather than drawn empty.
TEST(Drawings, AnUnknownVariantNamesTheEntrysLineAndTheKnownOnes) {
  ImageAsset image = entry("\nimage t.png 300x400 white drawing of=level-tile part=foot number=7");
  try {
    drawImage(image);
    FAIL() << "drew a tile of a body part no tile draws";
  } catch (const ManifestError& error) {
    EXPECT_EQ(error.origin().file, "test.txt");
    EXPECT_EQ(error.origin().line, 2);
    EXPECT_NE(std::string(error.what()).find("part 'foot' (part=arm|finger|hand|hand-back|nail|palm)"), std::string::npos)
        << error.what();
  }
  for (const char* part : {"hand", "hand-back", "palm", "arm", "finger", "nail"})
    EXPECT_NO_THROW(drawImage(entry(std::string("image t.png 300x400 white drawing of=level-tile part=") + part)))
        << part;
}

}  // namespace
}  // namespace morvane::assets
