/*
 * Checks the two parsers for ad service replies without a Java VM. The yes test accepts one exact
 * spelling, and the banner height must match a formatted stream read, with the table itself
 * checked against a real stream.
 */
#include "ads/ad_replies.h"

#include <climits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(YesReply, OnlyTheThreeCharactersYesMeanLoaded) {
    EXPECT_TRUE(ads::isYesReply("YES"));
    for (const char* reply : {"", "NO", "yes", "Yes", "YES ", " YES", "YESS", "YE"}) {
        EXPECT_FALSE(ads::isYesReply(reply)) << '"' << reply << '"';
    }
    // The explicit length of 4 keeps the trailing zero byte in the view; a plain C string would
    // end before it and compare equal to YES.
    EXPECT_FALSE(ads::isYesReply(std::string_view("YES\0", 4)));
}

struct HeightCase {
    std::string reply;
    int height;
};

// What `std::istringstream(reply) >> value` leaves in `value`: the rule the
// ad service's reply is read by.
int streamRead(const std::string& reply) {
    std::istringstream stream(reply);
    // The zero matters for empty or blank text: the stream then fails before it stores anything,
    // and this value is what remains.
    int value = 0;
    stream >> value;
    return value;
}

TEST(BannerHeight, ReadsLikeAFormattedStreamRead) {
    const HeightCase cases[] = {
        {"50", 50},
        {" 50px", 50},
        {"\t\n 50", 50},
        {"+50", 50},
        {"-7", -7},
        {"007", 7},
        {"0", 0},
        {"", 0},
        {"   ", 0},
        {"x50", 0},
        {"px 50", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"5 0", 5},
        {"0x1f", 0},
        {"12.9", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const HeightCase& c : cases) {
        EXPECT_EQ(ads::parseBannerHeight(c.reply), c.height) << '"' << c.reply << '"';
        EXPECT_EQ(streamRead(c.reply), c.height) << "table disagrees with the stream for \"" << c.reply << '"';
    }
}

}  // namespace
