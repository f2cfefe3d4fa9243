// The text atlas in both of its forms, and the faults that stop a load.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/atlas.h"

namespace engine::skeleton {
namespace {

// Fields belong to the page or region named by the last bare line, and a name after a blank line
// opens the next page. The second page shows that regions take the index of the page above them
// rather than zero.
TEST(Atlas, ReadsTheOlderFormWithSeveralPages) {
    const char* text =
        "\nfirst.png\nsize: 512,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "head\n  rotate: false\n  xy: 2, 4\n  size: 100, 120\n  orig: 110, 130\n  offset: 3, 5\n  index: -1\n"
        "leg\n  rotate: true\n  xy: 200, 10\n  size: 30, 60\n  orig: 30, 60\n  offset: 0, 0\n  index: -1\n"
        "\nsecond.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "hat\n  rotate: false\n  xy: 0, 0\n  size: 32, 16\n  orig: 32, 16\n  offset: 0, 0\n  index: -1\n";
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(parseAtlas(text, atlas, error)) << error;
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(atlas.pages[1].name, "second.png");
    EXPECT_EQ(atlas.pages[0].width, 512);
    ASSERT_EQ(atlas.regions.size(), 3u);

    const AtlasRegion& head = *atlas.findRegion("head");
    EXPECT_EQ(head.page, 0);
    EXPECT_EQ(head.originalWidth, 110);
    EXPECT_EQ(head.offsetY, 5);
    EXPECT_FLOAT_EQ(head.u, 2 / 512.0f);
    // The texture coordinate is the pixel edge divided by the page size: top 4 plus height 120
    // gives 124 of 256 rows.
    EXPECT_FLOAT_EQ(head.v2, 124 / 256.0f);

    // A rotated region takes height x width pixels on its page.
    const AtlasRegion& leg = *atlas.findRegion("leg");
    EXPECT_TRUE(leg.rotate);
    // Rotation swaps the sides: the 30 by 60 region at (200, 10) ends at column 200 + 60 = 260 and
    // row 10 + 30 = 40.
    EXPECT_FLOAT_EQ(leg.u2, 260 / 512.0f);
    EXPECT_FLOAT_EQ(leg.v2, 40 / 256.0f);

    EXPECT_EQ(atlas.findRegion("hat")->page, 1);
    EXPECT_EQ(atlas.findRegion("nothing"), nullptr);
}

// Here bounds holds position and size in one field, and offsets holds the strip offset followed by
// the original size. The last line ends in a carriage return, which must not spoil the number 90,
// and index comes before bounds, so field order is free.
TEST(Atlas, ReadsTheNewerForm) {
    const char* text =
        "page.png\nsize:128,128\nfilter:Linear,Linear\npma:true\n"
        "dagger\nbounds:10,20,26,108\n"
        "head\nindex:0\nbounds:2,21,103,81\nrotate:90\noffsets:2,3,110,90\r\n";
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(parseAtlas(text, atlas, error)) << error;
    ASSERT_EQ(atlas.regions.size(), 2u);
    const AtlasRegion& dagger = atlas.regions[0];
    EXPECT_EQ(dagger.x, 10);
    EXPECT_EQ(dagger.height, 108);
    EXPECT_EQ(dagger.originalWidth, 26);  // no offsets: the packed size
    const AtlasRegion& head = atlas.regions[1];
    EXPECT_TRUE(head.rotate);
    EXPECT_EQ(head.originalHeight, 90);
    EXPECT_EQ(head.offsetX, 2);
    // The packed size is 103 by 81, and because the region is turned, its height of 81 runs across
    // the page from column 2.
    EXPECT_FLOAT_EQ(head.u2, (2 + 81) / 128.0f);
}

struct BrokenAtlas {
    const char* label;
    const char* text;
};

// Each text has to make parseAtlas return false and also leave a message, so a silent failure does
// not pass either.
TEST(Atlas, FaultsAreReportedNotGuessed) {
    const BrokenAtlas cases[] = {
        {"empty", ""},
        {"only blank lines", "\n\n\n"},
        {"field before a page", "size: 4,4\np.png\n"},
        {"page without size", "p.png\nformat: RGBA8888\nr\n  xy: 0,0\n  size: 1,1\n"},
        {"page size not numbers", "p.png\nsize: big,4\n"},
        {"page size one number", "p.png\nsize: 4\n"},
        {"bad xy", "p.png\nsize: 4,4\nr\n  xy: 0, x\n  size: 1,1\n"},
        {"too many numbers", "p.png\nsize: 4,4\nr\n  xy: 0,0,0\n  size: 1,1\n"},
        {"region without size", "p.png\nsize: 4,4\nr\n  xy: 0,0\n"},
        {"negative size", "p.png\nsize: 4,4\nr\n  xy: 0,0\n  size: -1,1\n"},
        {"empty original size", "p.png\nsize: 4,4\nr\n  xy: 0,0\n  size: 1,1\n  orig: 0,0\n"},
        {"odd rotation", "p.png\nsize: 4,4\nr\n  rotate: 45\n  xy: 0,0\n  size: 1,1\n"},
    };
    for (const BrokenAtlas& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh atlas and error for each row keep the message of one case from satisfying the
        // check of the next.
        Atlas atlas;
        std::string error;
        EXPECT_FALSE(parseAtlas(c.text, atlas, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine::skeleton
