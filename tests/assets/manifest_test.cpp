/*
 * Feeds manifest text to the parser and checks both what it refuses and what it makes of good
 * input. The refusals are a table of BadLine values in three groups, which a single test body runs
 * one by one, comparing the place and the message of the ManifestError thrown. The other tests
 * parse valid text and look at the resulting entries, at the copies made by brace groups and at
 * the file names derived from entries. One test loads the project's real manifest folder, so it
 * also fails when that folder stops loading.
 */
#include "tools/assetgen/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace morvane::assets {
namespace {

using namespace std::string_view_literals;

// One refused manifest: its text, the line the error must name, counted from 1, and a part of the
// message. The text may hold several lines, and the line at fault need not be the last.
struct BadLine {
  // A view with its own length, because some cases contain a NUL byte. Those are written with the
  // sv suffix; made from a plain literal, the view would end at the NUL and the parser would never
  // see what follows it.
  std::string_view text;
  int line;
  // Needs to be just a piece of the full message, so a case can pin the wording that matters and
  // leave out the rest.
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadLine& bad, std::ostream* out) { *out << bad.message; }

// Carries no state; it exists so that the groups of cases below can share one test body. A new
// case is a new BadLine in one of them.
class ManifestErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ManifestErrors, NameTheFileAndLine) {
  const BadLine& bad = GetParam();
  try {
    // The name is just a label for messages: the text is parsed from memory and no such file is
    // opened.
    parseManifest(bad.text, "area.txt");
    // Reached when the parser takes the text, which is a failure here. An exception of another
    // type is not caught below and fails the test too.
    FAIL() << "accepted: " << bad.text;
  } catch (const ManifestError& error) {
    // The place is checked twice: as data in origin(), and below as the start of the message that
    // a person reads.
    EXPECT_EQ(error.origin().file, "area.txt");
    EXPECT_EQ(error.origin().line, bad.line);
    std::string what = error.what();
    EXPECT_EQ(what.rfind("area.txt:" + std::to_string(bad.line) + ": ", 0), 0u) << what;
    EXPECT_NE(what.find(bad.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ManifestErrors,
    ::testing::Values(
        BadLine{"# comment\n\npicture a.png 10x10 red rect", 3, "unknown entry 'picture'"},
        BadLine{"image a.png 10by10 red rect", 1, "bad size"}, BadLine{"image a.png 0x10 red rect", 1, "bad size"},
        BadLine{"image a.png 10x10 #12345 rect", 1, "bad colour"},
        BadLine{"image a.png 10x10 red hexagon", 1, "unknown shape 'hexagon'"},
        BadLine{"image a.png 10x10 red rect colour=blue", 1, "unknown option 'colour'"},
        BadLine{"image a.png 10x10 red rect tip=3", 1, "bad value for tip"},
        BadLine{"image a.png 10x10 red rect\nimage b.png 10x10 red rect\nimage a.png 5x5 red rect", 3,
                "already listed at area.txt:1"},
        BadLine{"image a.jpg 10x10 red rect", 1, "wrong file type"}, BadLine{"image a.png 10x10", 1, "too few fields"},
        BadLine{"image \"a b.png 10x10 red rect", 1, "unclosed quote"},
        BadLine{"image a{1..3}.png 10x10 {red,blue} rect", 1, "same count"},
        BadLine{"image a{3..1}.png 10x10 red rect", 1, "bad range"}, BadLine{"sound a.mp3 click 0", 1, "bad duration"},
        // A typo of a range must not become five million names.
        BadLine{"image a.png 4x4 red rect\nimage b{1..5000000}.png 10x10 red rect", 2, "more than 1000 copies"},
        BadLine{"image c{-2147483648..2147483647}.png 10x10 red rect", 1, "more than 1000 copies"},
        // Found by the fuzzer: a group whose first value is empty makes an empty line.
        BadLine{"\n{,{,0}", 2, "a brace group leaves a copy of the line empty"},
        BadLine{"sound a.mp3 trumpet 1", 1, "unknown sound kind"},
        BadLine{"sound a.mp3 click 1\nsound a.ogg pop 1", 2, "already listed"},
        BadLine{"particles p.plist smoke red blue", 1, "unknown particle look"},
        BadLine{"particles p.plist burst red blue tex=moon", 1, "unknown texture"},
        BadLine{"anim Idle 1 happy", 1, "anim outside a skeleton block"},
        BadLine{"skeleton s 10x10 boy\n  anim Idle 1 happy\n  anim Idle 2 sad", 3, "listed twice"},
        BadLine{"skeleton s 10x10 boy\n  anim Idle 1 dance", 2, "unknown motion"},
        BadLine{"skeleton s 10x10 boy\nimage a.png 10x10 red rect\n  anim Idle 1 happy", 3, "outside a skeleton"},
        BadLine{"skeleton s 10x10 boy\n", 1, "skeleton without animations"}));

// Every number is finite and in its range: NaN passes any comparison
// unrefused, and a huge one overflows where it is cast or scaled.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ManifestErrors,
    ::testing::Values(
        BadLine{"sound a.mp3 click nan", 1, "bad duration 'nan' (want seconds above 0, at most 600)"},
        BadLine{"sound a.mp3 click inf", 1, "bad duration 'inf'"},
        BadLine{"sound a.mp3 click 601", 1, "bad duration '601'"},
        BadLine{"skeleton s 10x10 boy\n  anim Idle nan happy", 2, "bad duration 'nan'"},
        BadLine{"sound a.mp3 tune 1 score=x transpose=1e300", 1, "bad value for transpose: '1e300' (a number, -127 to 127)"},
        BadLine{"sound a.mp3 tune 1 score=x transpose=nan", 1, "bad value for transpose: 'nan'"},
        BadLine{"sound a.mp3 tune 1 score=x transpose=2147483647", 1, "bad value for transpose"},
        BadLine{"sound a.mp3 rub 1 loop=nan", 1, "bad value for loop: 'nan' (a number, 0 to 1)"},
        BadLine{"sound a.mp3 voice 1 say=Hi pitch=nan", 1, "bad value for pitch: 'nan' (a number, 0.25 to 4)"},
        BadLine{"sound a.mp3 voice 1 say=Hi pitch=-inf", 1, "bad value for pitch"},
        BadLine{"sound a.mp3 knock 1 ring=1e9", 1, "bad value for ring"},
        BadLine{"image a.png 10x10 red rect tip=nan,nan", 1, "bad value for tip: 'nan,nan' (x,y, each -16384 to 16384)"},
        BadLine{"image a.png 10x10 red rect grip=1e300,0", 1, "bad value for grip"},
        BadLine{"image a.png 10x10 red drawing of=x view=0,0,inf,1", 1, "bad value for view"},
        BadLine{"image a.png 10x10 red rect frame=0/inf", 1, "bad value for frame"},
        BadLine{"image a.png 10x10 red rect frame=nan/2", 1, "bad value for frame"},
        BadLine{"image a.png 10x10 red dots n=1e300", 1, "bad value for n"},
        BadLine{"image a.png 10x10 red blob spots=nan", 1, "bad value for spots"},
        BadLine{"image a.png 10x10 red drawing of=plaster design=7", 1, "bad value for design: '7' (a number, 1 to 5)"},
        BadLine{"image a.png 10x10 red drawing of=x across=0", 1, "bad value for across"},
        BadLine{"image a.png 10x10 red drawing of=x turn=1e300", 1, "bad value for turn"},
        BadLine{"particles p.plist burst red blue max=1e9", 1, "bad value for max"},
        BadLine{"particles p.plist burst red blue life=0", 1, "bad value for life"},
        BadLine{"particles p.plist burst red blue speed=nan", 1, "bad value for speed"},
        // The system would cut the words (or a name) at the NUL.
        BadLine{"\nsound a.mp3 voice 1 say=\"Hi\0 there\""sv, 2, "a NUL byte in the line"},
        BadLine{"image a.png\0../b.png 10x10 red rect"sv, 1, "a NUL byte in the line"}));

// Every name is a file of the asset root: none climbs out of the folder the
// generator writes (or the tunes folder it reads).
INSTANTIATE_TEST_SUITE_P(
    Names, ManifestErrors,
    ::testing::Values(
        BadLine{"sound /var/escape.mp3 click 1", 1, "'/var/escape.mp3' is no plain file name"},
        BadLine{"sound ../../escape.mp3 click 1", 1, "'../../escape.mp3' is no plain file name"},
        BadLine{"image ../escape.png 10x10 red rect", 1, "'../escape.png' is no plain file name"},
        BadLine{"image sub/a.png 10x10 red rect", 1, "'sub/a.png' is no plain file name"},
        BadLine{"image sub\\a.png 10x10 red rect", 1, "no plain file name"},
        BadLine{"image ..png 10x10 red rect", 1, "'..png' is no plain file name"},
        BadLine{"particles ../p.plist burst red blue", 1, "'../p.plist' is no plain file name"},
        BadLine{"skeleton ../kid 10x10 boy\n  anim Idle 1 happy", 1, "'../kid' is no plain file name"},
        BadLine{"skeleton \"\" 10x10 boy\n  anim Idle 1 happy", 1, "an empty name"},
        BadLine{"sound a.mp3 tune 1 score=../../etc/song", 1, "'../../etc/song' is no plain file name"}));

// One entry of each kind in a single text, with quoted names, negative and fractional numbers and
// an indented block, to show that they do not disturb one another.
TEST(Manifest, ReadsEveryKindOfEntry) {
  Manifest manifest = parseManifest(
      "image \"My pic.png\" 40x30 #10203040 rect tip=-5,12.5 label=\"a tip\"\n"
      "sound \"Other button.mp3\" click 0.12 pitch=1.5\n"
      "particles p.plist beam skin #ff000000 angle=197.5\n"
      "skeleton kid 300x560 girl\n"
      "  anim Idle_eb_happy 2 idle-happy\n"
      "  anim Pain_1 1.4 pain\n",
      "all.txt");
  // The size checks are ASSERTs because the lines after them index into the lists, which would be
  // undefined on an empty one.
  ASSERT_EQ(manifest.images.size(), 1u);
  const ImageAsset& image = manifest.images[0];
  EXPECT_EQ(image.name, "My pic.png");
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 30);
  // Eight hex digits are read in pairs as red, green, blue and alpha.
  EXPECT_EQ(image.colour, (Rgba{0x10, 0x20, 0x30, 0x40}));
  // The {} is the value to use when the option is missing, so -5 can come only from the manifest
  // line.
  EXPECT_DOUBLE_EQ(image.params.point("tip", {}).x, -5);
  EXPECT_DOUBLE_EQ(image.params.point("tip", {}).y, 12.5);
  EXPECT_EQ(image.params.text("label"), "a tip");
  ASSERT_EQ(manifest.sounds.size(), 1u);
  EXPECT_EQ(manifest.sounds[0].name, "Other button.mp3");
  // The fallback of 1 differs from the listed 1.5 on purpose of the check: a lost option would
  // show.
  EXPECT_DOUBLE_EQ(manifest.sounds[0].params.number("pitch", 1), 1.5);
  ASSERT_EQ(manifest.particles.size(), 1u);
  // The last pair is the alpha, so this is red that is fully clear, not opaque black.
  EXPECT_EQ(manifest.particles[0].endColour, (Rgba{255, 0, 0, 0}));
  ASSERT_EQ(manifest.skeletons.size(), 1u);
  // Both indented lines must have gone to the skeleton above them, in the order listed.
  ASSERT_EQ(manifest.skeletons[0].animations.size(), 2u);
  EXPECT_EQ(manifest.skeletons[0].animations[1].name, "Pain_1");
  EXPECT_DOUBLE_EQ(manifest.skeletons[0].animations[1].seconds, 1.4);
}

// Groups on one line advance together instead of being multiplied: three groups of three values
// give 3 copies, not 27. The second copy is Dust2.png, green, labelled "dust 2". Groups of unequal
// length are refused, as a case above shows.
TEST(Manifest, BraceGroupsExpandSideBySide) {
  Manifest manifest =
      parseManifest("image Dust{1..3}.png 10x10 {red,green,blue} rect label=\"dust {1..3}\"\n", "a.txt");
  ASSERT_EQ(manifest.images.size(), 3u);
  EXPECT_EQ(manifest.images[2].name, "Dust3.png");
  EXPECT_EQ(manifest.images[1].colour, (Rgba{70, 190, 90, 255}));  // "green"
  // A group inside a quoted value is expanded like one outside it.
  EXPECT_EQ(manifest.images[2].params.text("label"), "dust 3");
  // The copies keep the line they were written on, so an error about one of them can still name
  // its place.
  EXPECT_EQ(manifest.images[0].origin.line, 1);
}

// The copies are counted and made past the ends of an int and of a 32-bit
// long: a range to the largest int ends, and the widest range is refused.
TEST(Manifest, RangesReachTheEndsOfAnInt) {
  // Each range holds two values. A counter kept in an int could not step past 2147483647 to end
  // the first one, and the span of the widest range, 4294967296 values, does not fit in 32 bits.
  Manifest manifest = parseManifest(
      "image a{2147483646..2147483647}.png 10x10 red rect\n"
      "image b{-2147483648..-2147483647}.png 10x10 red rect\n",
      "a.txt");
  ASSERT_EQ(manifest.images.size(), 4u);
  // Copies come in range order and lines in text order: indices 0 and 1 belong to the first line,
  // 2 and 3 to the second.
  EXPECT_EQ(manifest.images[1].name, "a2147483647.png");
  EXPECT_EQ(manifest.images[2].name, "b-2147483648.png");
}

TEST(Manifest, FolderFilesAreMergedAndCheckedForDuplicates) {
  // The project's own manifest must always load: it is what the build runs.
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  // Looked up by name, so the test does not depend on where the entry stands among the merged
  // files.
  auto probe = std::find_if(manifest.images.begin(), manifest.images.end(),
                            [](const ImageAsset& image) { return image.name == "CloseNormal.png"; });
  // Must stop the test when nothing was found, because the next lines dereference the iterator.
  ASSERT_NE(probe, manifest.images.end());
  // An upper bound rather than an exact size: the picture may be redrawn smaller, but not beyond
  // 45 pixels either way.
  EXPECT_LE(probe->width, 45);
  EXPECT_LE(probe->height, 45);
  EXPECT_FALSE(manifest.sounds.empty());
  EXPECT_FALSE(manifest.skeletons.empty());
}

TEST(Manifest, FileNamesFollowTheEngineRules) {
  // The listed extension is replaced, not added to: the generator writes WAV whatever the manifest
  // calls the sound.
  EXPECT_EQ(generatedSoundName("Other button.mp3"), "Other button.wav");
  // The comparison includes the order: the name as listed comes first, then the same stem as .ogg
  // and as .wav.
  EXPECT_EQ(soundCandidates("vac_snd_1.mp3"),
            (std::vector<std::string>{"vac_snd_1.mp3", "vac_snd_1.ogg", "vac_snd_1.wav"}));
  // A skeleton is listed without an extension, so here .png is simply appended.
  EXPECT_EQ(skeletonPageName("MVR_30321_boy"), "MVR_30321_boy.png");
}

}  // namespace
}  // namespace morvane::assets
