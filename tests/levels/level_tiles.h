// Each level of the list against an asset list: its tile picture is listed,
// drawn as a level tile of the body part and the number the level list
// gives it, and the level has its preview.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "common/LevelList.h"
#include "tools/assetgen/manifest.h"

inline void expectTilesAsListed(const morvane::assets::Manifest& manifest) {
    ASSERT_FALSE(gameLevels().empty());
    for (const LevelEntry& level : gameLevels()) {
        SCOPED_TRACE(level.className);
        EXPECT_NE(level.tile.preview, nullptr);
        const morvane::assets::ImageAsset* picture = nullptr;
        for (const morvane::assets::ImageAsset& image : manifest.images)
            if (image.name == level.tile.picture) picture = &image;
        ASSERT_NE(picture, nullptr) << level.tile.picture << " is not in the asset list";
        EXPECT_EQ(picture->params.text("of"), "level-tile");
        EXPECT_EQ(picture->params.text("part"), level.tile.bodyPart);
        EXPECT_EQ(picture->params.text("number"), std::to_string(level.number));
    }
}
