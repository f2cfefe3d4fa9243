#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/sound_effects.h"
#include "tools/assetgen/sound_level.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/tune_render.h"
#include "tools/assetgen/tune_score.h"

namespace morvane::assets {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const SoundAsset& sound, const std::string& message) {
  throw std::runtime_error(sound.origin.file + ":" + std::to_string(sound.origin.line) + ": " + sound.name + ": " +
                           message);
}

bool loops(const SoundAsset& sound) { return sound.params.number("loop", 0) != 0; }

std::string seconds(double value) {
  std::ostringstream text;
  text.precision(2);
  text << std::fixed << value << " s";
  return text.str();
}

// More characters than anyone says in a second: eSpeak NG at its rate here
// says about 15. Six hundred seconds of them stay far below the 128 KiB the
// system takes in one argument of the program.
constexpr double kMostCharactersPerSecond = 50;

// A voice line's words, refused before the program is launched when there
// are none or more than the listed seconds could hold.
std::string wordsToSay(const SoundAsset& sound) {
  std::string words = sound.params.text("say");
  if (words.empty()) fail(sound, "a voice line needs say=\"its words\"");
  const double most = std::floor(kMostCharactersPerSecond * sound.seconds);
  if (static_cast<double>(words.size()) > most)
    fail(sound, "the words are " + std::to_string(words.size()) + " characters, more than " + seconds(sound.seconds) +
                    " can hold (at most " + std::to_string(static_cast<long long>(most)) +
                    "); list it longer or say less");
  return words;
}

// The words, a breath after the start, then quiet to the listed length.
Signal voiceLine(const SoundAsset& sound, size_t count) {
  const std::string words = wordsToSay(sound);
  Signal said;
  try {
    said = speak(words, sound.params.number("pitch", 1.0));
  } catch (const std::runtime_error& error) {
    fail(sound, error.what());
  }
  size_t lead = sampleCount(0.03), after = sampleCount(0.05);
  if (said.empty()) fail(sound, "eSpeak NG said nothing for \"" + printableWord(words) + "\"");
  if (lead + said.size() + after > count)
    fail(sound, "\"" + printableWord(words) + "\" takes " + seconds(static_cast<double>(said.size()) / kSampleRate) +
                    " to say; list it at " + seconds(static_cast<double>(lead + said.size() + after) / kSampleRate) +
                    " or more");
  Signal out(count, 0.0);
  std::copy(said.begin(), said.end(), out.begin() + static_cast<std::ptrdiff_t>(lead));
  return out;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A tune's score, read and held against its listing: a loop lasts exactly
// the listed seconds, any other tune at most that.
Tune score(const SoundAsset& sound, const fs::path& tunesDir) {
  std::string name = sound.params.text("score");
  if (name.empty()) fail(sound, "a tune needs score=NAME (a file NAME.tune in the tunes folder)");
  fs::path path = tunesDir / (name + ".tune");
  if (!fs::is_regular_file(path)) fail(sound, "no score " + path.string());
  Tune notes;
  try {
    notes = parseTune(readText(path), path.filename().string(),
                      static_cast<int>(std::lround(sound.params.number("transpose", 0))));
  } catch (const std::runtime_error& error) {
    fail(sound, error.what());  // the score's line, after the sound's that plays it
  }
  size_t count = sampleCount(sound.seconds);
  double listed = static_cast<double>(count) / kSampleRate;
  if (loops(sound) && sampleCount(notes.seconds()) != count)
    fail(sound, "the score " + path.filename().string() + " repeats after " + seconds(notes.seconds()) +
                    ", the listing says " + seconds(listed));
  if (!loops(sound) && notes.seconds() > listed)
    fail(sound, "the score " + path.filename().string() + " lasts " + seconds(notes.seconds()) + ", longer than " +
                    seconds(listed));
  return notes;
}

// A tune from its score; the last 80 ms fade, so a note still ringing
// there ends softly instead of being cut.
Signal tune(const SoundAsset& sound, const fs::path& tunesDir, size_t count) {
  Tune notes = score(sound, tunesDir);
  if (loops(sound)) return renderTuneLoop(notes);
  Signal out = renderTune(notes, static_cast<double>(count) / kSampleRate);
  size_t fade = std::min(out.size(), sampleCount(0.08));
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  return out;
}

// A peak limiter: where a sample would pass the ceiling, the gain dips
// smoothly around it (a few milliseconds either side) instead of clipping.
void limit(Signal& signal, double ceiling) {
  const size_t reach = sampleCount(0.003);
  // The gain each sample needs on its own: with a ceiling of 0.8, a sample at 1.6 needs 0.5 and
  // one at 0.7 keeps 1.
  std::vector<double> need(signal.size(), 1.0);
  bool any = false;
  for (size_t i = 0; i < signal.size(); ++i)
    if (std::abs(signal[i]) > ceiling) need[i] = ceiling / std::abs(signal[i]), any = true;
  if (!any) return;
  // The lowest need within reach, then its average over reach: never above
  // the need of any sample, and without steps.
  std::vector<double> lowest(signal.size());
  // reach is 66 samples, and the average below spans 33 either side. Each value averaged for a
  // sample is thus a minimum that took in that sample's own need; an average wider than reach
  // would lose this. Around a lone peak needing 0.5, the gain stays 0.5 for 33 samples either side
  // and is back at 1 from 100 away.
  for (size_t i = 0; i < signal.size(); ++i) {
    size_t from = i > reach ? i - reach : 0, to = std::min(signal.size(), i + reach + 1);
    lowest[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                  need.begin() + static_cast<std::ptrdiff_t>(to));
  }
  for (size_t i = 0; i < signal.size(); ++i) {
    size_t from = i > reach / 2 ? i - reach / 2 : 0, to = std::min(signal.size(), i + reach / 2 + 1);
    double sum = 0;
    for (size_t j = from; j < to; ++j) sum += lowest[j];
    signal[i] *= sum / static_cast<double>(to - from);
  }
}

}  // namespace

void checkSound(const SoundAsset& sound, const fs::path& tunesDir) {
  if (sound.kind == "tune") score(sound, tunesDir);
  if (sound.kind == "voice") wordsToSay(sound);
}

std::vector<std::int16_t> synthesize(const SoundAsset& sound, const fs::path& tunesDir) {
  size_t count = sampleCount(sound.seconds);
  Signal signal = sound.kind == "voice"  ? voiceLine(sound, count)
                  : sound.kind == "tune" ? tune(sound, tunesDir, count)
                                         : synthesizeEffect(sound, count);
  signal.resize(count, 0.0);
  double level = loudnessDb(signal);
  // This also catches a sound with no samples. Past this point, silence would ask for a gain of
  // about 100 dB.
  if (level <= kSilentDb) fail(sound, "came out silent");
  // A sound whose peaks stand far above its body (a knock) loses loudness
  // to the limiter; a second and third pass bring it up to the others.
  double target = loops(sound) ? kLoopLoudnessDb : kLoudnessDb;
  // A sound at -23 dB aiming for -17 is multiplied by about 2. The level is measured again after
  // limiting, so the next pass makes up only what is still missing. A sound still off target after
  // three passes is kept as it is.
  for (int pass = 0; pass < 3 && std::abs(level - target) > 0.5; ++pass) {
    double gain = std::pow(10.0, (target - level) / 20);
    for (double& x : signal) x *= gain;
    limit(signal, std::pow(10.0, kPeakCeilingDb / 20));
    level = loudnessDb(signal);
  }
  std::vector<std::int16_t> samples(signal.size());
  for (size_t i = 0; i < signal.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0, 1.0) * 32767));
  return samples;
}

void writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  // Shifting out the low byte first gives the little-endian order WAV requires, whatever the byte
  // order of the machine.
  auto u32 = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t value) {
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
  };
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size of what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples. One second at 22050 Hz has 44100 data bytes, giving 44136.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (auto sample : samples) u16(static_cast<std::uint16_t>(sample));
  if (!out) throw std::runtime_error("failed writing " + path.string());
}

}  // namespace morvane::assets
