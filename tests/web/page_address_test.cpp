/*
 * Checks how readPageAddress() turns a page's query string, with what is known of the device, into
 * the options the game starts with. On success it gives a PageStart; on a mistake it gives nothing
 * and puts the reason in the error string. What the address names wins over the device, and a
 * measured device over the default size. Levels are checked against the game's level list, which a
 * test environment fills before the first test runs.
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/web/PageAddress.h"
#include "common/LevelList.h"

using engine::TargetPlatform;

namespace {

// The options name the levels the game holds, filled in at the start of `morvane` as here.
class GameLevels : public ::testing::Environment {
    void SetUp() override { registerScenes(); }
};
// Registered while globals are initialised, ahead of the test run, and owned by googletest from
// then on, so nothing here deletes it.
const ::testing::Environment* const kGameLevels = ::testing::AddGlobalTestEnvironment(new GameLevels);

struct Good {
    const char* query;
    std::function<bool(const PageStart&)> holds;
};

}  // namespace

TEST(PageAddress, AnEmptyAddressStartsThePlainGame) {
    // Stray separators count as no key at all, so '?&&' is as empty as '?'.
    for (const char* query : {"", "?", "?&&"}) {
        std::string error;
        // The empty device has no measured size, so the 768x1024 default applies.
        auto start = readPageAddress(query, {}, error);
        ASSERT_TRUE(start) << query << ": " << error;
        EXPECT_FALSE(start->options.autoplay) << query;
        EXPECT_EQ(start->options.level, 0) << query;
        EXPECT_EQ(start->options.trace, "") << query;
        EXPECT_EQ(start->options.width, 768) << query;
        EXPECT_EQ(start->options.height, 1024) << query;
        EXPECT_EQ(start->speed, 1) << query;
    }
}

TEST(PageAddress, KeysBecomeTheOptionsOfTheirNames) {
    // The leading '?' may be missing, and a pair is split at its first '=' only, so the ads value
    // keeps the one in 'banner=50@2'. The escaped row decodes to the same text: %2C is a comma,
    // %3D an equals sign and %40 an at sign.
    const Good cases[] = {
        {"?autoplay&level=1", [](const PageStart& s) { return s.options.autoplay && s.options.level == 1; }},
        {"autoplay&level=3", [](const PageStart& s) { return s.options.autoplay && s.options.level == 3; }},
        {"?character=girl&autoplay", [](const PageStart& s) { return s.options.character == 2; }},
        {"?seed=42", [](const PageStart& s) { return s.options.seed == 42u; }},
        {"?size=1080x1920&platform=android",
         [](const PageStart& s) {
             return s.options.width == 1080 && s.options.height == 1920 &&
                    s.options.platform == TargetPlatform::Android;
         }},
        // A page plays the square layout unless its address asks for the exact one.
        {"?level=1", [](const PageStart& s) { return s.options.layout == ScreenLayout::Fit; }},
        {"?layout=exact", [](const PageStart& s) { return s.options.layout == ScreenLayout::Exact; }},
        {"?layout=fit", [](const PageStart& s) { return s.options.layout == ScreenLayout::Fit; }},
        // The trace goes to the page's standard output: the browser's console.
        {"?trace", [](const PageStart& s) { return s.options.trace == "/dev/stdout"; }},
        {"?ads=icon,banner=50@2", [](const PageStart& s) { return s.options.ads == "icon,banner=50@2"; }},
        {"?ads=icon%2Cbanner%3D50%402", [](const PageStart& s) { return s.options.ads == "icon,banner=50@2"; }},
        {"?speed=100", [](const PageStart& s) { return s.speed == 100; }},
        {"?speed=1&level=2", [](const PageStart& s) { return s.speed == 1 && s.options.level == 2; }},
    };
    for (const Good& c : cases) {
        std::string error;
        auto start = readPageAddress(c.query, {}, error);
        ASSERT_TRUE(start) << c.query << ": " << error;
        EXPECT_TRUE(c.holds(*start)) << c.query;
    }
}

TEST(PageAddress, AMistakeGivesNothingAndAOneLineReason) {
    // Taken from the level list, so the case still lies just past the end when levels are added.
    const std::string pastTheLast = std::to_string(lastLevel() + 1);
    const std::string levels = "--level expects a level from 1 to " + std::to_string(lastLevel());
    // The whole text is compared, so a new key or a changed wording has to be carried over to
    // these rows. '?level' lacks a value altogether and is told so; '?speed=' has an empty one,
    // which fails as a number instead.
    const std::pair<std::string, std::string> cases[] = {
        {"?headless",
         "the page's address has an unknown key 'headless' (known: autoplay, trace, level, character, seed, ads, size, "
         "platform, layout, speed)"},
        {"?script=a.txt",
         "the page's address has an unknown key 'script' (known: autoplay, trace, level, character, seed, ads, size, "
         "platform, layout, speed)"},
        {"?autoplay=1", "the page's address: 'autoplay' takes no value"},
        {"?trace=t.jsonl", "the page's address: 'trace' takes no value"},
        {"?level", "the page's address: 'level' needs a value, as in level=..."},
        {"?level=" + pastTheLast, "the page's address: " + levels + ", not '" + pastTheLast + "'"},
        {"?character=cat", "the page's address: --character expects boy or girl, not 'cat'"},
        {"?size=1024x768",
         "the page's address: --size: the game plays on portrait screens, taller than they are wide (such as 768x1024 "
         "or 1080x1920), not '1024x768'"},
        {"?size=big",
         "the page's address: --size expects WxH in pixels, each side from 16 to 16384, such as 768x1024, not 'big'"},
        {"?speed=0", "the page's address: speed expects a whole number from 1 to 100, not '0'"},
        {"?speed=101", "the page's address: speed expects a whole number from 1 to 100, not '101'"},
        {"?speed=2x", "the page's address: speed expects a whole number from 1 to 100, not '2x'"},
        {"?speed=", "the page's address: speed expects a whole number from 1 to 100, not ''"},
    };
    for (const auto& [query, reason] : cases) {
        std::string error;
        EXPECT_FALSE(readPageAddress(query, {}, error)) << query;
        EXPECT_EQ(error, reason) << query;
    }
}

TEST(PageAddress, EscapesAreUndoneInKeysAndValues) {
    std::string error;
    // %6C is 'l' and %32 is '2', so the first pair reads level=2. The second pair fails, and its
    // message shows the decoded value.
    auto start = readPageAddress("?%6Cevel=%32&platform=an+droid", {}, error);
    EXPECT_FALSE(start);
    // The key was read as level (2 is taken), and '+' as a space in the platform's name.
    EXPECT_EQ(error, "the page's address: --platform expects desktop, android or ios, not 'an droid'");
    // The same pair alone succeeds, which leaves the platform as the sole cause of the failure
    // above.
    start = readPageAddress("?%6Cevel=%32", {}, error);
    ASSERT_TRUE(start) << error;
    EXPECT_EQ(start->options.level, 2);
    // A '%' without two hexadecimal digits stays as it is.
    EXPECT_FALSE(readPageAddress("?level=%4", {}, error));
    // The undecoded text fails as a level number, and the reason quotes it as it was written.
    EXPECT_EQ(error, "the page's address: --level expects a level from 1 to " + std::to_string(lastLevel()) + ", not '%4'");
}

// Where the address names no screen, platform or layout, the page plays the
// device's own screen, kept portrait, in the square layout.
TEST(PageAddress, WithoutASizeThePagePlaysTheDevicesOwnScreen) {
    struct Case {
        PageDevice device;
        const char* query;
        int width, height;
        TargetPlatform platform;
        ScreenLayout layout;
    };
    // In the rows where the device is not taller than wide, the height stays and the width becomes
    // three quarters of it, rounded down: 1170 * 3 / 4 = 877.5 gives 877, and 1000 gives 750. A
    // height of 40000 is cut to 16384, the largest side --size takes, while the width of 9000
    // stays.
    const Case cases[] = {
        {{1170, 2532, "ios"}, "", 1170, 2532, TargetPlatform::IOS, ScreenLayout::Fit},
        {{1440, 3200, "android"}, "?level=2", 1440, 3200, TargetPlatform::Android, ScreenLayout::Fit},
        // A phone held sideways at start: a portrait screen of its height, with bars.
        {{2532, 1170, "ios"}, "", 877, 1170, TargetPlatform::IOS, ScreenLayout::Fit},
        {{1000, 1000, "desktop"}, "", 750, 1000, TargetPlatform::Desktop, ScreenLayout::Fit},
        // A window not measured yet, or one too large to be a screen.
        {{0, 0, "desktop"}, "", 768, 1024, TargetPlatform::Desktop, ScreenLayout::Fit},
        {{9000, 40000, "android"}, "", 9000, 16384, TargetPlatform::Android, ScreenLayout::Fit},
        // What the address names stands.
        {{1170, 2532, "ios"}, "?size=768x1024&platform=desktop&layout=exact", 768, 1024, TargetPlatform::Desktop,
         ScreenLayout::Exact},
        {{1170, 2532, "ios"}, "?layout=exact", 1170, 2532, TargetPlatform::IOS, ScreenLayout::Exact},
    };
    for (const Case& c : cases) {
        std::string error;
        auto start = readPageAddress(c.query, c.device, error);
        // Several rows have an empty query, so the device's size is needed to tell them apart in a
        // failure.
        const std::string what = std::to_string(c.device.width) + "x" + std::to_string(c.device.height) + c.query;
        ASSERT_TRUE(start) << what << ": " << error;
        EXPECT_EQ(start->options.width, c.width) << what;
        EXPECT_EQ(start->options.height, c.height) << what;
        EXPECT_EQ(start->options.platform, c.platform) << what;
        EXPECT_EQ(start->options.layout, c.layout) << what;
    }
}
