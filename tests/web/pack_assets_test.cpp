// web/pack-assets.sh, which makes the page's asset folder: the page starts
// from what it leaves, so it must hold the manifest's lists the game reads
// the pictures' declared sizes from, kept in step with the source.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/assets/temp_folder.h"
#include "tools/assetgen/manifest.h"

namespace morvane::assets {
namespace {

using testing::TempFolder;
using testing::writeFile;

int pack(const std::filesystem::path& source, const std::filesystem::path& out) {
    const std::string command =
        std::string("'") + MORVANE_PACK_ASSETS + "' '" + source.string() + "' '" + out.string() + "'";
    return std::system(command.c_str());
}

TEST(PackAssets, ThePageHoldsTheManifestsListsAndKeepsThemInStep) {
    TempFolder source;
    TempFolder out;
    writeFile(source / "Hand.png", "not a picture the game can use");
    writeFile(source / "manifest/app.txt", "image Hand.png 40x30 skin round\n");
    writeFile(source / "manifest/level9.txt", "image Old.png 8x8 red rect\n");
    writeFile(source / "manifest/tunes/theme.tune", "the generator's, not the game's\n");
    ASSERT_EQ(pack(source.path(), out.path()), 0);

    EXPECT_EQ(testing::readFile(out / "Hand.png"), "not a picture the game can use");
    const Manifest packed = loadManifestDir(out / kManifestFolder);
    ASSERT_EQ(packed.images.size(), 2u);
    EXPECT_EQ(packed.images[0].name, "Hand.png");
    EXPECT_EQ(packed.images[0].width, 40);
    EXPECT_EQ(packed.images[0].height, 30);
    EXPECT_FALSE(std::filesystem::exists(out / "manifest/tunes"));

    // A list changed (after the packing, which is made an hour old) and a list gone.
    std::filesystem::remove(source / "manifest/level9.txt");
    std::filesystem::last_write_time(out / "manifest/app.txt", std::filesystem::file_time_type::clock::now() -
                                                                   std::chrono::hours(1));
    writeFile(source / "manifest/app.txt", "image Hand.png 50x20 skin round\n");
    ASSERT_EQ(pack(source.path(), out.path()), 0);
    const Manifest repacked = loadManifestDir(out / kManifestFolder);
    ASSERT_EQ(repacked.images.size(), 1u);
    EXPECT_EQ(repacked.images[0].width, 50);
    EXPECT_FALSE(std::filesystem::exists(out / "manifest/level9.txt"));

    // A source without the lists leaves none behind.
    std::filesystem::remove_all(source / "manifest");
    ASSERT_EQ(pack(source.path(), out.path()), 0);
    EXPECT_FALSE(std::filesystem::exists(out / "manifest"));
    EXPECT_TRUE(std::filesystem::exists(out / "Hand.png"));
}

}  // namespace
}  // namespace morvane::assets
