/*
 * Checks how command-line words become an Options value or, for a mistake, an empty result and a
 * one-line reason. The tests hand their words to parse, which passes them to parseOptions, and
 * then look at the fields or at the error text. Good and bad input sits in tables that a loop
 * walks, so a new case is one more row. The level range comes from the game's own list, which has
 * to be filled before a test body asks for lastLevel().
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/cli/Options.h"
#include "common/LevelList.h"

using engine::TargetPlatform;

namespace {

// The options name the levels the game holds, filled in at the start of `morvane` as here.
class GameLevels : public ::testing::Environment {
    // Runs once, after static initialisation and before the first test. Calls to lastLevel()
    // therefore belong inside test bodies, as in the local tables below; in a global table they
    // would run before the list is filled.
    void SetUp() override { registerScenes(); }
};
// The variable exists for its initialiser, which registers the environment before the tests are
// started. GoogleTest owns the object from then on and deletes it, so nothing here may.
const ::testing::Environment* const kGameLevels = ::testing::AddGlobalTestEnvironment(new GameLevels);

// Takes the words by value so that a test can pass a braced list, even an empty one. The reason
// for a refusal comes back through error.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) { return parseOptions(args, error); }

// The last level of the game's list, and a number after it.
std::string lastLevelNumber() { return std::to_string(lastLevel()); }
// With a last level of 20 this gives "21" for 1 and "30" for 10. Building the text from the list
// keeps the cases just past the end when levels are added.
std::string levelAfter(int by) { return std::to_string(lastLevel() + by); }

}  // namespace

TEST(Options, NoArgumentsGiveThePortraitDesktopDefaults) {
    std::string error;
    auto o = parse({}, error);
    // An ASSERT, because the lines after it dereference the result, which is undefined for an
    // empty optional.
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->help);
    EXPECT_FALSE(o->version);
    EXPECT_FALSE(o->checkAssets);
    // The default size has to meet the same rule as a given one: each side from 16 to 16384 and
    // taller than wide.
    EXPECT_EQ(o->width, 768);
    EXPECT_EQ(o->height, 1024);
    EXPECT_EQ(o->platform, TargetPlatform::Desktop);
    // An empty text is also what an explicit --ads "" leaves, so this field can't tell the two
    // apart.
    EXPECT_EQ(o->ads, "");
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->seconds);
    EXPECT_EQ(o->assets, "");
    EXPECT_EQ(o->script, "");
    EXPECT_EQ(o->trace, "");
}

TEST(Options, EveryOptionIsRead) {
    std::string error;
    // Several of these options exclude each other: --check-assets takes no --headless, --seconds
    // no --monkey, and --interleave needs --autoplay. The list is taken because it also holds
    // --help and --version, which lift those checks. Without them it would be refused, so keep
    // them when adding an option here.
    auto o = parse({"--headless", "--size", "1080x1920", "--platform", "android", "--ads", "icon,banner=50@2", "--seed",
                    "7", "--assets", "/a", "--script", "s.txt", "--trace", "t.jsonl", "--seconds", "2.5", "--help",
                    "--version", "--check-assets", "--monkey", "9", "--interleave", "--record", "r.txt"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->help);
    EXPECT_TRUE(o->version);
    EXPECT_TRUE(o->checkAssets);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);
    EXPECT_EQ(o->platform, TargetPlatform::Android);
    // The text is kept as typed, although its items are checked while parsing: a wrong item is
    // refused in the table of mistakes below.
    EXPECT_EQ(o->ads, "icon,banner=50@2");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->assets, "/a");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->trace, "t.jsonl");
    // 2.5 has an exact binary form, so plain equality is enough here; a value such as 0.1 would
    // rest on both sides rounding alike.
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->monkey, 9);
    EXPECT_TRUE(o->interleave);
    EXPECT_EQ(o->record, "r.txt");
}

// One row of accepted input. The check is a function and not an expected value because the rows
// look at fields of different types.
struct GoodValue {
    std::vector<std::string> args;
    std::function<bool(const Options&)> holds;
    // Names the row in a failure message, since a function can't be printed.
    const char* what;
};

TEST(Options, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    // Both limits of a range are in it. A side may be 16 to 16384 but the height must exceed the
    // width, so the smallest screen is 16x17, not 16x16, and the widest is 16383x16384. The
    // largest seed, 4294967295, is the top of 32 unsigned bits.
    const GoodValue cases[] = {
        {{"--size", "16x17"}, [](const Options& o) { return o.width == 16 && o.height == 17; }, "smallest screen"},
        {{"--size", "16383x16384"}, [](const Options& o) { return o.width == 16383 && o.height == 16384; },
         "largest screen"},
        {{"--level", "1"}, [](const Options& o) { return o.level == 1; }, "first level"},
        {{"--level", lastLevelNumber()}, [](const Options& o) { return o.level == lastLevel(); }, "last level"},
        {{"--platform", "ios"}, [](const Options& o) { return o.platform == TargetPlatform::IOS; }, "ios"},
        {{"--platform", "desktop"}, [](const Options& o) { return o.platform == TargetPlatform::Desktop; }, "desktop"},
        {{"--layout", "fit"}, [](const Options& o) { return o.layout == ScreenLayout::Fit; }, "fit"},
        {{"--layout", "exact"}, [](const Options& o) { return o.layout == ScreenLayout::Exact; }, "exact"},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }, "seed 0"},
        {{"--seed", "4294967295"}, [](const Options& o) { return o.seed == 4294967295u; }, "largest seed"},
        {{"--headless", "--seconds", "0"}, [](const Options& o) { return o.seconds == 0.0; }, "no time at all"},
        {{"--ads", ""}, [](const Options& o) { return o.ads.empty(); }, "no ads"},
        {{"-h"}, [](const Options& o) { return o.help; }, "short help"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto o = parse(c.args, error);
        // Stops at the first refused row, because the next line dereferences the result.
        ASSERT_TRUE(o) << c.what << ": " << error;
        EXPECT_TRUE(c.holds(*o)) << c.what;
    }
}

// Words to refuse and the full message expected for them. Two tests share it: one for values wrong
// in themselves, one for options that don't fit together.
struct BadValue {
    std::vector<std::string> args;
    std::string error;
};

// Messages are compared whole, so a change of wording in the parser has to be made here too. The
// size rows also fix the order of two checks: 99999x100000 is upright but gets the range message,
// while 1024x768 is within range and gets the portrait message.
TEST(Options, AMistakeGivesNothingAndAOneLineReason) {
    // The refusal of a size says what a side may be.
    const std::string kSize = "--size expects WxH in pixels, each side from 16 to 16384, such as 768x1024, not ";
    // Some rows guard against numbers that a looser reading would let through. 4294967296 is 2^32
    // and would wrap to seed 0, 99999999999999999999 doesn't fit in 64 bits, and 1e400 is beyond a
    // double. Common number readers accept "nan" and "inf", so those need a refusal of their own.
    // "12a" and "2s" begin with a good number, which shows that the whole word must be used up.
    const BadValue cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--size"}, "--size needs a value"},
        {{"--trace"}, "--trace needs a value"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--size", "768"}, kSize + "'768'"},
        {{"--size", "768x"}, kSize + "'768x'"},
        {{"--size", "x1024"}, kSize + "'x1024'"},
        {{"--size", "768x1024x"}, kSize + "'768x1024x'"},
        {{"--size", "15x1024"}, kSize + "'15x1024'"},
        {{"--size", "768x16385"}, kSize + "'768x16385'"},
        {{"--size", "-768x1024"}, kSize + "'-768x1024'"},
        {{"--size", "1x10000"}, kSize + "'1x10000'"},
        {{"--size", "2x3"}, kSize + "'2x3'"},
        {{"--size", "99999x100000"}, kSize + "'99999x100000'"},
        {{"--size", "99999999999999999999x16"}, kSize + "'99999999999999999999x16'"},
        // Landscape and square screens: the levels are laid out upright only.
        {{"--size", "1024x768"},
         "--size: the game plays on portrait screens, taller than they are wide (such as 768x1024 or 1080x1920), not "
         "'1024x768'"},
        {{"--size", "768x768"},
         "--size: the game plays on portrait screens, taller than they are wide (such as 768x1024 or 1080x1920), not "
         "'768x768'"},
        {{"--size", "16384x16384"},
         "--size: the game plays on portrait screens, taller than they are wide (such as 768x1024 or 1080x1920), not "
         "'16384x16384'"},
        // Levels by the game's list of them, whatever their number of digits.
        {{"--level", "0"}, "--level expects a level from 1 to " + lastLevelNumber() + ", not '0'"},
        {{"--level", levelAfter(1)}, "--level expects a level from 1 to " + lastLevelNumber() + ", not '" + levelAfter(1) + "'"},
        {{"--level", levelAfter(10)},
         "--level expects a level from 1 to " + lastLevelNumber() + ", not '" + levelAfter(10) + "'"},
        {{"--level", "-1"}, "--level expects a level from 1 to " + lastLevelNumber() + ", not '-1'"},
        {{"--level", "99999999999"}, "--level expects a level from 1 to " + lastLevelNumber() + ", not '99999999999'"},
        {{"--level", "2x"}, "--level expects a level from 1 to " + lastLevelNumber() + ", not '2x'"},
        {{"--platform", "windows"}, "--platform expects desktop, android or ios, not 'windows'"},
        {{"--platform", "Android"}, "--platform expects desktop, android or ios, not 'Android'"},
        {{"--layout", "square"}, "--layout expects exact or fit, not 'square'"},
        {{"--ads", "iconx"}, "--ads: unknown ad item \"iconx\": expected icon, overlay or banner=HEIGHT@SECONDS"},
        {{"--ads", "icon,,overlay"},
         "--ads: empty ad item in \"icon,,overlay\": items are separated by single commas"},
        {{"--ads", "banner=-5@0"},
         "--ads: bad ad item \"banner=-5@0\": expected banner=HEIGHT@SECONDS, e.g. banner=50@2 (whole pixels, seconds "
         ">= 0)"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed", "12a"}, "--seed expects a whole number from 0 to 4294967295, not '12a'"},
        {{"--seed", ""}, "--seed expects a whole number from 0 to 4294967295, not ''"},
        {{"--seconds", "-1"}, "--seconds expects a number of seconds, not '-1'"},
        {{"--seconds", "nan"}, "--seconds expects a number of seconds, not 'nan'"},
        {{"--seconds", "inf"}, "--seconds expects a number of seconds, not 'inf'"},
        {{"--seconds", "1e400"}, "--seconds expects a number of seconds, not '1e400'"},
        {{"--seconds", "2s"}, "--seconds expects a number of seconds, not '2s'"},
        {{"--seconds", ""}, "--seconds expects a number of seconds, not ''"},
        {{"--monkey"}, "--monkey needs a value"},
        {{"--monkey", "0"}, "--monkey expects a number of events from 1 to 100000000, not '0'"},
        {{"--monkey", "-5"}, "--monkey expects a number of events from 1 to 100000000, not '-5'"},
        {{"--monkey", "1e3"}, "--monkey expects a number of events from 1 to 100000000, not '1e3'"},
        {{"--monkey", "100000001"}, "--monkey expects a number of events from 1 to 100000000, not '100000001'"},
        {{"--record", ""}, "--record expects a file"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so that a message left by the row before can't pass for
        // this one's.
        std::string error;
        // An EXPECT, so one wrong row doesn't hide the rows after it. The expected message serves
        // as the row's label.
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// An option that would change nothing in the run it is given to is refused, not dropped in silence.
TEST(Options, AnOptionThatWouldChangeNothingIsRefusedNamingWhatItNeeds) {
    // Each value here is good on its own, so the refusal comes from the combination. --seconds 5
    // fails for want of --headless, and with --headless it still fails beside --script, --autoplay
    // or --monkey. --interleave needs two partners, so there is one row for each partner missing.
    const BadValue cases[] = {
        {{"--seconds", "5"},
         "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves"},
        {{"--headless", "--autoplay", "--seconds", "5"},
         "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves"},
        {{"--headless", "--script", "s.txt", "--seconds", "5"},
         "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs the window, not --headless"},
        {{"--headless", "--character", "girl"}, "--character needs --level or --autoplay"},
        {{"--check-assets", "--headless"}, "--check-assets takes no other option than --assets, not --headless"},
        {{"--check-assets", "--trace", "t.jsonl"}, "--check-assets takes no other option than --assets, not --trace"},
        {{"--shot-every", "2"}, "--shot-every needs --shots DIR"},
        {{"--monkey", "5"}, "--monkey needs --headless"},
        {{"--headless", "--monkey", "5", "--seconds", "1"},
         "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves"},
        {{"--headless", "--autoplay", "--interleave"}, "--interleave needs --monkey and --autoplay"},
        {{"--headless", "--monkey", "5", "--interleave"}, "--interleave needs --monkey and --autoplay"},
        {{"--record", "r.txt"}, "--record needs --headless"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, OptionsThatWorkTogetherAreTaken) {
    // The accepted side of the rules above: --interleave with both partners, --shot-every with
    // --shots, --character with --level alone. Every list has at least two words, which the
    // failure message relies on when it reads args[1].
    const std::vector<std::string> together[] = {
        {"--headless", "--script", "s.txt", "--autoplay", "--level", "1"},
        {"--headless", "--autoplay", "--character", "girl"},
        {"--level", "2", "--character", "girl", "--fullscreen"},
        {"--check-assets", "--assets", "/a"},
        {"--headless", "--seconds", "3", "--shots", "d", "--shot-every", "0.5"},
        {"--headless", "--monkey", "200000", "--seed", "1", "--autoplay", "--level", "1", "--interleave", "--record",
         "r.txt"},
        {"--headless", "--script", "s.txt", "--monkey", "100", "--record", "r.txt"},
        // Help and version answer whatever else is given.
        {"--help", "--check-assets", "--seconds", "2"},
    };
    for (const auto& args : together) {
        std::string error;
        EXPECT_TRUE(parse(args, error)) << args.front() << " " << args[1] << ": " << error;
    }
}

TEST(Options, TheUsageNamesEveryOption) {
    const std::string usage = usageText();
    // This list is kept by hand, so an option added to the parser is checked here only once its
    // name is added. No name in it is the beginning of another, so finding one can't be owed to a
    // longer one.
    for (const char* option : {"--headless", "--size", "--platform", "--ads", "--seed", "--assets", "--script",
                               "--trace", "--seconds", "--check-assets", "--help", "--version", "--autoplay", "--level",
                               "--character", "--monkey", "--interleave", "--record", "--shots", "--shot-every",
                               "--fullscreen", "--layout"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
