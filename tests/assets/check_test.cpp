/*
 * Tests checkAssetRoot, which compares an asset folder with a manifest and reports what is
 * missing, corrupt or unused, and writeCheckReport, which prints that report. The CheckRoot
 * fixture writes a small manifest, loads it and generates its files, so a test starts from a
 * complete root, changes some files and checks again. Lists are compared element by element, so
 * the tests also pin the order in which names are reported.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/assets/temp_folder.h"
#include "tools/assetgen/generate.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {
namespace {

using testing::TempFolder;
using testing::writeFile;

// googletest builds a new fixture for each test, so files removed or renamed in one test are back
// for the next.
class CheckRoot : public ::testing::Test {
 protected:
  CheckRoot() {
    writeFile(manifestDir / "a.txt",
              "image Hand.png 40x40 skin round\n"
              "sound \"Other button.mp3\" click 0.1\n"
              "particles Spark.plist burst gold red tex=star\n"
              "skeleton Kid 300x560 boy\n"
              "  anim Idle 1 idle-happy\n");
    manifest = loadManifestDir(manifestDir);
    generateAssets(manifest, manifestDir, {}, root.path());
  }

  // Members are initialised in declaration order: manifestDir is built from folder, so folder has
  // to stay above it.
  TempFolder folder;
  std::filesystem::path manifestDir = folder / "manifest";
  TempFolder root;
  Manifest manifest;
};

TEST_F(CheckRoot, AGeneratedRootIsComplete) {
  CheckReport report = checkAssetRoot(manifest, root.path());
  EXPECT_TRUE(report.ok());
  EXPECT_TRUE(report.missing.empty());
  // Particle textures, atlas pages and the copied manifest belong.
  EXPECT_TRUE(report.unused.empty()) << report.unused.front();
}

TEST_F(CheckRoot, FindsMissingAndUnusedFiles) {
  std::filesystem::remove(root / "Hand.png");
  // With the atlas gone nothing names its page, yet Kid.png is not expected among the unused
  // files; compare the garbage atlas below, which does leave it unused.
  std::filesystem::remove(root / "Kid.atlas");
  writeFile(root / "Stray.png", "nobody loads me");
  // A stray file in a subfolder is reported by its path relative to the root.
  writeFile(root / "old/Level7.png", "nor me");
  CheckReport report = checkAssetRoot(manifest, root.path());
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.missing, (std::vector<std::string>{"Hand.png", "Kid.atlas"}));
  EXPECT_EQ(report.unused, (std::vector<std::string>{"Stray.png", "old/Level7.png"}));
  std::ostringstream text;
  writeCheckReport(text, report);
  EXPECT_EQ(text.str(),
            "missing: Hand.png\nmissing: Kid.atlas\nunused: Stray.png\nunused: old/Level7.png\n"
            "2 missing, 0 corrupt, 2 unused\n");
}

TEST_F(CheckRoot, ListsWhatIsThereByHowTheGameOpensIt) {
  CheckReport report = checkAssetRoot(manifest, root.path());
  // The star texture comes from the particle entry's tex=star and Kid.png from the skeleton's
  // atlas; neither has an image line in the manifest.
  EXPECT_EQ(report.images, (std::vector<std::string>{"Hand.png", "particle_star.png", "Kid.png"}));
  // The manifest says .mp3, but the list gives the file found on disk.
  EXPECT_EQ(report.sounds, (std::vector<std::string>{"Other button.wav"}));
  EXPECT_EQ(report.particles, (std::vector<std::string>{"Spark.plist"}));
  EXPECT_EQ(report.skeletons, (std::vector<std::string>{"Kid"}));
}

TEST_F(CheckRoot, NamesAndReasonsAreWrittenWithoutRawBytes) {
  // A garbage atlas names pages of any bytes, terminal escapes included.
  writeFile(root / "Kid.atlas", std::string("\n\x1b[2J\x01page\xff\n"));
  CheckReport report = checkAssetRoot(manifest, root.path());
  // Added by hand to test the escaping of reasons. The backslash is escaped too, so a literal one
  // can't be mistaken for the start of an escape.
  report.corrupt.push_back({"Kid.json", "bone 'a\tb' \\ unknown"});
  std::ostringstream text;
  writeCheckReport(text, report);
  EXPECT_EQ(text.str(),
            "missing: \\x1b[2J\\x01page\\xff\n"
            "corrupt: Kid.json: bone 'a\\x09b' \\x5c unknown\n"
            "unused: Kid.png\n"
            "1 missing, 1 corrupt, 1 unused\n");
  EXPECT_FALSE(report.ok());
}

TEST_F(CheckRoot, ASoundIsFoundUnderAnyOfItsExtensions) {
  std::filesystem::rename(root / "Other button.wav", root / "Other button.ogg");
  EXPECT_TRUE(checkAssetRoot(manifest, root.path()).ok());
  std::filesystem::remove(root / "Other button.ogg");
  // A missing sound goes by its manifest name, whichever extension it had on disk.
  EXPECT_EQ(checkAssetRoot(manifest, root.path()).missing, (std::vector<std::string>{"Other button.mp3"}));
}

TEST_F(CheckRoot, RealArtNamesItsOwnTextureAndPages) {
  // An artist's particle list and atlas may name other files than ours.
  writeFile(root / "Spark.plist",
            "<plist><dict><key>textureFileName</key><string>spark_real.png</string></dict></plist>");
  writeFile(root / "spark_real.png", "png");
  // A blank line starts a new page, so this atlas names two, and only Kid_a.png gets written.
  writeFile(root / "Kid.atlas", "\nKid_a.png\nsize: 8,8\nhead\n  xy: 0, 0\n\nKid_b.png\nsize: 8,8\n");
  writeFile(root / "Kid_a.png", "png");
  CheckReport report = checkAssetRoot(manifest, root.path());
  EXPECT_EQ(report.missing, (std::vector<std::string>{"Kid_b.png"}));
  EXPECT_EQ(report.unused, (std::vector<std::string>{"Kid.png", "particle_star.png"}));
}

TEST_F(CheckRoot, AFolderOfLinksIsTheFolderItLinksTo) {
  // Each file linked, not copied, as a packager or an artist's checkout may leave the root.
  TempFolder links;
  for (const auto& entry : std::filesystem::directory_iterator(root.path()))
    if (entry.is_regular_file()) std::filesystem::create_symlink(entry.path(), links / entry.path().filename());
  // The second path is the same folder with a trailing separator, which must not change the
  // result.
  for (const std::filesystem::path& given : {links.path(), links.path() / ""}) {
    CheckReport report = checkAssetRoot(manifest, given);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.missing.empty()) << given << ": " << report.missing.front();
    EXPECT_TRUE(report.unused.empty()) << given << ": " << report.unused.front();
    EXPECT_EQ(report.images, checkAssetRoot(manifest, root.path()).images) << given;
  }
  // A link to a file that is gone is missing.
  std::filesystem::remove(root / "Hand.png");
  EXPECT_EQ(checkAssetRoot(manifest, links.path()).missing, (std::vector<std::string>{"Hand.png"}));
}

// A root that does not exist gives a full report instead of an exception.
TEST(CheckMissingRoot, ReportsEverythingMissing) {
  Manifest manifest = parseManifest("image A.png 4x4 red rect\nsound B.mp3 pop 0.1\n", "a.txt");
  CheckReport report = checkAssetRoot(manifest, "/nonexistent/morvane/root");
  EXPECT_EQ(report.missing, (std::vector<std::string>{"A.png", "B.mp3"}));
}

}  // namespace
}  // namespace morvane::assets
