// The finished bandage as the child sees it at a level's end: its turns lie
// on the limb (none runs past the hand, the elbow or the finger onto the
// table or the patient) and hide the stitches under them. The pictures are
// laid where the levels lay them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/image_art.h"

namespace morvane::assets {
namespace {

// A picture laid on the level: its anchor at `at`, turned clockwise by `degrees`.
struct Laid {
  std::string picture;
  Point at;
  Point anchor{0.5, 0.5};
  double degrees = 0;
};

struct Dressing {
  const char* what;
  std::vector<Laid> limbs;   // the limb under the dressing, each patient's (none in a close-up of skin)
  std::vector<Laid> turns;   // the dressing's pictures, all laid at the end
  std::vector<Laid> covered; // what the dressing hides: stitches and cuts
};

std::vector<Laid> stitches(const char* picture, Point anchor, std::vector<Point> at, double degrees = 0,
                           double degreesEach = 0) {
  std::vector<Laid> out;
  for (Point p : at) out.push_back({picture, p, anchor, degrees + degreesEach * double(out.size())});
  return out;
}

std::vector<Laid> turns(const char* format, int count, Point at) {
  std::vector<Laid> out;
  for (int k = 1; k <= count; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, format, k);
    out.push_back({name, at});
  }
  return out;
}

class Pictures {
 public:
  Pictures() : manifest_(loadManifestDir(MORVANE_MANIFEST_DIR)) {}

  const Canvas& operator[](const std::string& name) {
    auto it = drawn_.find(name);
    if (it != drawn_.end()) return it->second;
    for (const ImageAsset& image : manifest_.images)
      if (image.name == name) return drawn_.emplace(name, drawImage(image)).first->second;
    throw std::runtime_error("no picture " + name);
  }

 private:
  Manifest manifest_;
  std::map<std::string, Canvas> drawn_;
};

// The level's point that a picture's pixel (x, y) (y up) lands on.
Point onLevel(const Laid& laid, const Canvas& canvas, double x, double y) {
  double dx = x - laid.anchor.x * canvas.width(), dy = y - laid.anchor.y * canvas.height();
  double a = laid.degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  return {laid.at.x + dx * c + dy * s, laid.at.y - dx * s + dy * c};
}

// Whether an unturned laid picture is opaque at a level point.
bool opaqueAt(const Laid& laid, const Canvas& canvas, Point p) {
  int x = int(std::floor(p.x - laid.at.x + laid.anchor.x * canvas.width()));
  int y = int(std::floor(p.y - laid.at.y + laid.anchor.y * canvas.height()));
  return x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() && canvas.at(x, y).a >= 128;
}

TEST(Dressings, TurnsLieOnTheLimbAndHideTheStitches) {
  const std::vector<Dressing> dressings = {
      {"level 1's hand",
       {{"MVR_010421_V1Hand.png", {236, 448}}},
       turns("MVR_010421_V1Bandage%i1.png", 4, {248, 395}),
       [] {
         auto all = stitches("MVR_010421_V1CutStich.png", {1, 0.5}, {{241, 502}, {242, 489}, {241, 473}}, 0);
         for (auto s : stitches("MVR_010421_V1CutStich.png", {1, 0.5}, {{378, 458}, {372, 445}, {365, 431}}, 25))
           all.push_back(s);
         for (auto s : stitches("MVR_010421_V1CutStich.png", {1, 0.5}, {{328, 306}, {316, 297}, {302, 291}}, 55))
           all.push_back(s);
         // The three cuts, as wide as before their stitches narrow them.
         all.push_back({"MVR_010421_V1Cut1.png", {228, 487}});
         all.push_back({"MVR_010421_V1Cut1.png", {360, 451}, {0.5, 0.5}, 25});
         all.push_back({"MVR_010421_V1Cut1.png", {310, 310}, {0.5, 0.5}, 55});
         return all;
       }()},
      {"level 2's arm",
       {{"MVR_010421_V2Hand1.png", {517, 302}}, {"MVR_010421_V2Hand2.png", {517, 302}}},
       {{"MVR_010421_V2Bandage1.png", {517, 302}}},
       {}},
      {"level 2's close-up",
       {},
       turns("MVR_010421_V2ZBandage1%i.png", 6, {345, 580}),
       stitches("MVR_010421_V2ZStich.png", {1, 0.5},
                {{541, 702}, {534, 656}, {521, 610}, {499, 561}, {469, 513}, {436, 471}, {400, 440}, {362, 415},
                 {327, 394}, {280, 376}, {234, 362}, {195, 353}},
                0, 5)},
      {"level 3's finger",
       {{"MVR_010421_V3Hand.png", {236, 448}}},
       turns("MVR_010421_V3Bandage1%i.png", 5, {180, 620}),
       stitches("MVR_010421_V3UseTool6Stich.png", {1, 0.5},
                {{185, 673}, {187, 656}, {190, 638}, {191, 621}, {194, 603}, {197, 585}, {200, 566}})},
      {"level 4's hand",
       {{"MVR_010421_V4Hand1.png", {517, 302}}, {"MVR_010421_V4Hand2.png", {517, 302}}},
       {{"MVR_010421_V4Bandage1.png", {517, 302}}},
       {}},
      {"level 4's close-up",
       {},
       turns("MVR_010421_V4Bandage1%i.png", 5, {381, 473}),
       stitches("MVR_010421_V4Stich.png", {0.8, 0.1},
                {{634, 469}, {605, 461}, {576, 451}, {548, 441}, {517, 432}, {490, 422}, {460, 411}, {427, 403},
                 {393, 392}, {360, 382}, {324, 372}, {286, 363}, {249, 354}, {213, 345}, {181, 338}})},
  };
  Pictures pictures;
  for (const Dressing& dressing : dressings) {
    int off = 0, bare = 0;
    for (const Laid& turn : dressing.turns) {
      const Canvas& canvas = pictures[turn.picture];
      for (const Laid& limb : dressing.limbs)
        for (int y = 0; y < canvas.height(); ++y)
          for (int x = 0; x < canvas.width(); ++x)
            if (canvas.at(x, y).a >= 128 && !opaqueAt(limb, pictures[limb.picture], onLevel(turn, canvas, x + 0.5, y + 0.5)))
              ++off;
    }
    for (const Laid& stitch : dressing.covered) {
      const Canvas& canvas = pictures[stitch.picture];
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
          if (canvas.at(x, y).a < 128) continue;
          Point p = onLevel(stitch, canvas, x + 0.5, y + 0.5);
          bool hidden = false;
          for (const Laid& turn : dressing.turns) hidden = hidden || opaqueAt(turn, pictures[turn.picture], p);
          bare += !hidden;
        }
    }
    EXPECT_EQ(off, 0) << dressing.what << ": pixels of the bandage off the limb";
    EXPECT_EQ(bare, 0) << dressing.what << ": pixels of the stitches or cuts left bare";
  }
}

}  // namespace
}  // namespace morvane::assets
