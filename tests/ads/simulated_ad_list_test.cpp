/*
 * Pins down the text format that describes which ads are loaded. The parser returns an empty
 * optional on success and a message on failure, and writes its result through the second argument.
 * On success the old contents of that argument are replaced; on failure they are left as they
 * were.
 */
#include "ads/simulated/simulated_ad_list.h"

#include <gtest/gtest.h>

namespace {

TEST(SimulatedAdList, EmptyTextLoadsNothing) {
    ads::SimulatedAdList list;
    // Set beforehand to show that a successful parse clears old values and does not merge into
    // them.
    list.icon = true;
    EXPECT_EQ(ads::parseSimulatedAdList("", list), std::nullopt);
    EXPECT_FALSE(list.icon);
    EXPECT_FALSE(list.overlay);
    EXPECT_FALSE(list.banner);
}

TEST(SimulatedAdList, ReadsEveryItemInAnyOrder) {
    ads::SimulatedAdList list;
    ASSERT_EQ(ads::parseSimulatedAdList("banner=50@2.5,overlay,icon", list), std::nullopt);
    EXPECT_TRUE(list.icon);
    EXPECT_TRUE(list.overlay);
    // The banner is optional, so its presence has to be asserted before it is dereferenced.
    ASSERT_TRUE(list.banner);
    EXPECT_EQ(list.banner->height, 50);
    EXPECT_DOUBLE_EQ(list.banner->fromSeconds, 2.5);
}

TEST(SimulatedAdList, SingleItems) {
    ads::SimulatedAdList icon, banner;
    ASSERT_EQ(ads::parseSimulatedAdList("icon", icon), std::nullopt);
    EXPECT_TRUE(icon.icon);
    EXPECT_FALSE(icon.overlay);
    // A height of 0 from second 0 is still a listed banner, distinct from no banner at all.
    ASSERT_EQ(ads::parseSimulatedAdList("banner=0@0", banner), std::nullopt);
    ASSERT_TRUE(banner.banner);
    EXPECT_EQ(banner.banner->height, 0);
    EXPECT_FALSE(banner.icon);
}

struct BadList {
    const char* text;
    const char* mentions;  // what the message must point at
};

// Items are split at commas, without trimming and with case mattering, so " overlay" keeps its
// space and is unknown. A bare "banner" is unknown too, while "banner=" is recognised and answered
// with the expected form. The height must be a whole number that fits, which rules out 5.5 and
// 99999999999; the seconds must be finite and not negative.
TEST(SimulatedAdList, MalformedItemsAreRejectedWithAMessage) {
    const BadList cases[] = {
        {"icons", "unknown ad item \"icons\""},
        {"ICON", "unknown ad item \"ICON\""},
        {"icon,", "empty ad item"},
        {",icon", "empty ad item"},
        {"icon,,overlay", "empty ad item"},
        {"icon, overlay", "unknown ad item \" overlay\""},
        {"icon,icon", "\"icon\" given twice"},
        {"banner=1@1,banner=2@2", "\"banner\" given twice"},
        {"banner", "unknown ad item \"banner\""},
        {"banner=", "banner=HEIGHT@SECONDS"},
        {"banner=50", "banner=HEIGHT@SECONDS"},
        {"banner=@2", "banner=HEIGHT@SECONDS"},
        {"banner=50@", "banner=HEIGHT@SECONDS"},
        {"banner=-5@2", "banner=HEIGHT@SECONDS"},
        {"banner=50@-1", "banner=HEIGHT@SECONDS"},
        {"banner=5.5@2", "banner=HEIGHT@SECONDS"},
        {"banner=50@2s", "banner=HEIGHT@SECONDS"},
        {"banner=50@inf", "banner=HEIGHT@SECONDS"},
        {"banner=50@nan", "banner=HEIGHT@SECONDS"},
        {"banner=99999999999@2", "banner=HEIGHT@SECONDS"},
        {"banner=50@2@3", "banner=HEIGHT@SECONDS"},
    };
    for (const BadList& c : cases) {
        ads::SimulatedAdList list;
        list.overlay = true;  // must survive a failed parse
        const std::optional<std::string> error = ads::parseSimulatedAdList(c.text, list);
        ASSERT_TRUE(error) << c.text;
        // Looks for a part of the message, so its surrounding wording may change.
        EXPECT_NE(error->find(c.mentions), std::string::npos) << c.text << ": " << *error;
        EXPECT_TRUE(list.overlay) << c.text;
        // In "icon,icon" the first item is good, yet icon stays false: nothing read before the
        // error reaches the caller's list.
        EXPECT_FALSE(list.icon) << c.text;
    }
}

}  // namespace
