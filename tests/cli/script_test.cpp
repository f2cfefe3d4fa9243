/*
 * Checks how the text of a script becomes a list of ScriptCommand values, or nothing at all when
 * one line is wrong. parseScript works on text in memory and takes a file name for its messages;
 * loadScript takes a path. A refusal reads "file:line: expected ...", so each command keeps the
 * number of the line it came from. As with the options, tables of good and bad lines are walked by
 * a loop.
 */
#include <gtest/gtest.h>

#include "app/cli/Script.h"

using K = ScriptCommand::Kind;

// A row states every field, also those its command doesn't use, so the test pins their defaults
// too: 0 seconds, points at zero, 10 steps and no file.
struct GoodLine {
    std::string line;
    K kind;
    double seconds;
    engine::Vec2 a, b;
    int steps;
    std::string file;
    // Comes last and has a default, so that rows without a finger can leave it out; they then
    // expect finger 1.
    int finger = 1;
};

TEST(Script, EachCommandIsReadWithItsArguments) {
    // The number of words decides the meaning: the third number of "down 1 2 3" is a finger, and
    // the fifth of "drag 0 0 100 50 25" is the steps. Both ends of a wait, 0 and 1000000, are
    // allowed.
    const GoodLine cases[] = {
        {"wait 1.5", K::Wait, 1.5, {}, {}, 10, ""},
        {"wait 0", K::Wait, 0, {}, {}, 10, ""},
        {"wait 1000000", K::Wait, 1000000, {}, {}, 10, ""},
        {"tap 300 275", K::Tap, 0, {300, 275}, {}, 10, ""},
        {"tap -20 1e3", K::Tap, 0, {-20, 1000}, {}, 10, ""},
        {"down 1 2", K::Down, 0, {1, 2}, {}, 10, ""},
        {"move 3.5 4", K::Move, 0, {3.5f, 4}, {}, 10, ""},
        {"up 5 6", K::Up, 0, {5, 6}, {}, 10, ""},
        {"down 1 2 3", K::Down, 0, {1, 2}, {}, 10, "", 3},
        {"move 3 4 2", K::Move, 0, {3, 4}, {}, 10, "", 2},
        {"up 5 6 5", K::Up, 0, {5, 6}, {}, 10, "", 5},
        {"drag 0 0 100 50", K::Drag, 0, {0, 0}, {100, 50}, 10, ""},
        {"drag 0 0 100 50 25", K::Drag, 0, {0, 0}, {100, 50}, 25, ""},
        {"drag 0 0 100 50 1", K::Drag, 0, {0, 0}, {100, 50}, 1, ""},
        {"key back", K::KeyBack, 0, {}, {}, 10, ""},
        {"background", K::Background, 0, {}, {}, 10, ""},
        {"foreground", K::Foreground, 0, {}, {}, 10, ""},
        {"dump", K::Dump, 0, {}, {}, 10, ""},
        {"shot out.png", K::Shot, 0, {}, {}, 10, "out.png"},
        {"  \ttap   1 2   # spaces and a comment", K::Tap, 0, {1, 2}, {}, 10, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = parseScript(c.line, "s.txt", error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        // Must hold before front() is called, which is undefined on an empty list.
        ASSERT_EQ(script->size(), 1u) << c.line;
        const ScriptCommand& got = script->front();
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.seconds, c.seconds) << c.line;
        EXPECT_EQ(got.a.x, c.a.x) << c.line;
        EXPECT_EQ(got.a.y, c.a.y) << c.line;
        EXPECT_EQ(got.b.x, c.b.x) << c.line;
        EXPECT_EQ(got.b.y, c.b.y) << c.line;
        EXPECT_EQ(got.steps, c.steps) << c.line;
        EXPECT_EQ(got.file, c.file) << c.line;
        EXPECT_EQ(got.finger, c.finger) << c.line;
        // Line numbers start from 1, and each text here is a single line.
        EXPECT_EQ(got.line, 1) << c.line;
    }
}

TEST(Script, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    std::string error;
    // The lines are 1 comment, 2 empty, 3 spaces, 4 wait, 5 comment, 6 tap, 7 wait. Skipped lines
    // still count, and the last command is read without a line break after it.
    auto script = parseScript("# the first start\n\n   \nwait 8\n# press Play\ntap 300 275 # Play\nwait 2", "s.txt",
                              error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 3u);
    EXPECT_EQ((*script)[0].kind, K::Wait);
    EXPECT_EQ((*script)[0].line, 4);
    EXPECT_EQ((*script)[1].kind, K::Tap);
    EXPECT_EQ((*script)[1].line, 6);
    EXPECT_EQ((*script)[2].line, 7);
}

TEST(Script, AnEmptyScriptIsNoCommands) {
    std::string error;
    auto script = parseScript("", "s.txt", error);
    // An empty script is a success with an empty list, which is not the same as the empty optional
    // of a refused one.
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->empty());
}

struct BadLine {
    std::string text;
    std::string error;
};

TEST(Script, AMalformedLineRejectsTheWholeScriptNamingFileLineAndWhatWasExpected) {
    const std::string command =
        "a command (wait, tap, down, move, up, drag, key, background, foreground, dump, shot), not ";
    // Each refusal says the limits: a wait's seconds, a point's floats.
    const std::string kWait = "s.txt:1: expected 'wait SECONDS' with SECONDS from 0 to 1000000";
    // The limit is a float's although the text may hold more: 1e39 fits a double but not a float,
    // so it has to be refused before it is stored in a point.
    const std::string kFloats = "between -3.40282e+38 and 3.40282e+38, the largest float";
    // The escape-code row is written as two literals because "\x07be" would be read as one longer
    // hex number. The row of zero bytes gives its length, since a plain C string would end at the
    // first one. 20 << 20 is 20971520 bytes, of which the message shows the first 40 and the
    // count. The million nines overflow a double and get the same refusal as any wait that is too
    // long.
    const BadLine cases[] = {
        {"wait", kWait},
        {"wait -1", kWait},
        {"wait soon", kWait},
        {"wait 1 2", kWait},
        {"wait 1s", kWait},
        {"wait 1e999", kWait},
        // A wait longer than the runner can count in frames would silently run none.
        {"wait 1000001", kWait},
        {"wait 1e9", kWait},
        {"wait 1e308", kWait},
        {"wait inf", kWait},
        {"wait " + std::string(1000000, '9'), kWait},
        {"tap 1", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        {"tap 1 2 3", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        {"tap 1,2", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        {"tap 1 nan", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        // Beyond the range of a point's coordinate the tap would land nowhere.
        {"tap 1e39 0", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        {"tap 1e308 5", "s.txt:1: expected 'tap X Y' with two numbers " + kFloats},
        {"drag 0 0 -1e39 0", "s.txt:1: expected 'drag X1 Y1 X2 Y2 [STEPS]' with numbers " + kFloats},
        {"down x y", "s.txt:1: expected 'down X Y [FINGER]' with numbers " + kFloats},
        {"move 1", "s.txt:1: expected 'move X Y [FINGER]' with numbers " + kFloats},
        {"up", "s.txt:1: expected 'up X Y [FINGER]' with numbers " + kFloats},
        {"up 1 2 3 4", "s.txt:1: expected 'up X Y [FINGER]' with numbers " + kFloats},
        {"down 1 2 0", "s.txt:1: expected FINGER as a whole number from 1 to 5"},
        {"down 1 2 6", "s.txt:1: expected FINGER as a whole number from 1 to 5"},
        {"move 1 2 1.5", "s.txt:1: expected FINGER as a whole number from 1 to 5"},
        {"drag 0 0 1", "s.txt:1: expected 'drag X1 Y1 X2 Y2 [STEPS]' with numbers " + kFloats},
        {"drag 0 0 1 1 5 6", "s.txt:1: expected 'drag X1 Y1 X2 Y2 [STEPS]' with numbers " + kFloats},
        {"drag 0 0 1 1 0", "s.txt:1: expected STEPS as a whole number from 1 to 10000"},
        {"drag 0 0 1 1 2.5", "s.txt:1: expected STEPS as a whole number from 1 to 10000"},
        {"drag 0 0 1 1 10001", "s.txt:1: expected STEPS as a whole number from 1 to 10000"},
        {"key", "s.txt:1: expected 'key back'"},
        {"key home", "s.txt:1: expected 'key back'"},
        {"key back now", "s.txt:1: expected 'key back'"},
        {"dump now", "s.txt:1: expected 'dump' on its own"},
        {"background 1", "s.txt:1: expected 'background' on its own"},
        {"foreground x", "s.txt:1: expected 'foreground' on its own"},
        {"shot", "s.txt:1: expected 'shot FILE'"},
        {"shot a.png b.png", "s.txt:1: expected 'shot FILE'"},
        {"jump 1 2", "s.txt:1: expected " + command + "'jump'"},
        {"Wait 1", "s.txt:1: expected " + command + "'Wait'"},
        {"wait 1\n\n# fine so far\ntap 1", "s.txt:4: expected 'tap X Y' with two numbers " + kFloats},
        // The word as it is read, escaped and shortened: nothing reaches the terminal raw.
        {"\x1b[2J\x07" "bell", "s.txt:1: expected " + command + "'\\x1b[2J\\x07bell'"},
        {std::string("\0\0\0", 3), "s.txt:1: expected " + command + "'\\x00\\x00\\x00'"},
        {"back\\slash", "s.txt:1: expected " + command + "'back\\x5cslash'"},
        {std::string(20 << 20, 'z'),
         "s.txt:1: expected " + command + "'" + std::string(40, 'z') + "... (20971520 bytes)'"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The text is the label, as several rows share one expected message.
        EXPECT_FALSE(parseScript(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Script, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(loadScript("/nonexistent/morvane/script.txt", error));
    // The message has the path but no line number, since no line was reached.
    EXPECT_EQ(error, "/nonexistent/morvane/script.txt: cannot be read");
}
