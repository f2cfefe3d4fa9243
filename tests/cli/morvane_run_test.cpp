// Whole runs of the built executable, as a newcomer or CI would start it.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Scenes.h"
#include "common/LevelList.h"
#include "common/SceneTable.h"
#include "tests/support/png_bytes.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class MorvaneRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process in the name: other builds of the tree may run these tests at the same time.
        dir_ = fs::path(::testing::TempDir()) /
               ("morvane_run_" + std::to_string(getpid()) + "_" + std::string(info->name()));
        // A killed run whose process id has come round again may have left its files here, and an
        // old trace or record could pass for a new one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that closes at the end of its statement, so the whole text is on
    // disk before a later run() lets the child process read it.
    fs::path file(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }
    fs::path path(const std::string& name) const { return dir_ / name; }

    // The exit status of `morvane args…`; what it wrote goes to `out` and `err`.
    int run(const std::string& args) {
        // The same two files serve every run of a test; the shell's `>` empties them first, so
        // nothing from an earlier run is left in them.
        const fs::path outFile = dir_ / "stdout.txt", errFile = dir_ / "stderr.txt";
        // The shell splits this line. The emulator and `args` stand unquoted so that they can hold
        // several words, which means a path inside `args` has to go through q() first.
        const std::string command = std::string(MORVANE_EMULATOR) + " '" + MORVANE_BINARY + "' " + args + " >'" +
                                    outFile.string() + "' 2>'" + errFile.string() + "'";
        const int status = std::system(command.c_str());
        out = slurp(outFile);
        err = slurp(errFile);
        // -1 stands for a shell that did not exit normally; no test expects it, so it fails any
        // comparison. A program that a signal kills under a living shell comes back as 128 plus
        // the signal number instead, which no test expects either.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts `morvane args…` (with the environment `env`, as "NAME=VALUE …")
    // and, once the file `ready` has grown to `bytes` (the run has begun and
    // played that far), sends it `signal`; its exit status, or -1 if it did
    // not end by itself.
    int runAndSignal(const std::string& args, const fs::path& ready, uintmax_t bytes, int signal,
                     const std::string& env = "") {
        const fs::path outFile = dir_ / "stdout.txt", errFile = dir_ / "stderr.txt";
        const std::string command = "exec env " + env + " " + MORVANE_EMULATOR + " '" + MORVANE_BINARY + "' " + args +
                                    " >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        bool exited = false;
        auto ended = [&] {
            if (!exited) exited = waitpid(pid, &status, WNOHANG) == pid;
            return exited;
        };
        // This waits for the process, not for the game's time: the run goes on until it is told to stop.
        auto waitUntil = [](const std::function<bool()>& done) {
            for (int i = 0; i < 6000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        waitUntil([&] {
            std::error_code ec;
            const uintmax_t size = fs::file_size(ready, ec);
            return ended() || (!ec && size >= bytes);
        });
        if (!ended()) kill(pid, signal);
        waitUntil(ended);
        if (!ended()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
        }
        out = slurp(outFile);
        err = slurp(errFile);
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Reads one JSON object per line, in the order written. A line that is not JSON throws and so
    // fails the test, but a missing file just gives an empty list. Callers therefore check a size
    // or a count before they trust a loop over the events to have tested something.
    static std::vector<json> readTrace(const fs::path& p) {
        std::vector<json> events;
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(json::parse(line));
        return events;
    }

    std::string out, err;

private:
    fs::path dir_;
};

// Single quotes keep spaces and `$` in a path away from the shell. The path itself must not
// contain a single quote, which would end the quoting.
std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

TEST_F(MorvaneRun, AScriptedHeadlessRunStartsTheMusicTheBannerAndTheLoadingScreen) {
    const fs::path script = file("start.txt", "wait 1\n");
    const fs::path trace = path("trace.jsonl");
    // run() has already filled `err` when the message is put together, so a failure shows what the
    // program said.
    ASSERT_EQ(run("--headless --script " + q(script) + " --trace " + q(trace)), 0) << err;

    const auto events = readTrace(trace);
    // An assertion that stops the test, since the lines below index the first three events.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0]["ev"], "sound");
    EXPECT_EQ(events[0]["op"], "play");
    EXPECT_EQ(events[0]["file"], "MVR_010421BGMUSIC.mp3");
    EXPECT_EQ(events[0]["loop"], true);
    EXPECT_EQ(events[0]["volume"], 1.0);
    EXPECT_EQ(events[1]["ev"], "ad");
    EXPECT_EQ(events[1]["java"], "bannerAdTop");
    EXPECT_EQ(events[2]["ev"], "scene");
    EXPECT_EQ(events[2]["scene"], "LoadingScreen");
    // The script waits one second and then ends, so no event may carry a later time; 1e-9 allows
    // for the rounding of summed frame steps.
    for (const auto& e : events) EXPECT_LE(e["t"].get<double>(), 1.0 + 1e-9) << e.dump();
}

TEST_F(MorvaneRun, TimeStandsStillWhileTheGameIsInTheBackground) {
    const fs::path script = file("away.txt", "wait 1\nbackground\nwait 5\nforeground\nwait 1\ndump\n");
    const fs::path trace = path("trace.jsonl");
    // The expected dump time adds up as 1 second before, 0 for the five seconds in the background,
    // and 1 second less one frame of 1/60 after, about 1.983. Were the time away counted, it would
    // be near 7.
    ASSERT_EQ(run("--headless --script " + q(script) + " --trace " + q(trace)), 0) << err;
    std::vector<json> dumps;
    for (const auto& e : readTrace(trace))
        if (e["ev"] == "dump") dumps.push_back(e);
    ASSERT_EQ(dumps.size(), 1u);
    // One second before, none while away, and the first frame back steps 0.
    EXPECT_NEAR(dumps[0]["t"].get<double>(), 2.0 - 1.0 / 60, 1e-6);
    EXPECT_EQ(dumps[0]["scenes"][0]["name"], "LoadingScreen");
}

// One command line and what it must lead to. The texts are searched for inside the output, not
// compared with the whole of it, so other text may stand around them.
struct Outcome {
    std::string args;
    int status;
    std::string out, err;  // texts the output must hold
};

TEST_F(MorvaneRun, EachWayOfStoppingEarlyHasItsStatusAndMessage) {
    // Status 2 is for a command that is refused, status 1 for a run that started and then failed.
    // The two trace cases show the difference: a path in a folder that does not exist fails on
    // opening and gives 2, while /dev/full opens normally and fails only when data is written,
    // which gives 1.
    const Outcome outcomes[] = {
        {"--help", 0, "usage: morvane", ""},
        {"--version", 0, "morvane " MORVANE_VERSION, ""},
        {"--headless --fast", 2, "", "morvane: unknown option '--fast'\nusage: morvane"},
        {"--headless --size 10x10", 2, "", "--size expects WxH"},
        {"--headless --script /nonexistent/s.txt", 2, "", "morvane: /nonexistent/s.txt: cannot be read"},
        {"--headless --seconds 1 --trace /nonexistent/dir/t.jsonl", 2, "",
         "morvane: cannot write the trace file '/nonexistent/dir/t.jsonl'"},
        {"--headless --script /", 2, "", "morvane: /: is a folder, not a script"},
        // A file that never ends is refused once it is longer than any script.
        {"--headless --script /dev/zero", 2, "", "morvane: /dev/zero: longer than 64 MiB, more than any script"},
        {"--headless --seconds 1 --trace /dev/full", 1, "",
         "morvane: cannot write the trace file '/dev/full': No space left on device"},
        {"--headless --autoplay --seconds 5", 2, "",
         "morvane: --seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves\nusage:"},
    };
    // Expectations that do not stop the test, so one wrong message does not hide the cases after
    // it.
    for (const auto& o : outcomes) {
        EXPECT_EQ(run(o.args), o.status) << o.args << "\n" << err;
        EXPECT_NE(out.find(o.out), std::string::npos) << o.args << ": " << out;
        EXPECT_NE(err.find(o.err), std::string::npos) << o.args << ": " << err;
    }
}

// The mistake is on the second line, after a valid wait. The missing trace file shows that the
// whole script is read before the trace is opened, so a bad script leaves no half-made output
// behind.
TEST_F(MorvaneRun, AMalformedScriptLineExitsWithStatusTwoBeforeTheGameStarts) {
    const fs::path script = file("bad.txt", "wait 1\ntap 300\n");
    const fs::path trace = path("trace.jsonl");
    EXPECT_EQ(run("--headless --script " + q(script) + " --trace " + q(trace)), 2);
    EXPECT_NE(err.find(script.string() + ":2: expected 'tap X Y' with two numbers"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(trace));
}

TEST_F(MorvaneRun, TheLoadingScreenExampleReachesItsPlayPress) {
    const fs::path trace = path("trace.jsonl");
    ASSERT_EQ(run("--headless --script " + q(fs::path(MORVANE_EXAMPLES) / "loading-screen.txt") + " --trace " +
                  q(trace)),
              0)
        << err;
    int presses = 0, dumps = 0;
    for (const auto& e : readTrace(trace)) {
        // value() supplies a default where a sound event has no "file". Plain [] on a const object
        // needs the key to exist, which is why it is used only for "ev", a key these tests expect
        // in each event.
        if (e["ev"] == "sound" && e.value("file", "") == "Other button.mp3") ++presses;
        if (e["ev"] == "dump") ++dumps;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(dumps, 1);
}

TEST_F(MorvaneRun, AScriptGivenWithTheAutoplayRunsFirstAndTheAutoplayFinishesTheLevel) {
    // The script lifts the ice pack off its tray icon and lets it go, so the
    // autoplay starts from a level the script has touched.
    const fs::path script = file("first.txt", "wait 1.6\ndown 190 150\nmove 200 300\nup 200 300\nwait 1\ndump\n");
    const fs::path trace = path("trace.jsonl");
    // The waits add up to 1.6 + 1 = 2.6 seconds, the time the dump must carry; the 0.02 allowed
    // below is a little more than one frame of 1/60. If the autoplay went first, or ran beside the
    // script, the level's completion would not be sure to come after the dump.
    ASSERT_EQ(run("--headless --level 1 --autoplay --script " + q(script) + " --trace " + q(trace)), 0) << err;
    EXPECT_NE(out.find("autoplay: level 1 finished"), std::string::npos) << out;
    // -1 means not seen. Without a dump the first check fails, and without a completion the second
    // does, as -1 is not greater than the dump's time.
    double dumpedAt = -1, completeAt = -1;
    for (const auto& e : readTrace(trace)) {
        if (e["ev"] == "dump") dumpedAt = e["t"].get<double>();
        if (e["ev"] == "complete") completeAt = e["t"].get<double>();
    }
    EXPECT_NEAR(dumpedAt, 2.6, 0.02);
    EXPECT_GT(completeAt, dumpedAt);
}

TEST_F(MorvaneRun, ALevelThatIsNotInTheGameIsRefused) {
    // The executable fills its own table of scenes in its own process. This call fills the one in
    // the test process, which hasLevel() and lastLevel() read here.
    registerScenes();
    // Goes through the numbers up to the last level, so a gap in the list is tried as well as the
    // levels around it. `--seconds 0` makes an accepted level end at once.
    for (int n = 1; n <= lastLevel(); ++n) {
        const std::string args = "--headless --seconds 0 --level " + std::to_string(n);
        const int status = run(args);
        if (hasLevel(n)) {
            EXPECT_EQ(status, 0) << args << "\n" << err;
        } else {
            EXPECT_EQ(status, 2) << args;
            EXPECT_NE(err.find("morvane: level " + std::to_string(n) + " is not in this game yet"), std::string::npos)
                << err;
        }
    }
}

TEST_F(MorvaneRun, CheckAssetsOpensEveryFileAsTheGameDoesAndNamesTheCorruptOnes) {
    const fs::path root = path("assets");
    // Works on a copy because the test goes on to damage files, and other tests run the same
    // binary with the assets beside it.
    fs::copy(fs::path(MORVANE_BINARY).parent_path() / "assets", root, fs::copy_options::recursive);
    // The untouched copy has to pass first; otherwise the count of four below could include files
    // that were corrupt before.
    ASSERT_EQ(run("--check-assets --assets " + q(root)), 0) << out << err;
    EXPECT_NE(out.find("0 missing, 0 corrupt, 0 unused"), std::string::npos) << out;

    // One broken file of each kind the game opens.
    const std::string png = slurp(root / "UI_Done.png");
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte IHDR chunk. The size
    // can still be read but there are no pixels, so only a check that decodes the picture finds it
    // broken.
    std::ofstream(root / "UI_Done.png", std::ios::binary) << png.substr(0, 33);
    // This file and the JSON one below begin correctly and stop with elements still open, so a
    // look at the name or the first bytes would not be enough to refuse them.
    std::ofstream(root / "PC_Particle1.plist") << "<plist><dict>";
    std::ofstream(root / "MVR_30321_girl.json") << "{\"bones\": [";
    std::ofstream(root / "CharSadSnd1.wav") << "RIFF";
    EXPECT_EQ(run("--check-assets --assets " + q(root)), 1);
    // The colon and space after the name require that each line goes on to give a reason.
    for (const char* name : {"UI_Done.png", "PC_Particle1.plist", "MVR_30321_girl.json", "CharSadSnd1.wav"})
        EXPECT_NE(out.find(std::string("corrupt: ") + name + ": "), std::string::npos) << name << "\n" << out;
    // The four files still exist under their listed names, so they count as corrupt and the other
    // two counts stay at 0.
    EXPECT_NE(out.find("0 missing, 4 corrupt, 0 unused"), std::string::npos) << out;
}

// A PNG file with each chunk replaced by what `edit` makes of it (the chunk
// itself, none, or more), every checksum right.
void editPng(const fs::path& file,
             const std::function<std::string(const std::string& type, const std::string& data)>& edit) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out = bytes.substr(0, 8);
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
                                (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
        out += edit(bytes.substr(at + 4, 4), bytes.substr(at + 8, length));
        at += 12 + length;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << out;
}

// A whole grey PNG of the given size.
void greyPng(const fs::path& file, uint32_t width, uint32_t height) {
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) rows += '\0' + std::string(width, '\x80');
    std::string header;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header += char((v >> shift) & 0xff);
    header += std::string("\x08\0\0\0\0", 5);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "");
}

struct BadAsset {
    const char* file;
    std::function<void(const fs::path& root)> make;
    std::string reason;
};

// A generated sound with the size its data chunk claims rewritten.
void claimSoundData(const fs::path& file, uint32_t bytes) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(40);  // after RIFF, WAVE, a 16-byte fmt chunk and "data"
    for (int shift = 0; shift < 32; shift += 8) f.put(char((bytes >> shift) & 0xff));
}

// Every bad file of an asset folder is named on a line of its own, with what
// is wrong, and the check goes on to the rest: nothing else prints.
TEST_F(MorvaneRun, CheckAssetsNamesEachBadFileOnItsOwnLineAndGoesOn) {
    const fs::path root = path("assets");
    fs::copy(fs::path(MORVANE_BINARY).parent_path() / "assets", root, fs::copy_options::recursive);
    const uint32_t sadData = uint32_t(fs::file_size(root / "CharSadSnd2.wav")) - 44;
    const BadAsset bad[] = {
        {"UI_Done.png", [](const fs::path& r) {
             fs::remove(r / "UI_Done.png");
             fs::create_symlink("UI_Done.png", r / "UI_Done.png");
         }, "a link that leads round in a loop, never to a file"},
        {"stray.png", [](const fs::path& r) { fs::create_symlink("stray.png", r / "stray.png"); },
         "a link that leads round in a loop, never to a file"},
        // Pictures libpng refuses: the check's own line names them, and libpng says nothing.
        {"UI_Next.png", [](const fs::path& r) {
             editPng(r / "UI_Next.png", [](const std::string& type, const std::string& data) {
                 return pngChunk(type, type == "PLTE" ? data.substr(0, 767) : data);
             });
         }, "unreadable image: UI_Next.png (a palette of 767 bytes, not 1 to 256 colours of 3 bytes)"},
        {"UI_Level.png", [](const fs::path& r) {
             editPng(r / "UI_Level.png", [](const std::string& type, const std::string& data) {
                 return type == "IHDR" ? pngChunk(type, data) + pngChunk(type, data) : pngChunk(type, data);
             });
         }, "unreadable image: UI_Level.png (a second image header)"},
        // Pictures of another size than their manifest lines declare, whole and readable.
        {"CMN_Table.png", [](const fs::path& r) { greyPng(r / "CMN_Table.png", 1, 1); },
         "a picture of 1 x 1, where its manifest line declares 768 x 300"},
        {"UI_MoreGames.png", [](const fs::path& r) { greyPng(r / "UI_MoreGames.png", 4096, 4096); },
         "a picture of 4096 x 4096, where its manifest line declares 100 x 100"},
        // Sounds that would play silent, or cut short.
        {"MVR_010421BGMUSIC.wav", [](const fs::path& r) { fs::resize_file(r / "MVR_010421BGMUSIC.wav", 44); },
         "unreadable sound: cut after its header: no sound data"},
        {"CharSadSnd2.wav", [&](const fs::path& r) { claimSoundData(r / "CharSadSnd2.wav", sadData + 1000); },
         "unreadable sound: its sound data claims " + std::to_string(sadData + 1000) + " bytes, the file holds " +
             std::to_string(sadData)},
        {"CharSadSnd3.wav", [](const fs::path& r) { claimSoundData(r / "CharSadSnd3.wav", 0); },
         "unreadable sound: its sound data is empty"},
    };
    for (const BadAsset& b : bad) b.make(root);
    EXPECT_EQ(run("--check-assets --assets " + q(root)), 1) << err;
    EXPECT_EQ(err, "");
    for (const BadAsset& b : bad) {
        const std::string line = std::string("corrupt: ") + b.file + ": " + b.reason + "\n";
        const size_t at = out.find(line);
        EXPECT_NE(at, std::string::npos) << b.file << "\n" << out;
        // On one line, and only there.
        EXPECT_EQ(out.find(std::string(b.file) + ":", at + line.size()), std::string::npos) << b.file << "\n" << out;
        EXPECT_EQ(out.find(std::string("missing: ") + b.file + "\n"), std::string::npos) << b.file << "\n" << out;
    }
    const std::string total = "0 missing, " + std::to_string(std::size(bad)) + " corrupt, 0 unused";
    EXPECT_NE(out.find(total), std::string::npos) << out;
}

// A manifest file that is a folder, a fifo or a link to an endless device
// would leave its entries out of the check: it is named, and the check fails.
TEST_F(MorvaneRun, CheckAssetsNamesAManifestFileThatIsNotARegularFile) {
    const fs::path root = path("assets");
    fs::copy(fs::path(MORVANE_BINARY).parent_path() / "assets", root, fs::copy_options::recursive);
    const fs::path list = root / "manifest" / "level1.txt";
    // Each function puts another kind of thing at `list`, which it captures by reference. The
    // ASSERT_EQ for the fifo returns only from its own lambda, so the loop goes on to the run even
    // if mkfifo fails.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"folder", [&] { fs::create_directory(list); }},
        {"fifo", [&] { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); }},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", list); }},
    };
    for (const auto& [kind, make] : kinds) {
        // Clears the copied file on the first pass and the previous kind on the later ones.
        // remove_all does not follow a link, so /dev/zero itself is left alone.
        fs::remove_all(list);
        make();
        // The type has to be checked before the file is opened: opening a fifo to read waits for a
        // writer, and here none ever comes, so the run would hang instead of failing.
        EXPECT_EQ(run("--check-assets --assets " + q(root)), 1) << kind << "\n" << out << err;
        EXPECT_NE(err.find("level1.txt"), std::string::npos) << kind << "\n" << err;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << kind << "\n" << err;
    }
}

TEST_F(MorvaneRun, APictureThatCannotBeWrittenFailsTheRunWithTheReason) {
    // A picture's name that leads to a full disk.
    const fs::path full = path("full.png");
    // /dev/full can be opened but refuses each write with "No space left on device". The link
    // gives it a name ending in .png, as `shot` requires.
    fs::create_symlink("/dev/full", full);
    const fs::path script = file("shot.txt", "wait 0.5\nshot " + full.string() + "\nwait 0.5\n");
    EXPECT_EQ(run("--headless --script " + q(script)), 1);
    EXPECT_NE(err.find("line 2: cannot save the screenshot " + full.string() + ": No space left on device"),
              std::string::npos)
        << err;

    const fs::path shots = path("shots");
    fs::create_directories(shots);
    // Only the first picture leads to the full disk. The run must still write the second, so one
    // failure does not end the series, yet it has to show in the exit status.
    fs::create_symlink("/dev/full", shots / "shot-0001.png");
    EXPECT_EQ(run("--headless --seconds 2 --shots " + q(shots)), 1);
    EXPECT_NE(err.find("cannot save screenshots into " + shots.string() + ": No space left on device"),
              std::string::npos)
        << err;
    EXPECT_TRUE(fs::exists(shots / "shot-0002.png"));

    // An unsupported ending is found while the script is read, so the status is 2, not the 1 of a
    // picture that fails during the run.
    const fs::path bmp = file("bmp.txt", "shot x.bmp\n");
    EXPECT_EQ(run("--headless --script " + q(bmp)), 2);
    EXPECT_NE(err.find(bmp.string() + ":1: expected a FILE ending in .png, .jpg or .jpeg"), std::string::npos) << err;
}

// ---------------------------------------------------------------- the monkey

namespace {

// A record's commands, without its comment lines (which name the file itself).
std::string commandsOf(const std::string& record) {
    std::istringstream lines(record);
    std::string out;
    // Only lines that start with `#` are dropped. Blank lines stay, and each kept line gets a
    // newline even if the last one had none, so two records compare line by line.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("#")) out += line + "\n";
    return out;
}

// Takes the list by value, so the caller's events stay whole. A replay runs a script and not the
// monkey, so the "monkey" event of the original run has no counterpart and must go before the two
// traces are compared.
std::vector<json> withoutMonkeyLine(std::vector<json> events) {
    std::erase_if(events, [](const json& e) { return e["ev"] == "monkey"; });
    return events;
}

}  // namespace

TEST_F(MorvaneRun, TheMonkeysRecordReplaysTheRunExactlyAndASeedPlaysTheSameEveryTime) {
    const std::string args =
        "--headless --monkey 1500 --level 1 --character girl --size 1080x1920 --platform android --seed 7";
    // Plays the same seed twice and a different seed once, then replays the first record. Equal
    // commands show that the seed settles the input, and equal traces show that the record holds
    // all the input that mattered.
    ASSERT_EQ(run(args + " --record " + q(path("a.txt")) + " --trace " + q(path("a.jsonl"))), 0) << err;
    EXPECT_NE(out.find("monkey: 1500 random events"), std::string::npos) << out;
    ASSERT_EQ(run(args + " --record " + q(path("b.txt"))), 0) << err;
    const std::string commands = commandsOf(slurp(path("a.txt")));
    // Guards the comparison below, which two missing or nearly empty records would also pass.
    EXPECT_GT(commands.size(), 10000u);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of more than 10000
    // characters each.
    EXPECT_TRUE(commands == commandsOf(slurp(path("b.txt"))));
    // `args` already holds `--seed 7`, so the later `--seed 8` has to win for the commands to
    // differ.
    ASSERT_EQ(run(args + " --seed 8 --record " + q(path("c.txt"))), 0) << err;
    EXPECT_FALSE(commands == commandsOf(slurp(path("c.txt"))));

    // The record's second line is the command that replays it.
    const std::string record = slurp(path("a.txt"));
    // 12 is the length of the text searched for: `#`, three spaces, `morvane` and one space.
    // `from` is thus the first character of the arguments, and `to` the end of that line.
    const size_t from = record.find("#   morvane ") + 12, to = record.find('\n', from);
    const std::string replay = record.substr(from, to - from);
    EXPECT_EQ(replay, "--headless --size 1080x1920 --platform android --seed 7 --level 1 --character girl --script " +
                          path("a.txt").string());
    // The replay line is passed on as it stands, with the record's path unquoted, so the temporary
    // folder's path must not need quoting.
    ASSERT_EQ(run(replay + " --trace " + q(path("replayed.jsonl"))), 0) << err;
    const auto played = withoutMonkeyLine(readTrace(path("a.jsonl")));
    // An empty trace would equal another empty one; this makes sure there is something to compare.
    // The equality below covers each event with its time, not just the order.
    EXPECT_GT(played.size(), 100u);
    EXPECT_EQ(readTrace(path("replayed.jsonl")), played);
}

// `extra` is joined directly to the level number, so it has to begin with a space: `--level 1` and
// ` --interleave`.
struct MonkeyThenAutoplay {
    int level;
    const char* extra;
};

// A script that ends with fingers pressed (one on the ice pack's icon): the
// autoplay lets them go where they are, in the record too, and then plays.
TEST_F(MorvaneRun, FingersTheScriptLeavesDownAreLiftedBeforeTheAutoplayPlays) {
    const fs::path script = file("held.txt", "wait 1.6\ndown 190 150\ndown 500 500 2\nmove 510 505 2\n");
    const fs::path record = path("held-record.txt");
    ASSERT_EQ(run("--headless --level 1 --autoplay --script " + q(script) + " --record " + q(record)), 0) << err;
    EXPECT_NE(out.find("autoplay: level 1 finished"), std::string::npos) << out;
    const std::string recorded = slurp(record);
    // The second finger went down at 500 500 and moved to 510 505, so it is lifted at 510 505.
    // Lifting it where it was first pressed would add a movement the script never made. The `up`
    // lines follow the script's last `move` directly.
    EXPECT_NE(recorded.find("move 510 505 2\nup 190 150\nup 510 505 2\n"), std::string::npos) << recorded;
    // The replay of the record with the autoplay is the same run.
    ASSERT_EQ(run("--headless --level 1 --autoplay --script " + q(record)), 0) << err;
}

TEST_F(MorvaneRun, AfterTheMonkeyOrBesideItTheAutoplayFinishesTheLevel) {
    registerScenes();
    const MonkeyThenAutoplay runs[] = {{1, ""}, {1, " --interleave"}, {2, " --character girl"}, {2, " --interleave"}};
    for (const auto& r : runs) {
        if (!hasLevel(r.level)) continue;
        const std::string args = "--headless --monkey 2000 --seed 4 --autoplay --level " + std::to_string(r.level) + r.extra;
        ASSERT_EQ(run(args + " --trace " + q(path("t.jsonl"))), 0) << args << "\n" << err;
        int complete = 0, stripDrags = -1;
        for (const auto& e : readTrace(path("t.jsonl"))) {
            complete += e["ev"] == "complete" && e["level"] == r.level;
            if (e["ev"] == "monkey") stripDrags = e.value("stripDrags", -1);
        }
        EXPECT_EQ(complete, 1) << args;
        // Beside the autoplay the monkey drags the design strip before the design is chosen.
        EXPECT_EQ(stripDrags, std::string(r.extra).find("interleave") != std::string::npos ? 1 : -1) << args;
    }
}

// ---------------------------------------------------------------- stopping and the background

struct StoppedRun {
    const char* what;
    std::string script;  // played first, if not empty
    std::string args;
    uintmax_t traced;  // the bytes of trace written before the signal
    int signal;
    const char* name;
};

// A run that would go on for hours ends on SIGTERM or SIGINT: the trace and
// the record up to that moment are written, and the exit status says so.
TEST_F(MorvaneRun, SigtermAndSigintEndAnyRunWritingItsTraceAndRecordSoFar) {
    std::string longWait;
    for (int i = 0; i < 1000; ++i) longWait += "wait 1000000\n";
    const StoppedRun runs[] = {
        {"a script of long waits", longWait, "--headless", 1, SIGTERM, "SIGTERM"},
        {"a script of long waits", longWait, "--headless", 1, SIGINT, "SIGINT"},
        {"random play", "", "--headless --monkey 100000000 --level 2", 20000, SIGTERM, "SIGTERM"},
        {"random play beside the autoplay", "", "--headless --monkey 100000000 --autoplay --interleave", 20000,
         SIGINT, "SIGINT"},
    };
    for (const StoppedRun& r : runs) {
        const fs::path record = path("record.txt"), trace = path("trace.jsonl");
        fs::remove(record);
        fs::remove(trace);
        std::string args = r.args + " --record " + q(record) + " --trace " + q(trace);
        if (!r.script.empty()) args += " --script " + q(file("script.txt", r.script));
        // The trace is opened once the signals are caught.
        EXPECT_EQ(runAndSignal(args, trace, r.traced, r.signal), 128 + r.signal) << r.what << "\n" << err;
        EXPECT_NE(err.find(std::string("morvane: stopped by ") + r.name), std::string::npos) << r.what << ": " << err;
        const auto events = readTrace(trace);
        ASSERT_FALSE(events.empty()) << r.what;
        EXPECT_EQ(events.back()["ev"], "stopped") << r.what;
        EXPECT_EQ(events.back()["signal"], r.name) << r.what;
        // The record reaches the moment the run stopped: its waits add up to the trace's last time.
        const std::string recorded = slurp(record);
        EXPECT_NE(recorded.find("# The input of a headless run"), std::string::npos) << r.what;
        double waited = 0;
        std::istringstream lines(recorded);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("wait ")) waited += std::stod(line.substr(5));
        if (r.script.empty()) {
            EXPECT_GT(commandsOf(recorded).size(), 100u) << r.what;
        } else {
            EXPECT_NEAR(waited, events.back()["t"].get<double>(), 0.05) << r.what;
        }
    }
}

TEST_F(MorvaneRun, AWindowEndsOnSigtermWritingItsTrace) {
    const fs::path trace = path("trace.jsonl");
    // A window without a display. The drivers SDL loads for it keep bytes of their own, unloaded by the
    // end (the window tests pass over them too): the sanitizer build does not count them here.
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                                  "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
    // The trace is opened once the signals are caught.
    EXPECT_EQ(runAndSignal("--level 1 --trace " + q(trace), trace, 1, SIGTERM, offscreen), 128 + SIGTERM) << err;
    EXPECT_NE(err.find("morvane: stopped by SIGTERM"), std::string::npos) << err;
    const auto events = readTrace(trace);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["ev"], "stopped");
}

// A script that leaves the game in the background: the autoplay brings it
// back first, as a command of the record, and then lets go of what is pressed and plays.
TEST_F(MorvaneRun, TheAutoplayBringsBackAGameTheScriptLeftInTheBackground) {
    const std::pair<const char*, const char*> runs[] = {
        {"background\n", "background\nforeground\n"},
        {"wait 1.6\ndown 190 150\nbackground\nwait 3\n", "wait 1.6\ndown 190 150\nbackground\nwait 3\nforeground\nup 190 150\n"},
    };
    for (const auto& [script, recordStart] : runs) {
        const fs::path away = file("away.txt", script), record = path("away-record.txt");
        ASSERT_EQ(run("--headless --level 1 --autoplay --script " + q(away) + " --record " + q(record)), 0)
            << script << err;
        EXPECT_NE(out.find("autoplay: level 1 finished"), std::string::npos) << script << out;
        const std::string commands = commandsOf(slurp(record));
        EXPECT_TRUE(commands.starts_with(recordStart)) << commands.substr(0, 200);
    }
}
