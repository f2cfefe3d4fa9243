// The level list against the game's asset list.
#include <gtest/gtest.h>

#include "tests/levels/level_tiles.h"
#include "tests/support/game_fixture.h"

TEST(LevelList, EachTileShowsItsLevelsBodyPartAndNumber) {
    ASSERT_FALSE(gameLevelNumbers().empty());  // the list filled as start-up fills it
    expectTilesAsListed(morvane::assets::loadManifestDir(MORVANE_MANIFEST_DIR));
}
