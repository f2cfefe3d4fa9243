// The audio front: ids, the calls the headless backend writes down, and how
// sound names find their files.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/waiting_audio.h"
#include "test_support.h"

namespace {

using namespace engine;

class Sound : public enginetest::EngineTest {
protected:
    // The backend that the headless runtime owns. Tests play through the static Audio calls and
    // read here what arrived.
    RecordingAudio& backend() { return runtime.audio(); }
};

TEST_F(Sound, IdsAreNeverZeroAndNeverReused) {
    std::set<int> ids;
    for (int i = 0; i < 50; ++i) {
        const int id = Audio::play("click.mp3");
        EXPECT_GE(id, 1);
        // Inserting into a set reports false for a value it already holds, which is how a repeated
        // id is caught.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " came twice";
    }
}

// Uses no fixture, because it needs two runtimes one after the other. The inner block destroys the
// first before the second is made, so the id count has to outlive a runtime; otherwise an old id
// could stop a new sound.
TEST(SoundAcrossRuntimes, IdsKeepGrowingAfterAReset) {
    int first = 0;
    {
        HeadlessRuntime runtime;
        first = Audio::play("a.mp3");
    }
    HeadlessRuntime runtime;
    EXPECT_GT(Audio::play("a.mp3"), first);
}

TEST_F(Sound, BackendRecordsEveryCallWithItsDetails) {
    const int music = Audio::play("theme.mp3", true, 0.4f);
    const int click = Audio::play("click.mp3", false, 1.0f);
    Audio::pauseAll();
    Audio::resumeAll();
    Audio::stop(click);
    Audio::stopAll();
    const auto& calls = backend().calls();
    // Asserted, since the lines below index up to calls[5] and would read past the end of a
    // shorter list.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "play");
    EXPECT_EQ(calls[0].id, music);
    EXPECT_EQ(calls[0].file, "theme.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.4f);
    EXPECT_EQ(calls[1].id, click);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[2].op, "pauseAll");
    EXPECT_EQ(calls[3].op, "resumeAll");
    EXPECT_EQ(calls[4].op, "stop");
    EXPECT_EQ(calls[4].id, click);
    EXPECT_EQ(calls[5].op, "stopAll");
    EXPECT_EQ(backend().count("play"), 2);
    // With a file name the count covers that file only: two plays in all, one of them the theme.
    EXPECT_EQ(backend().count("play", "theme.mp3"), 1);
}

// A long run keeps its latest calls and the counts of all of them, not every call.
TEST_F(Sound, ALongRunKeepsTheLatestCallsAndCountsThemAll) {
    const size_t kept = RecordingAudio::kKeptCalls;
    // Each round records a play and a stop, so 6 * kept calls go in, far more than are kept. Odd
    // rounds play tick.mp3 and even ones tock.mp3.
    for (size_t i = 0; i < 3 * kept; ++i) Audio::stop(Audio::play(i % 2 ? "tick.mp3" : "tock.mp3"));
    const int last = Audio::play("bell.mp3");
    EXPECT_EQ(backend().calls().size(), kept);
    EXPECT_EQ(backend().calls().back().id, last);
    EXPECT_EQ(backend().calls().back().file, "bell.mp3");
    EXPECT_EQ(backend().count("play"), int(3 * kept + 1));
    // Rounds count from 0, so the odd ones are half, rounded down: 15 rounds would have 7 of them,
    // 1 to 13.
    EXPECT_EQ(backend().count("play", "tick.mp3"), int(3 * kept / 2));
    EXPECT_EQ(backend().count("stop"), int(3 * kept));
    // Clearing resets the running counts as well as the kept calls, though the two are held to
    // different lengths.
    backend().clear();
    EXPECT_EQ(backend().count("play"), 0);
    EXPECT_TRUE(backend().calls().empty());
}

TEST_F(Sound, StopOfAnUnknownOrFinishedIdChangesNothing) {
    Audio::play("theme.mp3", true);
    const int click = Audio::play("click.mp3");
    Audio::stop(click);   // a one-shot, already over
    Audio::stop(click);
    Audio::stop(999999);  // never handed out
    Audio::stop(0);
    Audio::stop(-3);
    EXPECT_TRUE(backend().isPlaying("theme.mp3"));
    // Only the looping theme is left: none of the stops above reached it, and the one-shot does
    // not count as playing.
    EXPECT_EQ(backend().playing().size(), 1u);
}

TEST_F(Sound, StopPauseAndResumeAllIncludeTheMusic) {
    Audio::play("theme.mp3", true);
    Audio::play("rain.mp3", true);
    Audio::pauseAll();
    // A paused sound does not count as playing, though it is not lost: resuming brings it back
    // without a new play.
    EXPECT_FALSE(backend().isPlaying("theme.mp3"));
    EXPECT_FALSE(backend().isPlaying("rain.mp3"));
    Audio::resumeAll();
    EXPECT_TRUE(backend().isPlaying("theme.mp3"));
    Audio::stopAll();
    EXPECT_TRUE(backend().playing().empty());
}

TEST_F(Sound, StopEndsOnlyItsOwnSound) {
    const int theme = Audio::play("theme.mp3", true);
    Audio::play("rain.mp3", true);
    Audio::stop(theme);
    EXPECT_FALSE(backend().isPlaying("theme.mp3"));
    EXPECT_TRUE(backend().isPlaying("rain.mp3"));
}

TEST_F(Sound, EmptyNamePlaysNothing) {
    EXPECT_EQ(Audio::play(""), 0);
    EXPECT_EQ(Audio::play("", true, 1.0f), 0);
    // Zero stands for no sound, and an empty name is dropped before the backend hears of it,
    // looping or not.
    EXPECT_TRUE(backend().calls().empty());
}

TEST_F(Sound, MissingSoundStillGetsAnIdAndIsSilent) {
    // An empty temporary root, so the name cannot be found by chance among real assets.
    enginetest::AssetRoot assets;
    testing::internal::CaptureStderr();
    const int id = Audio::play("sound_that_is_nowhere.mp3");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GE(id, 1);
    EXPECT_NE(err.find("sound_that_is_nowhere.mp3"), std::string::npos);
    // The play is still passed on, so callers can keep and stop the id without a special case for
    // a missing file.
    EXPECT_EQ(backend().count("play", "sound_that_is_nowhere.mp3"), 1);
}

TEST(SoundFiles, NameResolvesToAnyEndingWithTheSameStem) {
    enginetest::AssetRoot assets;
    assets.addFile("bell.ogg", "x");
    assets.addFile("drum.wav", "x");
    assets.addFile("harp.mp3", "x");
    // The ending asked for is only a hint: bell.mp3 finds bell.ogg because the stem is the same. A
    // name without an ending works too, as with drum below.
    EXPECT_EQ(Assets::soundPath("bell.mp3"), assets.dir() + "/bell.ogg");
    EXPECT_EQ(Assets::soundPath("drum.mp3"), assets.dir() + "/drum.wav");
    EXPECT_EQ(Assets::soundPath("drum"), assets.dir() + "/drum.wav");
    EXPECT_EQ(Assets::soundPath("harp.ogg"), assets.dir() + "/harp.mp3");
    EXPECT_EQ(Assets::soundPath("harp.mp3"), assets.dir() + "/harp.mp3");
    EXPECT_EQ(Assets::soundPath(""), "");
}

TEST(SoundFiles, MissingSoundIsLoggedOnceByName) {
    enginetest::AssetRoot assets;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Assets::soundPath("no_such_chime.mp3"), "");
    EXPECT_EQ(Assets::soundPath("no_such_chime.mp3"), "");
    const std::string err = testing::internal::GetCapturedStderr();
    // Two lookups, one line: the second failure for the same name stays quiet.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("no_such_chime.mp3"), std::string::npos);
}

// The page's music comes in a pack after the game starts: the game asks for
// it as everywhere, and it starts once its file lands, if still wanted.
class WaitingMusic : public Sound {
protected:
    // The function given to the waiting backend says whether a file is still on its way. It reads
    // the set at each call, so a test can add names later.
    WaitingMusic() : waiting(runtime.audio(), [this](const std::string& name) { return coming.count(name) > 0; }) {
        Audio::setBackend(&waiting);
    }
    // Puts the runtime's own backend back before the members are destroyed; otherwise Audio would
    // go on pointing at a waiting backend that is gone.
    ~WaitingMusic() override { Audio::setBackend(&runtime.audio()); }
    // The file comes in, and the page's next frame looks for it.
    void lands(const std::string& file) {
        assets.addFile(file, "x");
        waiting.land();
    }

    enginetest::AssetRoot assets;
    std::set<std::string> coming = {"theme.mp3", "rain.mp3"};
    // Declared last so that it is destroyed first, while the set its function reads still exists.
    WaitingAudio waiting;
};

TEST_F(WaitingMusic, MusicAskedForBeforeItsFileIsInPlaysWhenItLands) {
    testing::internal::CaptureStderr();
    const int music = Audio::play("theme.mp3", true, 0.5f);
    Audio::play("click.mp3");
    // A look while the file is still absent must neither start the music nor give up on it.
    waiting.land();
    EXPECT_EQ(backend().count("play", "theme.mp3"), 0);
    EXPECT_EQ(backend().count("play", "click.mp3"), 1) << "a sound not on its way plays at once, silent";
    // Gives the id of the music being waited for, or 0 when there is none, as checked further
    // down.
    EXPECT_EQ(waiting.waiting(), music);
    // Asked for as .mp3 but landing as .ogg: the match by stem applies to waiting music too.
    lands("theme.ogg");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("missing sound: theme"), std::string::npos) << "a file on its way is not missing";
    ASSERT_EQ(backend().calls().back().op, "play");
    // The late start uses the id handed out when the music was asked for, so an id the game has
    // kept still fits, along with the loop flag and volume.
    EXPECT_EQ(backend().calls().back().id, music);
    EXPECT_TRUE(backend().calls().back().loop);
    EXPECT_FLOAT_EQ(backend().calls().back().volume, 0.5f);
    EXPECT_TRUE(backend().isPlaying("theme.mp3"));
    EXPECT_EQ(waiting.waiting(), 0);
    waiting.land();
    EXPECT_EQ(backend().count("play", "theme.mp3"), 1) << "it starts once";
}

TEST_F(WaitingMusic, MusicStoppedBeforeItLandsNeverPlays) {
    const int music = Audio::play("theme.mp3", true);
    Audio::stop(music);
    lands("theme.ogg");
    Audio::play("rain.mp3", true);
    Audio::stopAll();
    lands("rain.ogg");
    // Neither music reached the backend, but the stop and the stopAll did: they are passed on even
    // when all they end is a wait.
    EXPECT_EQ(backend().count("play"), 0);
    EXPECT_EQ(backend().count("stop"), 1);
    EXPECT_EQ(backend().count("stopAll"), 1);
}

TEST_F(WaitingMusic, ALaterMusicTakesThePlaceOfTheOneWaitedFor) {
    Audio::play("theme.mp3", true);
    const int rain = Audio::play("rain.mp3", true);
    lands("theme.ogg");
    // There is one place for waiting music, and rain.mp3 has taken it, so the theme's file landing
    // starts nothing.
    EXPECT_EQ(backend().count("play"), 0);
    lands("rain.ogg");
    EXPECT_EQ(backend().count("play", "theme.mp3"), 0);
    EXPECT_EQ(backend().calls().back().id, rain);

    // A loop whose file is in takes its place too.
    Audio::stopAll();
    coming.insert("song.mp3");
    Audio::play("song.mp3", true);
    // The file for rain.mp3 landed above, so this loop does not have to wait, and it ends the wait
    // for song.mp3. When song.ogg lands, no second music starts over it.
    Audio::play("rain.mp3", true);
    lands("song.ogg");
    EXPECT_EQ(backend().count("play", "song.mp3"), 0);
}

TEST_F(WaitingMusic, MusicThatLandsWhilePausedStartsOnResume) {
    const int music = Audio::play("theme.mp3", true);
    Audio::pauseAll();
    lands("theme.ogg");
    // Landing does not break a pause: the music keeps waiting although its file is in.
    EXPECT_EQ(backend().count("play"), 0);
    Audio::resumeAll();
    // One more look after resuming, so the test holds whether the music starts on the resume
    // itself or on the next look.
    waiting.land();
    EXPECT_EQ(backend().calls().back().id, music);
    EXPECT_TRUE(backend().isPlaying("theme.mp3"));
}

TEST_F(WaitingMusic, MusicWhoseFileIsInOrNotComingPlaysAtOnce) {
    // The theme is still listed as coming, but its file is already there, and that decides: it
    // plays without waiting.
    assets.addFile("theme.ogg", "x");
    Audio::play("theme.mp3", true);
    EXPECT_TRUE(backend().isPlaying("theme.mp3"));
    testing::internal::CaptureStderr();
    Audio::play("gone.mp3", true);
    // A name neither present nor on its way is reported at once, unlike the awaited theme in the
    // first of these tests, and its play goes straight to the backend.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing sound: gone.mp3"), std::string::npos);
    EXPECT_EQ(backend().count("play", "gone.mp3"), 1);
    EXPECT_EQ(waiting.waiting(), 0);
}

}  // namespace
