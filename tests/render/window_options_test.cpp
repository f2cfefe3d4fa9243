// The window and screenshot options of the morvane command.
#include <gtest/gtest.h>

#include "app/cli/Options.h"

namespace {

// Passes argument lists to parseOptions() and expects filled options for the good ones, and no
// value but a message in error for the bad.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) { return parseOptions(args, error); }

TEST(WindowOptions, ShotsFullscreenAndInterval) {
    std::string error;
    auto o = parse({"--shots", "pics", "--shot-every", "2.5", "--fullscreen"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->shotsDir, "pics");
    EXPECT_DOUBLE_EQ(o->shotEvery, 2.5);
    EXPECT_TRUE(o->fullscreen);
    // Without arguments the defaults come back, and nothing of the first parse is carried over.
    o = parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->shotsDir, "");
    EXPECT_DOUBLE_EQ(o->shotEvery, 1.0);
    EXPECT_FALSE(o->fullscreen);
}

TEST(WindowOptions, MalformedValuesAreRefused) {
    // Refused are absent or empty values, intervals that are zero, negative, tiny or not wholly a
    // number, and an interval given without a folder.
    const std::vector<std::vector<std::string>> bad = {
        {"--shots"},
        {"--shots", ""},
        {"--shots", "d", "--shot-every"},
        {"--shots", "d", "--shot-every", "0"},
        {"--shots", "d", "--shot-every", "-1"},
        {"--shots", "d", "--shot-every", "often"},
        {"--shots", "d", "--shot-every", "1s"},
        {"--shots", "d", "--shot-every", "0.001"},
        {"--shot-every", "2"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
