// The mixer backend on SDL's dummy audio driver (no sound card needed), and
// without any device at all.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/headless/recording_audio.h"
#include "engine/audio/sdl/mixer_audio.h"
#include "engine/log.h"

using engine::MixerAudio;

namespace {

// A silent mono 16-bit WAV of `seconds`, named after the running test
// (ctest runs the tests side by side).
std::string writeWav(const std::string& name, double seconds) {
    const std::string path = std::string(MORVANE_RENDER_OUTPUT) + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name;
    // Two bytes a sample: 20 s gives 441000 samples and 882000 bytes of data.
    const uint32_t rate = 22050, samples = uint32_t(seconds * rate), data = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // The numbers go out in the host's byte order, which matches WAV's on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes 36 remain, plus the
    // data.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second, 2
    // bytes per frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    const std::string silence(data, '\0');
    out.write(silence.data(), std::streamsize(silence.size()));
    return path;
}

// Sets SDL's audio driver variable for as long as the object lives, then puts the former value
// back. It must exist before the mixer is made.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An empty old_ stands for a variable that was not set, so it is removed rather than set
        // to nothing.
        if (old_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

// Gives each test an open mixer on the dummy driver and a sound of 20 s, long enough not to end by
// itself while the test checks what is playing.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        audio_ = std::make_unique<MixerAudio>();
        ASSERT_TRUE(audio_->available());
        long_ = writeWav("long.wav", 20);
    }
    // Declared before audio_, so the driver is chosen before SetUp opens the mixer, and the
    // variable is restored only after the mixer is destroyed.
    AudioDriver driver_{"dummy"};
    std::unique_ptr<MixerAudio> audio_;
    std::string long_;
};

TEST_F(Mixer, MusicSurvivesABurstLargerThanTheMixer) {
    audio_->play(1, "music.mp3", long_, true, 1.0f);
    // Three times as many effects as there are effect channels, with ids starting at 2 because the
    // music holds 1.
    for (int id = 2; id < 2 + 3 * MixerAudio::kEffectChannels; ++id) audio_->play(id, "cheer.mp3", long_, false, 1.0f);
    EXPECT_TRUE(audio_->isPlaying(1));
    // The looping music sits on a channel below kLoopChannels, out of the effects' reach.
    EXPECT_LT(audio_->channelOf(1), MixerAudio::kLoopChannels);
    // Every effect channel is busy; the extra effects were dropped, not the music.
    int effects = 0;
    for (int id = 2; id < 2 + 3 * MixerAudio::kEffectChannels; ++id) effects += audio_->isPlaying(id);
    EXPECT_EQ(effects, MixerAudio::kEffectChannels);
}

TEST_F(Mixer, StopEndsOnlyItsOwnSoundEvenOnAReusedChannel) {
    audio_->play(5, "a.mp3", long_, false, 1.0f);
    const int channel = audio_->channelOf(5);
    ASSERT_GE(channel, 0);
    audio_->stop(5);
    EXPECT_FALSE(audio_->isPlaying(5));
    audio_->play(6, "b.mp3", long_, false, 1.0f);
    // The new sound must land on the freed channel, or the second stop(5) would prove nothing: a
    // stop that went by a remembered channel would now end sound 6.
    EXPECT_EQ(audio_->channelOf(6), channel);
    audio_->stop(5);
    EXPECT_TRUE(audio_->isPlaying(6));
    // Ids that were never played must be ignored, too.
    audio_->stop(0);
    audio_->stop(999);
    EXPECT_TRUE(audio_->isPlaying(6));
}

TEST_F(Mixer, StopAllPauseAllAndResumeAllIncludeTheMusic) {
    audio_->play(1, "music.mp3", long_, true, 0.5f);
    audio_->play(2, "tool.mp3", long_, false, 1.0f);
    audio_->pauseAll();
    EXPECT_EQ(Mix_Paused(audio_->channelOf(1)), 1);
    EXPECT_EQ(Mix_Paused(audio_->channelOf(2)), 1);
    audio_->resumeAll();
    EXPECT_EQ(Mix_Paused(audio_->channelOf(1)), 0);
    // A volume of -1 only asks for the current one; 0.5 was played, so half the maximum must still
    // be set after the pause.
    EXPECT_EQ(Mix_Volume(audio_->channelOf(1), -1), MIX_MAX_VOLUME / 2);
    audio_->stopAll();
    EXPECT_FALSE(audio_->isPlaying(1));
    EXPECT_FALSE(audio_->isPlaying(2));
}

// The background music streams: it is the mixer's music, not a channel's
// chunk, and follows the same stops, pauses and volume; a second music takes
// the first one's place, and the first one's id no longer stops it.
TEST_F(Mixer, StreamedMusicFollowsStopsPausesAndItsVolume) {
    audio_->stream("music.mp3");
    audio_->play(1, "music.mp3", long_, true, 0.5f);
    audio_->play(2, "hum.mp3", long_, true, 1.0f);
    EXPECT_TRUE(audio_->isPlaying(1));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(audio_->channelOf(1), -1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_LT(audio_->channelOf(2), MixerAudio::kLoopChannels);  // other loops keep their channels
    audio_->pauseAll();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio_->resumeAll();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio_->play(3, "music.mp3", long_, true, 1.0f);
    EXPECT_FALSE(audio_->isPlaying(1));
    audio_->stop(1);
    EXPECT_TRUE(audio_->isPlaying(3));
    audio_->stop(3);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(audio_->isPlaying(2));
    audio_->play(4, "music.mp3", long_, true, 1.0f);
    audio_->stopAll();
    EXPECT_FALSE(audio_->isPlaying(4));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // A music file that cannot be read stays silent, like any other sound.
    audio_->stream("gone.mp3");
    audio_->play(5, "gone.mp3", long_ + ".gone", true, 1.0f);
    EXPECT_FALSE(audio_->isPlaying(5));
}

// A prepared sound is read once, ahead: its first play reads nothing more
// (the file may even be gone by then).
TEST_F(Mixer, APreparedSoundPlaysWithoutReadingItsFileAgain) {
    const std::string path = writeWav("prepared.wav", 0.5);
    audio_->prepare("prepared.mp3", path);
    std::filesystem::remove(path);
    audio_->play(1, "prepared.mp3", path, false, 1.0f);
    EXPECT_TRUE(audio_->isPlaying(1));
    // Unprepared, the same gone file is silent.
    const std::string other = writeWav("unprepared.wav", 0.5);
    std::filesystem::remove(other);
    std::vector<std::string> named;
    engine::setLogSink([&](std::string_view line) { named.emplace_back(line); });
    audio_->play(2, "unprepared.mp3", other, false, 1.0f);
    engine::setLogSink(nullptr);
    EXPECT_FALSE(audio_->isPlaying(2));
    EXPECT_EQ(named.size(), 1u);
}

TEST_F(Mixer, MissingAndUnreadableFilesStaySilent) {
    audio_->play(1, "gone.mp3", "", false, 1.0f);
    EXPECT_FALSE(audio_->isPlaying(1));
    const std::string junk = std::string(MORVANE_RENDER_OUTPUT) + "/junk.wav";  // only this test writes it
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // play() opens the file.
    std::ofstream(junk) << "not a sound";
    audio_->play(2, "junk.mp3", junk, true, 1.0f);
    EXPECT_FALSE(audio_->isPlaying(2));
}

// Broken sound files, each in a folder of its own for the window's mixer and
// for the headless backend: both name the same files, once each.
TEST_F(Mixer, ABrokenSoundIsNamedOnceByTheWindowAndHeadlessAlike) {
    const std::string good = writeWav("good.wav", 0.2);
    std::ifstream in(good, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RecordingAudio headless;
    const std::pair<const char*, engine::AudioBackend*> backends[] = {{"window", audio_.get()}, {"headless", &headless}};
    for (const auto& [way, backend] : backends) {
        const std::filesystem::path dir = std::string(MORVANE_RENDER_OUTPUT) + "/" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + way;
        std::filesystem::create_directories(dir);
        // The whole header is 44 bytes, so the first 40 end right after the "data" tag, before its
        // length. Chime.mp3 must be reported even though Chime.wav beside it is good.
        const std::pair<const char*, std::string> files[] = {
            {"Chime.mp3", ""},  // an empty file beside a good one of the same stem
            {"Chime.wav", whole},
            {"Drum.wav", ""},
            {"Tap Button.wav", whole.substr(0, 40)},  // cut short inside its header
            {"Bell.wav", whole},
        };
        for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
        std::vector<std::string> named;
        engine::setLogSink([&](std::string_view line) { named.emplace_back(line); });
        int id = 0;
        // The second round plays the same files under new ids and must add no lines.
        for (int round = 0; round < 2; ++round)
            for (const char* name : {"Chime.mp3", "Drum.wav", "Tap Button.wav", "Bell.wav"})
                backend->play(++id, name, (dir / name).string(), false, 1.0f);
        // The sink refers to the local `named`, so it is taken off before that goes out of scope.
        engine::setLogSink(nullptr);
        std::vector<std::string> expected;
        for (const char* name : {"Chime.mp3", "Drum.wav", "Tap Button.wav"})
            expected.push_back("unreadable sound: " + (dir / name).string());
        EXPECT_EQ(named, expected) << way;
    }
}

// With a driver name SDL does not know, the mixer cannot open; play() must then start nothing and
// the calls for all sounds must simply return.
TEST(MixerWithoutDevice, RunsSilent) {
    AudioDriver none("no-such-driver");
    MixerAudio audio;
    EXPECT_FALSE(audio.available());
    audio.play(1, "music.mp3", writeWav("short.wav", 0.1), true, 1.0f);
    EXPECT_FALSE(audio.isPlaying(1));
    audio.pauseAll();
    audio.resumeAll();
    audio.stopAll();
}

}  // namespace
