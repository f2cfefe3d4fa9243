/*
 * Turns the text of a score into a Tune in one pass over its lines. The first word of a line
 * decides how it is read: a setting for the whole tune, the start of a part, or notes for the part
 * begun last. Names are looked up in the two tables, and numbers, lengths and pitches go through
 * Reader, which throws with the file and line at the first fault, so no half-read tune is
 * returned. Only after the last line are the tune's length settled and the notes of the parts
 * merged into time order.
 */
#include "tools/assetgen/tune_score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace morvane::assets {

namespace {

// The instruments the tunes use, by General MIDI program (from 0).
const std::map<std::string, int>& instruments() {
  static const std::map<std::string, int> table = {
      {"piano", 0},       {"bright-piano", 1},  {"celesta", 8},       {"glockenspiel", 9}, {"music-box", 10},
      {"vibraphone", 11}, {"marimba", 12},      {"xylophone", 13},    {"bells", 14},       {"accordion", 21},
      {"harmonica", 22},  {"guitar", 24},       {"steel-guitar", 25}, {"bass", 32},        {"finger-bass", 33},
      {"strings", 48},    {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},     {"choir", 52},
      {"trumpet", 56},    {"trombone", 57},     {"tuba", 58},         {"horn", 60},        {"brass", 61},
      {"sax", 65},        {"oboe", 68},         {"clarinet", 71},     {"piccolo", 72},     {"flute", 73},
      {"recorder", 74},   {"pan-flute", 75},    {"whistle", 78},      {"ocarina", 79},     {"banjo", 105},
      {"kalimba", 108},   {"steel-drums", 114}, {"applause", 126},
  };
  return table;
}

// Drum names to General MIDI percussion keys.
const std::map<std::string, int>& drums() {
  // "whistle" is in the instrument table too, with another number; the kind of part decides which
  // table is searched.
  static const std::map<std::string, int> table = {
      {"kick", 36},       {"rim", 37},      {"snare", 38},   {"clap", 39},      {"hat", 42},       {"low-tom", 45},
      {"pedal-hat", 44},  {"open-hat", 46}, {"tom", 47},     {"high-tom", 50},  {"crash", 49},     {"ride", 51},
      {"tambourine", 54}, {"splash", 55},   {"cowbell", 56}, {"bongo", 60},     {"low-bongo", 61}, {"conga", 63},
      {"cabasa", 69},     {"shaker", 70},   {"whistle", 72}, {"woodblock", 76}, {"triangle", 81},  {"chimes", 84},
  };
  return table;
}

// Holds the file name by reference, so it must not outlive the string given to parseTune, which
// moves `line` on before it looks at each line.
struct Reader {
  const std::string& file;
  int line = 0;
  [[noreturn]] void fail(const std::string& message) const {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
  }
  // A fault of the whole score, which no one line holds (an empty score has none).
  [[noreturn]] void failScore(const std::string& message) const { throw std::runtime_error(file + ": " + message); }
  // A finite number ("nan" and "inf" would pass every range check).
  double number(std::string_view text, const char* what) const {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so without the check on `end` "2x"
    // would pass as 2.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
      fail("bad " + std::string(what) + " '" + std::string(text) + "'");
    return value;
  }
  // "2", "0.5" or "1/2".
  double beats(std::string_view text) const {
    auto slash = text.find('/');
    double value = slash == std::string_view::npos
                       ? number(text, "length")
                       : number(text.substr(0, slash), "length") / number(text.substr(slash + 1), "length");
    // Written so that NaN fails as well: "1/0" gives infinity and "0/0" NaN, and both are refused
    // here.
    if (!(value > 0 && value <= 1024)) fail("bad length '" + std::string(text) + "'");
    return value;
  }
  // c4 is middle C (key 60); c#4 and db4 are one above it.
  int pitch(std::string_view text) const {
    // Octave numbers change at c, not at a, so a and b are the highest steps of their octave.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') fail("bad pitch '" + std::string(text) + "'");
    int key = semitones[text[0] - 'a'];
    size_t at = 1;
    // A 'b' counts as a flat only when something follows it. The note b itself was taken as the
    // first letter, so "bb4" is b flat: 11 - 1 + 60 = 70.
    if (text[at] == '#')
      ++key, ++at;
    else if (text[at] == 'b' && at + 1 < text.size())
      --key, ++at;
    // A whole number read as one, so that no octave (1e10, nan) overflows the key.
    std::string_view octaveText = text.substr(at);
    int octave = 0;
    auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
    if (error != std::errc() || end != octaveText.data() + octaveText.size())
      fail("bad octave '" + std::string(octaveText) + "' in '" + std::string(text) + "' (a whole number, -1 to 9)");
    if (octave < -1 || octave > 9) fail("pitch '" + std::string(text) + "' is out of range");
    key += 12 * (octave + 1);
    // The octave's range alone is not enough: g9 is 7 + 120 = 127, but g#9 is 128, and cb-1 is -1.
    if (key < 0 || key > 127) fail("pitch '" + std::string(text) + "' is out of range");
    return key;
  }
};

}  // namespace

Tune parseTune(std::string_view text, const std::string& fileName, int transpose) {
  Tune tune;
  Reader reader{fileName};
  std::istringstream lines{std::string(text)};
  // Points into tune.parts, where push_back may move the elements, so it is set anew after each
  // one.
  const TunePart* part = nullptr;
  // `beat` is where the next note of the current part starts and `length` what a note without its
  // own gets; `end` is the furthest any part has reached.
  double beat = 0, length = 1, end = 0;
  int nextChannel = 0;
  for (std::string raw; std::getline(lines, raw);) {
    ++reader.line;
    // A comment starts at a '#' that begins a word ("c#4" is a note).
    for (size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1))
      if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
        raw.resize(hash);
        break;
      }
    std::istringstream words(raw);
    std::string first;
    // Blank lines and lines holding only a comment end here, already counted for the messages.
    if (!(words >> first)) continue;
    // These may stand anywhere, even among the notes, since notes are kept in beats and not
    // seconds; the last one given holds.
    if (first == "tempo" || first == "length") {
      std::string value;
      if (!(words >> value)) reader.fail(first + " needs a number");
      double number = reader.number(value, first.c_str());
      // A tempo below a beat a minute would make a tune of countless seconds.
      if (first == "tempo" && !(number >= 1 && number <= 1000))
        reader.fail("bad tempo '" + value + "' (1 to 1000 beats a minute)");
      if (first == "length" && !(number > 0 && number <= 1000))
        reader.fail("bad length '" + value + "' (above 0, at most 1000 beats)");
      (first == "tempo" ? tune.tempo : tune.beats) = number;
      continue;
    }
    if (first == "part") {
      std::string name;
      if (!(words >> name)) reader.fail("part needs an instrument");
      TunePart next;
      if (name == "drums") {
        next.drums = true;
        // Channel 9, counted from 0, is General MIDI's percussion channel, and all drum parts
        // share it.
        next.channel = 9;
      } else if (auto it = instruments().find(name); it != instruments().end()) {
        // Pitched parts get 0 to 8 and then 10 to 15, so fifteen fit and the sixteenth is refused.
        if (nextChannel == 9) ++nextChannel;
        if (nextChannel > 15) reader.fail("more parts than the synthesizer has channels");
        next.program = it->second;
        next.channel = nextChannel++;
      } else {
        reader.fail("unknown instrument '" + name + "'");
      }
      for (std::string option; words >> option;) {
        if (option.rfind("volume=", 0) != 0) reader.fail("unknown part option '" + option + "'");
        double volume = reader.number(std::string_view(option).substr(7), "volume");
        if (!(volume >= 0 && volume <= 127)) reader.fail("volume goes from 0 to 127");
        next.volume = static_cast<int>(volume);
      }
      tune.parts.push_back(next);
      part = &tune.parts.back();
      // Each part starts again from the tune's beginning, so parts written one after another sound
      // together.
      beat = 0;
      length = 1;
      continue;
    }
    if (!part) reader.fail("notes before the first part");
    // A failed read at the line's end can leave the word as it was; clearing it first is what ends
    // the loop.
    for (std::string word = first; !word.empty(); word.clear(), words >> word) {
      if (word == "|") continue;
      int velocity = 90;
      // Taken out before the word is split, so "g5!:2" and "g5:2!" mean the same.
      if (auto accent = word.find('!'); accent != std::string::npos) {
        velocity = 118;
        word.erase(accent, 1);
      }
      auto colon = word.find(':');
      // The length stays for the words after it: in "c5:1 e5 g5:2" the notes start at beats 0, 1
      // and 2, and the next word at 4.
      if (colon != std::string::npos) length = reader.beats(std::string_view(word).substr(colon + 1));
      std::string pitches = word.substr(0, colon);
      // A rest adds no note but still sets the length and moves the beat on.
      if (pitches != "r") {
        std::stringstream chord(pitches);
        for (std::string one; std::getline(chord, one, '+');) {
          int key = 0;
          if (part->drums) {
            auto it = drums().find(one);
            if (it == drums().end()) reader.fail("unknown drum '" + one + "'");
            key = it->second;
          } else {
            // Wide enough for any transpose the caller passes.
            const long long moved = static_cast<long long>(reader.pitch(one)) + transpose;
            if (moved < 0 || moved > 127) reader.fail("'" + one + "' moved out of range");
            key = static_cast<int>(moved);
          }
          tune.notes.push_back({beat, length, part->channel, key, velocity});
        }
      }
      // Once for the whole word, so the notes of a chord share one start.
      beat += length;
      end = std::max(end, beat);
    }
  }
  if (tune.parts.empty()) reader.failScore("a tune needs at least one part");
  // Zero can only mean that no length was given, as a length line must be above 0. Rests count
  // towards `end`, so a closing rest lengthens the tune.
  if (tune.beats == 0) tune.beats = end;
  // The small allowance is for rounding: three notes of 0.1 add up to slightly more than 0.3.
  if (end > tune.beats + 1e-9) reader.failScore("the notes run past the tune's length");
  // Notes were gathered part by part; a stable sort keeps those on the same beat in the order of
  // the score.
  std::stable_sort(tune.notes.begin(), tune.notes.end(),
                   [](const TuneNote& a, const TuneNote& b) { return a.beat < b.beat; });
  return tune;
}

}  // namespace morvane::assets
