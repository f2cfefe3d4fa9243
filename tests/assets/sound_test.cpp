#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/assets/temp_folder.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sound_level.h"
#include "tools/assetgen/sound_synth.h"
#include "tools/assetgen/tune_score.h"

namespace morvane::assets {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

TEST(TuneScore, ReadsPartsChordsCarriedLengthsAndTransposes) {
  // The final 2 transposes by semitones, so c4 goes from 60 to 62, while the drums keep their
  // keys. e4 has no length and carries the half beat of c4, so the chord starts at beat 1. The
  // rest carries the kick's one beat, which puts the snare at 2 and the end at 3.5. At tempo 150
  // that is 3.5 * 60 / 150 = 1.4 s.
  Tune tune = parseTune(
      "tempo 150  # fast\n"
      "part trumpet volume=100\n"
      "  c4:1/2 e4 | g4+c5!:2\n"
      "part drums\n"
      "  kick:1 r snare:1.5\n",
      "t.tune", 2);
  EXPECT_DOUBLE_EQ(tune.tempo, 150);
  EXPECT_DOUBLE_EQ(tune.beats, 3.5);  // the longest part
  EXPECT_DOUBLE_EQ(tune.seconds(), 1.4);
  ASSERT_EQ(tune.parts.size(), 2u);
  EXPECT_EQ(tune.parts[0].program, 56);
  EXPECT_TRUE(tune.parts[1].drums);
  struct Expected {
    double beat, beats;
    int key, velocity;
  };
  // The notes of both parts are merged in order of their beat, with the trumpet ahead of the drums
  // at beat 0. The accent raises both notes of the chord from 90 to 118, and the part's volume
  // leaves the velocities alone.
  const Expected expected[] = {{0, 0.5, 62, 90}, {0, 1, 36, 90},  {0.5, 0.5, 66, 90},
                               {1, 2, 69, 118},  {1, 2, 74, 118}, {2, 1.5, 38, 90}};
  ASSERT_EQ(tune.notes.size(), std::size(expected));
  for (size_t i = 0; i < tune.notes.size(); ++i) {
    EXPECT_DOUBLE_EQ(tune.notes[i].beat, expected[i].beat) << i;
    EXPECT_DOUBLE_EQ(tune.notes[i].beats, expected[i].beats) << i;
    EXPECT_EQ(tune.notes[i].key, expected[i].key) << i;  // drums stay where they are
    EXPECT_EQ(tune.notes[i].velocity, expected[i].velocity) << i;
  }
}

TEST(TuneScore, RefusesFaultsNamingTheLine) {
  struct Case {
    const char* text;
    const char* message;
    int transpose = 0;
  };
  const Case cases[] = {
      {"tempo 120\nc4:1\n", "t.tune:2: notes before the first part"},
      {"part kazoo\n", "t.tune:1: unknown instrument 'kazoo'"},
      {"part piano\n  h4:1\n", "t.tune:2: bad pitch 'h4'"},
      {"part piano\n  c4:0\n", "t.tune:2: bad length '0'"},
      {"part piano\n  c4:1/0\n", "t.tune:2: bad length '1/0'"},
      {"part drums\n  kick:1 bell\n", "t.tune:2: unknown drum 'bell'"},
      {"part piano volume=200\n", "t.tune:1: volume goes from 0 to 127"},
      {"part piano\n  g#9:1\n", "t.tune:2: pitch 'g#9' is out of range"},
      {"tempo 0\n", "t.tune:1: bad tempo '0'"},
      // Faults of the whole score name no line (an empty score has none).
      {"# nothing\n", "t.tune: a tune needs at least one part"},
      {"", "t.tune: a tune needs at least one part"},
      {"length 2\npart piano\n  c4:3\n", "t.tune: the notes run past the tune's length"},
      // Readable however small: a tempo of 1e-300 made a tune of a 300-digit number of seconds.
      {"tempo 1e-300\n", "t.tune:1: bad tempo '1e-300' (1 to 1000 beats a minute)"},
      {"tempo 0.5\n", "t.tune:1: bad tempo '0.5'"},
      {"length 1001\n", "t.tune:1: bad length '1001' (above 0, at most 1000 beats)"},
      // Octaves that are no whole number, and transposes past the ends of an int.
      {"part piano\n  c1e10:1\n", "t.tune:2: bad octave '1e10' in 'c1e10'"},
      {"part piano\n  cnan\n", "t.tune:2: bad octave 'nan'"},
      {"part piano\n  cinf\n", "t.tune:2: bad octave 'inf'"},
      {"part piano\n  c4.5\n", "t.tune:2: bad octave '4.5'"},
      {"part piano\n  c2147483647\n", "t.tune:2: pitch 'c2147483647' is out of range"},
      {"part piano\n  c99999999999\n", "t.tune:2: bad octave '99999999999'"},
      {"part piano\n  c4\n", "t.tune:2: 'c4' moved out of range", 2147483647},
      {"part piano\n  c4\n", "t.tune:2: 'c4' moved out of range", -2147483647 - 1},
      // Numbers that are no finite number pass every range check.
      {"tempo nan\n", "t.tune:1: bad tempo 'nan'"},
      {"part piano\nlength inf\n", "t.tune:2: bad length 'inf'"},
      {"part piano volume=nan\n", "t.tune:1: bad volume 'nan'"},
      {"part piano volume=1e300\n", "t.tune:1: volume goes from 0 to 127"},
      {"part piano\n  c4:nan\n", "t.tune:2: bad length 'nan'"},
      {"part piano\n  c4:inf/inf\n", "t.tune:2: bad length 'inf'"},
  };
  for (auto [text, message, transpose] : cases) {
    try {
      parseTune(text, "t.tune", transpose);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

// A listing the generator cannot honour is refused with the line's place,
// rather than a line cut short or a loop that jumps.
TEST(SoundListing, RefusesWhatCannotBeMadeAsListed) {
  TempFolder tunes;
  writeFile(tunes / "four.tune", "tempo 120\npart piano\n  c4:4\n");
  const std::pair<const char*, const char*> cases[] = {
      {"sound A.mp3 voice 0.7 say=\"What a wonderful doctor you are!\"", "to say; list it at "},
      {"sound A.mp3 voice 1", "needs say="},
      {"sound A.mp3 tune 2.5 score=four loop=1", "repeats after 2.00 s, the listing says 2.50 s"},
      {"sound A.mp3 tune 1.5 score=four", "lasts 2.00 s, longer than 1.50 s"},
      {"sound A.mp3 tune 3 score=five", "no score"},
  };
  for (auto [line, message] : cases) {
    Manifest manifest = parseManifest(line, "x.txt");
    try {
      synthesize(manifest.sounds.at(0), tunes.path());
      ADD_FAILURE() << "made: " << line;
    } catch (const std::runtime_error& error) {
      std::string what = error.what();
      EXPECT_EQ(what.rfind("x.txt:1: A.mp3: ", 0), 0u) << what;
      EXPECT_NE(what.find(message), std::string::npos) << what;
    }
  }
}

// What went wrong with the speech program is told as it is: missing, not
// launched (here a program nobody may run), or failing, naming the line;
// words the line cannot hold are refused before anything is launched.
TEST(SpeechProgram, FaultsAreToldApartNamingTheLine) {
  struct Case {
    const char* program;  // the espeak-ng found on the PATH, or none
    bool runnable;
    std::string line;
    const char* message;
  };
  const Case cases[] = {
      {nullptr, false, "sound A.mp3 voice 1 say=Hi", "espeak-ng is not installed"},
      {"#!/bin/sh\nexit 0\n", false, "sound A.mp3 voice 1 say=Hi", "cannot launch espeak-ng: Permission denied"},
      {"#!/bin/sh\nexit 3\n", true, "sound A.mp3 voice 1 say=Hi", "espeak-ng failed (exit status 3)"},
      {"#!/bin/sh\nkill -9 $$\n", true, "sound A.mp3 voice 1 say=Hi", "espeak-ng was ended by signal 9"},
      // 200 KB of words: more than one argument of a program may hold.
      {nullptr, false, "sound A.mp3 voice 1.4 say=\"" + std::string(200000, 'a') + "\"",
       "the words are 200000 characters, more than 1.40 s can hold (at most 70)"},
  };
  TempFolder bin;
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.path().c_str(), 1);
  for (const auto& one : cases) {
    std::filesystem::remove(bin / "espeak-ng");
    if (one.program) {
      writeFile(bin / "espeak-ng", one.program);
      std::filesystem::permissions(bin / "espeak-ng", one.runnable ? std::filesystem::perms::owner_all
                                                                   : std::filesystem::perms::owner_read);
    }
    Manifest manifest = parseManifest(one.line, "x.txt");
    try {
      synthesize(manifest.sounds.at(0), bin.path());
      ADD_FAILURE() << "said: " << one.message;
    } catch (const std::runtime_error& error) {
      std::string what = error.what();
      EXPECT_EQ(what.rfind("x.txt:1: A.mp3: ", 0), 0u) << what;
      EXPECT_NE(what.find(one.message), std::string::npos) << what;
    }
  }
  setenv("PATH", path.c_str(), 1);
}

// Skips the fixed 44-byte header and joins each pair of bytes, low one first. The cast to 16 bits
// restores the sign: FF FF is 65535, then -1, then -1/32768. A file with no data gives an empty
// signal.
Signal readWav(const std::filesystem::path& path) {
  std::string bytes = readFile(path);
  Signal signal;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    auto low = static_cast<unsigned char>(bytes[i]), high = static_cast<unsigned char>(bytes[i + 1]);
    signal.push_back(static_cast<std::int16_t>(low | high << 8) / 32768.0);
  }
  return signal;
}

// The sounds the build made for the game, all together: each is heard at
// about the loudness of the others, none reaches full scale, a voice line
// is said whole (it ends in quiet rather than cut off mid-word), a
// one-shot ends without a click and a loop runs on into its start without
// a click or a gap.
TEST(GeneratedSounds, AreEvenCleanWholeAndJoinWhereTheyLoop) {
  Manifest manifest = loadManifestDir(MORVANE_MANIFEST_DIR);
  struct Heard {
    std::string name;
    double loudness;
  };
  std::vector<Heard> heard;
  // Faults are gathered here rather than failing one by one, so a single run lists each sound that
  // needs attention.
  std::ostringstream faults;
  for (const auto& sound : manifest.sounds) {
    std::filesystem::path path = std::filesystem::path(MORVANE_ASSET_ROOT) / generatedSoundName(sound.name);
    if (!std::filesystem::exists(path)) continue;  // real art in its place
    Signal signal = readWav(path);
    double loudness = loudnessDb(signal);
    heard.push_back({sound.name, loudness});
    if (peakDb(signal) > kPeakCeilingDb + 0.01) faults << sound.name << ": peaks at " << peakDb(signal) << " dB\n";
    if (sound.params.number("loop", 0) != 0) {
      // A loop can fail in two ways. A click is a step across the join larger than the steepest
      // one near it. A gap is an end more than 6 dB under the quietest part of the middle: with
      // the middle at -30 dB, an end at -37 dB is reported.
      LoopJoin join = loopJoin(signal);
      if (join.jump > join.steepest)
        faults << sound.name << ": jumps by " << join.jump << " where it repeats (steepest near it " << join.steepest
               << ")\n";
      if (std::min(join.headDb, join.tailDb) < join.quietestMiddleDb - 6)
        faults << sound.name << ": a gap where it repeats (its ends at " << join.headDb << " and " << join.tailDb
               << " dB, its middle never below " << join.quietestMiddleDb << " dB)\n";
    } else if (endDb(signal, 0.002) > loudness - 20) {
      faults << sound.name << ": still sounding at its last sample (" << endDb(signal, 0.002) << " dB)\n";
    }
    // Speech has to meet this as well as the check on the last 2 ms. A line with a loudness of -18
    // dB must have fallen to -58 dB or lower over its last 40 ms.
    if (sound.kind == "voice" && endDb(signal, 0.04) > loudness - 40)
      faults << sound.name << ": the words are cut off (" << endDb(signal, 0.04) << " dB in the last 40 ms)\n";
  }
  // Skipped files are expected where real art is in place, but if more than half are absent the
  // test stops here, before it takes a median of too few sounds.
  ASSERT_GE(heard.size(), manifest.sounds.size() / 2) << "the build's sounds are missing from " << MORVANE_ASSET_ROOT;
  std::vector<double> levels;
  for (const auto& one : heard) levels.push_back(one.loudness);
  // Puts the middle value in its place without sorting the rest. With an even count it is the
  // upper of the two middle ones: index 2 of 4.
  std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2), levels.end());
  double median = levels[levels.size() / 2];
  // Needs a second pass, since the median is known only once all the sounds have been measured.
  for (const auto& one : heard)
    if (std::abs(one.loudness - median) > 5)
      faults << one.name << ": loudness " << one.loudness << " dB, the others' median " << median << " dB\n";
  // Comparing with an empty text makes a failure print the whole list of faults.
  EXPECT_EQ(faults.str(), "");
}

}  // namespace
}  // namespace morvane::assets
