// The level list against the asset list: each level's tile picture is
// listed, drawn as a level tile of the body part and the number the level
// list gives it, and each level has its preview.
#include <gtest/gtest.h>

#include "common/LevelList.h"
#include "tests/support/game_fixture.h"
#include "tools/assetgen/manifest.h"

namespace assets = morvane::assets;

namespace {

TEST(LevelList, EachTileShowsItsLevelsBodyPartAndNumber) {
    const assets::Manifest manifest = assets::loadManifestDir(MORVANE_MANIFEST_DIR);
    ASSERT_FALSE(gameLevelNumbers().empty());
    for (const LevelEntry& level : gameLevels()) {
        SCOPED_TRACE(level.className);
        EXPECT_NE(level.tile.preview, nullptr);
        const assets::ImageAsset* picture = nullptr;
        for (const assets::ImageAsset& image : manifest.images)
            if (image.name == level.tile.picture) picture = &image;
        ASSERT_NE(picture, nullptr) << level.tile.picture << " is not in the asset list";
        EXPECT_EQ(picture->params.text("of"), "level-tile");
        EXPECT_EQ(picture->params.text("part"), level.tile.bodyPart);
        EXPECT_EQ(picture->params.text("number"), std::to_string(level.number));
    }
}

}  // namespace
