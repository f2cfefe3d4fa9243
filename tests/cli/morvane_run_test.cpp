// Whole runs of the built executable, as a newcomer or CI would start it.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class MorvaneRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / (std::string("morvane_run_") + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }
    fs::path path(const std::string& name) const { return dir_ / name; }

    // The exit status of `morvane args…`; what it wrote to stderr goes to `err`.
    int run(const std::string& args) {
        const fs::path errFile = dir_ / "stderr.txt";
        const std::string command =
            std::string("'") + MORVANE_BINARY + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        err = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<json> readTrace(const fs::path& p) {
        std::vector<json> events;
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(json::parse(line));
        return events;
    }

    std::string err;

private:
    fs::path dir_;
};

std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

TEST_F(MorvaneRun, AScriptedHeadlessRunStartsTheMusicTheBannerAndTheLoadingScreen) {
    const fs::path script = file("start.txt", "wait 1\n");
    const fs::path trace = path("trace.jsonl");
    ASSERT_EQ(run("--headless --script " + q(script) + " --trace " + q(trace)), 0) << err;

    const auto events = readTrace(trace);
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
    for (const auto& e : events) EXPECT_LE(e["t"].get<double>(), 1.0 + 1e-9) << e.dump();
}

TEST_F(MorvaneRun, AnUnknownOptionExitsWithStatusTwoAndTheUsage) {
    EXPECT_EQ(run("--headless --fast"), 2);
    EXPECT_NE(err.find("unknown option '--fast'"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: morvane"), std::string::npos) << err;
}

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
        if (e["ev"] == "sound" && e.value("file", "") == "Other button.mp3") ++presses;
        if (e["ev"] == "dump") ++dumps;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(dumps, 1);
}
