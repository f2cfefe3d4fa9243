// The record of a run: every command written as a line that reads back as
// the same command, waits to the frame, and what a dying run holds written.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli/Recorder.h"
#include "engine/platform/headless/headless_runtime.h"

namespace {

// Sets only the kind, the two points and the finger. Seconds, steps and file keep the values that
// `ScriptCommand{}` gives them, and the tests set those by hand where they matter.
ScriptCommand command(ScriptCommand::Kind kind, engine::Vec2 a = {}, engine::Vec2 b = {}, int finger = 1) {
    ScriptCommand c{};
    c.kind = kind;
    c.a = a;
    c.b = b;
    c.finger = finger;
    return c;
}

TEST(Recorder, EveryCommandIsWrittenAsALineThatReadsBackAsTheSameCommand) {
    using K = ScriptCommand::Kind;
    // The coordinates are floats that a short decimal would spoil: 1023.99994f is the float just
    // below 1024, so a line written with six digits would read back as 1024.
    ScriptCommand drag = command(K::Drag, {0.1f, 1023.99994f}, {-3.25f, 1e-7f});
    drag.steps = 37;
    ScriptCommand shot = command(K::Shot);
    shot.file = "pictures/after.png";
    // Waits are left out here because they are compared by frames, in the next test. Commands that
    // write no steps must read back with the same default that `ScriptCommand{}` holds.
    const ScriptCommand commands[] = {
        command(K::Tap, {384.000031f, 509.6f}), command(K::Down, {1.0f / 3, 2.0f / 3}, {}, 1),
        command(K::Move, {767.99994f, 0}, {}, 2),  command(K::Up, {12345.678f, -0.5f}, {}, 5),
        drag, command(K::KeyBack), command(K::Background), command(K::Foreground), command(K::Dump), shot,
    };
    for (const ScriptCommand& c : commands) {
        const std::string line = Recorder::line(c);
        std::string error;
        auto back = parseScript(line, "r.txt", error);
        ASSERT_TRUE(back) << line << ": " << error;
        ASSERT_EQ(back->size(), 1u);
        const ScriptCommand& read = back->front();
        EXPECT_EQ(read.kind, c.kind) << line;
        // To the last bit: a replay touches exactly where the run did.
        EXPECT_EQ(read.a.x, c.a.x) << line;
        EXPECT_EQ(read.a.y, c.a.y) << line;
        EXPECT_EQ(read.b.x, c.b.x) << line;
        EXPECT_EQ(read.b.y, c.b.y) << line;
        EXPECT_EQ(read.finger, c.finger) << line;
        EXPECT_EQ(read.steps, c.steps) << line;
        EXPECT_EQ(read.file, c.file) << line;
    }
}

TEST(Recorder, AWaitIsWrittenSoThatItRunsTheSameFrames) {
    // At 60 frames a second the largest count is 999999.983 seconds, just inside the 1000000 that
    // the parser accepts.
    for (long frames : {1L, 7L, 59L, 60L, 61L, 3601L, 123457L, 59999999L}) {
        ScriptCommand wait = command(ScriptCommand::Wait);
        wait.seconds = double(frames) * engine::HeadlessRuntime::kFrame;
        std::string error;
        auto back = parseScript(Recorder::line(wait), "r.txt", error);
        ASSERT_TRUE(back) << Recorder::line(wait) << ": " << error;
        // The text holds a rounded decimal, so the quotient may fall a hair below the whole
        // number. Rounding recovers the count where truncation could lose a frame.
        EXPECT_EQ(std::lround(back->front().seconds / engine::HeadlessRuntime::kFrame), frames) << Recorder::line(wait);
    }
}

class RecorderFile : public ::testing::Test {
protected:
    // The process in the name: other builds of the tree may run these tests at the same time.
    std::string path_ = (std::filesystem::path(::testing::TempDir()) /
                         ("record_" + std::to_string(getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                            .string();
    // A file that cannot be opened gives an empty string as well, so "" means that no text was
    // found, not that the file exists.
    std::string read() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Removing a path that does not exist is no error, which lets a test leave `path_` unused.
    void TearDown() override { std::filesystem::remove(path_); }
};

TEST_F(RecorderFile, FramesBetweenCommandsAreOneWaitAndADyingRunWritesWhatItHeld) {
    Recorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path_, "# a test\n", error)) << error;
    recorder.command(command(ScriptCommand::Tap, {10, 20}));
    for (int i = 0; i < 3; ++i) recorder.frame();
    ScriptCommand wait = command(ScriptCommand::Wait);
    wait.seconds = 0.5;
    // The three frames already counted, 0.05 s, join this wait of 0.5 s, so the record holds one
    // line, `wait 0.55`.
    recorder.command(wait);
    recorder.command(command(ScriptCommand::Down, {30, 40}, {}, 2));
    // No command follows these two frames. They are still only a count when the run dies, and must
    // come out as a wait of 2/60 s.
    recorder.frame();
    recorder.frame();
    // Nothing has reached the file yet; a fault now must not lose it.
    EXPECT_EQ(read(), "");
    // Called on the class without the object, so it has to find the open recorder by itself.
    Recorder::writeOnDeath();
    EXPECT_EQ(read(), "# a test\ntap 10 20\nwait 0.55\ndown 30 40 2\nwait 0.0333333333\n# the run died here\n");
}

TEST_F(RecorderFile, AFileThatCannotBeWrittenIsAnError) {
    Recorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.open("/nonexistent/folder/r.txt", "", error));
    EXPECT_EQ(error, "cannot write the record '/nonexistent/folder/r.txt': No such file or directory");
    // `/dev/full` opens normally and refuses data with "no space left". Opening therefore succeeds
    // even with a header to write, and the failure has to be kept until `close` reports it.
    ASSERT_TRUE(recorder.open("/dev/full", "# header\n", error)) << error;
    recorder.command(command(ScriptCommand::KeyBack));
    EXPECT_FALSE(recorder.close(error));
    EXPECT_EQ(error, "cannot write the record: No space left on device");
}

}  // namespace
