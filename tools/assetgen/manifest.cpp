/*
 * Turns the text lists of game assets into a checked Manifest, and compares an asset root on disk
 * with one. A line passes through expandBraces, tokens and parseLine, which fills the Manifest and
 * throws a ManifestError with file and line at the first thing it refuses. Option values are
 * checked against the key tables while parsing but kept as text, and the Params getters parse them
 * again when asked. validate then looks at entries together: once for each file, and once more
 * over the merged lists when a whole folder is loaded. checkAssetRoot works the other way round,
 * from the files found to the names the entries need, and collects what it finds in a report
 * instead of throwing.
 */
#include "tools/assetgen/manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/file_bytes.h"

namespace morvane::assets {

namespace {

namespace fs = std::filesystem;

// The pieces of `text` between `separator`s, as std::getline finds them: a
// separator at the very end starts no further piece. (No string streams: the
// game's page reads the manifest too, and leaves streams out of its code.)
std::vector<std::string> pieces(std::string_view text, char separator) {
  // Both min calls cover the last piece, where find gives npos: the piece runs to the end and the
  // text becomes empty, which ends the loop. "a,,b" gives "a", "" and "b", "a," gives only "a",
  // and an empty text gives no pieces at all.
  std::vector<std::string> found;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    found.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return found;
}

bool contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

std::string joined(const std::vector<std::string>& list) {
  std::string out;
  // The separator goes before a word once there is something in front of it, so a list of one word
  // has no comma.
  for (const auto& word : list) out += (out.empty() ? "" : ", ") + word;
  return out;
}

bool endsWith(const std::string& text, std::string_view tail) {
  // The size test comes first because the subtraction would wrap round for a text shorter than its
  // tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A finite number: from_chars reads "nan" and "inf" too, which no range
// check would stop (every comparison with NaN is false).
bool parseDouble(std::string_view text, double& value) {
  // The whole text must be the number: from_chars stops quietly at the first character it cannot
  // use, so "12px" is refused only by the comparison of `end` with the end of the text. Blanks and
  // a leading "+" are refused as well.
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Reads exactly `count` numbers separated by commas. An empty place fails in parseDouble, so
// "1,,2" and "1,2," are refused and not read as fewer numbers. After a failure `values` may hold
// the numbers read so far; use it only when the result is true.
bool parseNumbers(std::string_view text, std::vector<double>& values, size_t count) {
  values.clear();
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    double value = 0;
    // For the last number `comma` is npos; the length is then far too large and substr cuts it to
    // what is left.
    if (!parseDouble(text.substr(start, comma - start), value)) return false;
    values.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return values.size() == count;
}

// Names are looked up before the "#" form and must match exactly, capitals included. The map is
// built at the first call and lives as long as the program, so the reference stays good.
const std::map<std::string, Rgba>& namedColours() {
  static const std::map<std::string, Rgba> colours = {
      {"white", {255, 255, 255, 255}},     {"black", {20, 20, 24, 255}},    {"skin", {240, 196, 160, 255}},
      {"skin-dark", {214, 160, 122, 255}}, {"blood", {200, 30, 40, 255}},   {"dirt", {128, 88, 48, 255}},
      {"germ", {90, 180, 60, 255}},        {"steel", {196, 206, 218, 255}}, {"tool-blue", {70, 130, 220, 255}},
      {"glass", {170, 220, 240, 200}},     {"wood", {150, 100, 50, 255}},   {"cream", {250, 246, 230, 255}},
      {"shadow", {0, 0, 0, 90}},           {"sky", {150, 200, 240, 255}},   {"mint", {170, 230, 200, 255}},
      {"peach", {255, 214, 180, 255}},     {"lilac", {206, 186, 240, 255}}, {"lemon", {252, 238, 150, 255}},
      {"rose", {250, 180, 200, 255}},      {"green", {70, 190, 90, 255}},   {"red", {220, 60, 60, 255}},
      {"orange", {250, 150, 50, 255}},     {"gold", {250, 200, 40, 255}},   {"brown", {150, 100, 60, 255}},
      {"grey", {150, 150, 160, 255}},      {"ice", {200, 235, 255, 255}},   {"blue", {60, 110, 220, 255}},
      {"pink", {250, 140, 190, 255}},
  };
  return colours;
}

bool parseColour(const std::string& text, Rgba& colour) {
  if (auto it = namedColours().find(text); it != namedColours().end()) {
    colour = it->second;
    return true;
  }
  // "#" with six or eight hex digits. Without the last pair the colour is opaque, as parts[3]
  // starts at 255: "#ff8000" gives 255, 128, 0, 255, and "#ff800080" the same with alpha 128.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // Pair i stands at characters 1 + 2i and 2 + 2i, so the loop runs three times for 7 characters
  // and four times for 9. `end` must reach the end of the pair, or "4g" would pass as 4.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, value, 16);
    if (error != std::errc() || end != text.data() + 3 + i * 2) return false;
    parts[i] = static_cast<std::uint8_t>(value);
  }
  colour = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// The option keys each directive takes, with the type their values must have
// and the range every number of a value must lie in: the generator casts
// counts to int and scales, turns and sizes by the others.
enum class ValueType { Text, Number, Point, Rect, Colour, Frame };

// The bounds are inclusive and hold for each number of a value on its own. Text, colours and
// frames ignore them and leave them at 0.
struct OptionRule {
  ValueType type;
  double lowest = 0, highest = 0;  // numbers, points and rects
};

// Points, coordinates and lengths in a picture's pixels: a tip may lie
// outside its picture, but within four of the largest pictures (4096).
constexpr double kFarthest = 16384;
// Rules shared by several keys of the tables below; a range that belongs to one key is written in
// the table itself.
constexpr OptionRule kText{ValueType::Text}, kColour{ValueType::Colour}, kFrame{ValueType::Frame};
constexpr OptionRule kPlace{ValueType::Number, -kFarthest, kFarthest}, kLength{ValueType::Number, 0, kFarthest};
constexpr OptionRule kPoint{ValueType::Point, -kFarthest, kFarthest}, kRect{ValueType::Rect, -kFarthest, kFarthest};
constexpr OptionRule kDegrees{ValueType::Number, -360, 360}, kSwitch{ValueType::Number, 0, 1};

// An option missing from this table is refused for every image line, whatever its shape: the table
// does not say which shape uses which key. A new option must be added here before a manifest can
// use it.
const std::map<std::string, OptionRule>& imageKeys() {
  static const std::map<std::string, OptionRule> keys = {
      {"label", kText}, {"tip", kPoint}, {"grip", kPoint}, {"end", kPoint}, {"dir", kText}, {"hole", kRect},
      {"y", kPlace}, {"thick", kLength}, {"frame", kFrame}, {"n", {ValueType::Number, 0, 100}},
      {"radius", kLength}, {"outline", kColour}, {"layer", kText}, {"spots", {ValueType::Number, 0, 1000}},
      {"accent", kColour}, {"glass", kPlace}, {"angle", kDegrees},
      // Drawings (see tools/assetgen/draw/placement.h).
      {"of", kText}, {"turn", kDegrees}, {"flip", kSwitch}, {"across", {ValueType::Number, 0.01, 100}},
      {"margin", kPlace}, {"holds", kText}, {"hold", kText}, {"design", {ValueType::Number, 1, 5}}, {"view", kRect},
      {"part", kText}, {"number", kText},  // a level tile's body part and number
      {"reach", kText},  // the edges a thing's picture is meant to reach (an arm going on past the screen)
  };
  return keys;
}

// The options of sound lines, the same for every kind of sound. readParams checks only the form of
// "score" as text; parseLine checks afterwards that it is a plain file name.
const std::map<std::string, OptionRule>& soundKeys() {
  static const std::map<std::string, OptionRule> keys = {
      {"pitch", {ValueType::Number, 0.25, 4}},  // two octaves either way
      {"dir", kText},
      {"loop", kSwitch},
      {"say", kText},
      {"score", kText},
      {"transpose", {ValueType::Number, -127, 127}},  // semitones: any farther moves every key off the keyboard
      {"feel", kText},
      {"ring", {ValueType::Number, 0, 10000}},  // Hz, below the top of a 22050 Hz sound
  };
  return keys;
}

// The options of particle lines. "tex" passes here as any text that is not empty, and parseLine
// then holds it against particleTextures().
const std::map<std::string, OptionRule>& particleKeys() {
  static const std::map<std::string, OptionRule> keys = {
      {"tex", kText},
      {"angle", kDegrees},
      {"spread", {ValueType::Number, 0, 360}},
      {"speed", {ValueType::Number, 0, 10000}},
      {"life", {ValueType::Number, 0.01, 60}},
      {"duration", {ValueType::Number, -1, 600}},  // -1: for ever
      {"max", {ValueType::Number, 1, 20000}},      // as many as the game's emitter takes
      {"size", {ValueType::Number, 0, 4096}},
      {"gravity", {ValueType::Number, -10000, 10000}},
      {"var", kLength},
      {"end-size", {ValueType::Number, -1, 4096}},  // -1: the start size
  };
  return keys;
}

// True when the value has exactly `count` numbers and each lies within the rule's bounds, the
// bounds themselves included.
bool numbersFit(const std::string& value, size_t count, const OptionRule& rule) {
  std::vector<double> numbers;
  if (!parseNumbers(value, numbers, count)) return false;
  for (double number : numbers)
    if (number < rule.lowest || number > rule.highest) return false;
  return true;
}

// The one test between a manifest's text and the stored options. Since what passes here can be
// parsed again, a Params getter of the matching type falls back only when the key was not given.
bool valueFits(const OptionRule& rule, const std::string& value) {
  Rgba colour;
  switch (rule.type) {
    case ValueType::Text:
      return !value.empty();
    case ValueType::Number:
      return numbersFit(value, 1, rule);
    case ValueType::Point:
      return numbersFit(value, 2, rule);
    case ValueType::Rect:
      return numbersFit(value, 4, rule);
    case ValueType::Colour:
      return parseColour(value, colour);
    case ValueType::Frame: {
      // "index/count", such as "3/8". The index may be 0 and may equal the count, so "0/8" and
      // "8/8" both pass while "9/8" does not. A count below 1 is refused, which keeps 0 from
      // reaching a division. A second slash fails too, as "8/2" is no number.
      auto slash = value.find('/');
      double index = 0, count = 0;
      return slash != std::string::npos && parseDouble(std::string_view(value).substr(0, slash), index) &&
             parseDouble(std::string_view(value).substr(slash + 1), count) && count >= 1 && index >= 0 &&
             index <= count;
    }
  }
  return false;
}

// Splits a line into tokens; "quotes" keep blanks and are dropped.
std::vector<std::string> tokens(const std::string& line, const Origin& origin) {
  // `inToken` is kept apart from `current` so that a pair of quotes with nothing between them
  // still makes an empty token.
  std::vector<std::string> out;
  std::string current;
  bool inQuote = false, inToken = false;
  for (char c : line) {
    if (c == '"') {
      // Quotes may open in the middle of a word: label="Two words" is the single token label=Two
      // words. There is no escape, so a token cannot contain a quote itself.
      inQuote = !inQuote;
      inToken = true;
    } else if (!inQuote && (c == ' ' || c == '\t')) {
      if (inToken) out.push_back(current);
      current.clear();
      inToken = false;
    } else {
      current += c;
      inToken = true;
    }
  }
  // Checked before the last token is stored, as an open quote would have swallowed the rest of the
  // line, options and all.
  if (inQuote) throw ManifestError(origin, "unclosed quote");
  if (inToken) out.push_back(current);
  return out;
}

// Expands brace groups {1..5} / {a,b,c}; all groups are taken side by side.
std::vector<std::string> expandBraces(const std::string& line, const Origin& origin) {
  // One brace group: `begin` is the place of its "{", `end` the place just after its "}", and
  // `values` what stands there in each copy.
  struct Group {
    size_t begin, end;
    std::vector<std::string> values;
  };
  std::vector<Group> groups;
  // Runs on the raw line before tokens() sees it, so quotes do not protect braces. Groups do not
  // nest: a group ends at the first "}" after its "{", and the search goes on behind that.
  for (size_t pos = line.find('{'); pos != std::string::npos; pos = line.find('{', pos + 1)) {
    size_t close = line.find('}', pos);
    if (close == std::string::npos) throw ManifestError(origin, "unclosed brace group");
    std::string body = line.substr(pos + 1, close - pos - 1);
    Group group{pos, close + 1, {}};
    // Two dots anywhere make the group a range, and both ends must then be whole numbers with
    // nothing left over, the second not below the first. A list with ".." in one of its words is
    // therefore refused as a bad range.
    if (auto dots = body.find(".."); dots != std::string::npos) {
      int from = 0, to = 0;
      auto first = std::from_chars(body.data(), body.data() + dots, from);
      auto second = std::from_chars(body.data() + dots + 2, body.data() + body.size(), to);
      if (first.ec != std::errc() || first.ptr != body.data() + dots || second.ec != std::errc() ||
          second.ptr != body.data() + body.size() || to < from)
        throw ManifestError(origin, "bad range {" + body + "}");
      // 64 bits: the ends of an int are a range too (a 32-bit long would overflow).
      if (std::int64_t(to) - from >= kMostCopies)
        throw ManifestError(origin, "range {" + body + "} makes more than " + std::to_string(kMostCopies) + " copies");
      // The numbers are written without leading zeros, so {08..10} gives 8, 9 and 10. The 64-bit
      // counter can pass the largest int and so end the loop when `to` is that int.
      for (std::int64_t i = from; i <= to; ++i) group.values.push_back(std::to_string(i));
    } else {
      group.values = pieces(body, ',');
      // A trailing comma adds no value, so "{a,}" has one and is refused, while "{,a}" has two,
      // the first of them empty. "{}" has none and stops here as well, so a group that is kept has
      // at least one value.
      if (group.values.size() < 2) throw ManifestError(origin, "brace group {" + body + "} needs a range or a list");
      if (group.values.size() > size_t(kMostCopies))
        throw ManifestError(origin, "list makes more than " + std::to_string(kMostCopies) + " copies");
    }
    // Comparing with the first group is enough to make all counts equal, and the loop below relies
    // on that when it uses one index for every group.
    if (!groups.empty() && groups.front().values.size() != group.values.size())
      throw ManifestError(origin, "brace groups of one line must have the same count");
    groups.push_back(group);
    pos = close;
  }
  if (groups.empty()) return {line};
  std::vector<std::string> lines;
  // Copy i takes value i of each group, not every combination: "a{1..2}_{x,y}" becomes "a1_x" and
  // "a2_y". `cursor` marks the end of the last group written, so the text between groups and after
  // the last one is copied unchanged.
  for (size_t i = 0; i < groups.front().values.size(); ++i) {
    std::string out;
    size_t cursor = 0;
    for (const auto& group : groups) {
      out += line.substr(cursor, group.begin - cursor) + group.values[i];
      cursor = group.end;
    }
    lines.push_back(out + line.substr(cursor));
  }
  return lines;
}

// Reads "120x80" as width 120 and height 80. Both numbers must fill their side of the "x"
// completely, so "120x80x2" and "120 x80" are refused, and a number too large for an int is an
// error of from_chars. The arguments may be changed even when this throws.
void readSize(const std::string& token, int& width, int& height, const Origin& origin) {
  auto x = token.find('x');
  // Without an "x" the range to read is empty: from_chars then fails and `good` is false.
  auto w = std::from_chars(token.data(), token.data() + (x == std::string::npos ? 0 : x), width);
  bool good = x != std::string::npos && w.ec == std::errc() && w.ptr == token.data() + x;
  if (good) {
    auto h = std::from_chars(token.data() + x + 1, token.data() + token.size(), height);
    good = h.ec == std::errc() && h.ptr == token.data() + token.size();
  }
  if (!good || width <= 0 || height <= 0 || width > 4096 || height > 4096)
    throw ManifestError(origin, "bad size '" + token + "' (want WxH, 1 to 4096)");
}

Rgba readColour(const std::string& token, const Origin& origin) {
  Rgba colour;
  if (!parseColour(token, colour)) throw ManifestError(origin, "bad colour '" + token + "'");
  return colour;
}

double readSeconds(const std::string& token, const Origin& origin) {
  double seconds = 0;
  if (!parseDouble(token, seconds) || !(seconds > 0 && seconds <= 600))
    throw ManifestError(origin, "bad duration '" + token + "' (want seconds above 0, at most 600)");
  return seconds;
}

// Holds a token against a closed list and gives it back unchanged, so that it can be assigned in
// the same step. The message names the known words, which lets whoever edits a manifest correct a
// misspelt one without reading the code.
std::string readWord(const std::string& token, const std::vector<std::string>& allowed, const char* what,
                     const Origin& origin) {
  if (!contains(allowed, token))
    throw ManifestError(origin, std::string("unknown ") + what + " '" + token + "' (known: " + joined(allowed) + ")");
  return token;
}

// What a value must be, for the message that refuses it.
std::string wanted(const OptionRule& rule) {
  // %g writes a number as a stream does by default.
  char range[64];
  std::snprintf(range, sizeof range, "%g to %g", rule.lowest, rule.highest);
  // Only rules with numbers have a range worth showing; for the others the message ends after the
  // refused value.
  switch (rule.type) {
    case ValueType::Number:
      return " (a number, " + std::string(range) + ")";
    case ValueType::Point:
      return " (x,y, each " + std::string(range) + ")";
    case ValueType::Rect:
      return " (x0,y0,x1,y1, each " + std::string(range) + ")";
    default:
      return "";
  }
}

// Reads the words from index `first` on as options; with no words left the result is empty, as
// options may be left out.
Params readParams(const std::vector<std::string>& words, size_t first, const std::map<std::string, OptionRule>& allowed,
                  const Origin& origin) {
  Params params;
  for (size_t i = first; i < words.size(); ++i) {
    // Split at the first "=", so a value may contain more of them: "label=a=b" gives the key
    // "label" the value "a=b".
    auto eq = words[i].find('=');
    if (eq == std::string::npos) throw ManifestError(origin, "expected key=value, got '" + words[i] + "'");
    std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
    auto it = allowed.find(key);
    if (it == allowed.end()) throw ManifestError(origin, "unknown option '" + key + "'");
    if (!valueFits(it->second, value))
      throw ManifestError(origin, "bad value for " + key + ": '" + value + "'" + wanted(it->second));
    // Without this check one of the two values would be dropped with no word about it.
    if (params.has(key)) throw ManifestError(origin, "option '" + key + "' given twice");
    params.set(key, value);
  }
  return params;
}

// `count` includes the directive itself. It is a lower limit only: directives without options
// check for surplus fields themselves, and for the others readParams refuses words that are no
// key=value.
void needWords(const std::vector<std::string>& words, size_t count, const char* usage, const Origin& origin) {
  if (words.size() < count) throw ManifestError(origin, std::string("too few fields; usage: ") + usage);
}

// One fitting ending is enough. The comparison is exact, so "A.PNG" is refused where ".png" is
// wanted.
void needExtension(const std::string& name, std::initializer_list<std::string_view> extensions, const Origin& origin) {
  for (auto extension : extensions)
    if (endsWith(name, extension)) return;
  throw ManifestError(origin, "'" + name + "' has the wrong file type");
}

// A file of the asset root itself (or of the tunes folder): the generator
// writes it there, and a folder in its name, a ".." or a leading "/" would
// reach outside.
void needPlainName(const std::string& name, const Origin& origin) {
  if (name.empty()) throw ManifestError(origin, "an empty name");
  // Two dots in a row are refused anywhere in the name, "a..b.png" too, which is stricter than
  // looking for a parent folder. The backslash counts as a folder separator on every platform.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    throw ManifestError(origin, "'" + printableWord(name) + "' is no plain file name (no folder, no '..', no '/')");
}

// Adds the entry of one expanded line to the manifest. `words` must not be empty.
// `lastWasSkeleton` is carried from line to line by the caller and says whether an anim line may
// follow.
void parseLine(const std::vector<std::string>& words, const Origin& origin, Manifest& manifest, bool& lastWasSkeleton) {
  const std::string& directive = words[0];
  if (directive == "anim") {
    needWords(words, 4, "anim <name> <seconds> <motion>", origin);
    if (words.size() > 4) throw ManifestError(origin, "too many fields for anim");
    // The flag is set only right after a skeleton was stored, so skeletons.back() exists here. The
    // early return below leaves it set, which is what lets several anim lines follow one skeleton.
    if (!lastWasSkeleton) throw ManifestError(origin, "anim outside a skeleton block");
    auto& skeleton = manifest.skeletons.back();
    // Animation names need to differ only within their skeleton, which is why they are compared
    // here and not in validate().
    for (const auto& animation : skeleton.animations)
      if (animation.name == words[1]) throw ManifestError(origin, "animation '" + words[1] + "' listed twice");
    skeleton.animations.push_back(
        {words[1], readSeconds(words[2], origin), readWord(words[3], animationMotions(), "motion", origin)});
    return;
  }
  // Any other directive ends the skeleton's block, even when it is the next skeleton, which sets
  // the flag again once it is stored.
  lastWasSkeleton = false;
  if (directive == "image") {
    needWords(words, 5, "image <name.png> <W>x<H> <colour> <shape> [key=value ...]", origin);
    ImageAsset image;
    image.name = words[1];
    needPlainName(image.name, origin);
    needExtension(image.name, {".png"}, origin);
    readSize(words[2], image.width, image.height, origin);
    image.colour = readColour(words[3], origin);
    image.shape = readWord(words[4], imageShapes(), "shape", origin);
    image.params = readParams(words, 5, imageKeys(), origin);
    image.origin = origin;
    manifest.images.push_back(std::move(image));
  } else if (directive == "sound") {
    needWords(words, 4, "sound <name.mp3> <kind> <seconds> [key=value ...]", origin);
    SoundAsset sound;
    sound.name = words[1];
    needPlainName(sound.name, origin);
    needExtension(sound.name, {".mp3", ".ogg", ".wav"}, origin);
    sound.kind = readWord(words[2], soundKinds(), "sound kind", origin);
    sound.seconds = readSeconds(words[3], origin);
    sound.params = readParams(words, 4, soundKeys(), origin);
    // The score names a file too, so it gets the same check as the names of the entries.
    if (sound.params.has("score")) needPlainName(sound.params.text("score"), origin);
    sound.origin = origin;
    manifest.sounds.push_back(std::move(sound));
  } else if (directive == "particles") {
    needWords(words, 5, "particles <name.plist> <look> <start colour> <end colour> [key=value ...]", origin);
    ParticleAsset particles;
    particles.name = words[1];
    needPlainName(particles.name, origin);
    needExtension(particles.name, {".plist"}, origin);
    particles.look = readWord(words[2], particleLooks(), "particle look", origin);
    particles.startColour = readColour(words[3], origin);
    particles.endColour = readColour(words[4], origin);
    particles.params = readParams(words, 5, particleKeys(), origin);
    // Called for the error it throws; the word itself is already in the params.
    // particleTextureName() later builds a file name from it.
    if (particles.params.has("tex")) readWord(particles.params.text("tex"), particleTextures(), "texture", origin);
    particles.origin = origin;
    manifest.particles.push_back(std::move(particles));
  } else if (directive == "skeleton") {
    needWords(words, 4, "skeleton <name> <W>x<H> <look>", origin);
    if (words.size() > 4) throw ManifestError(origin, "too many fields for skeleton");
    SkeletonAsset skeleton;
    skeleton.name = words[1];
    needPlainName(skeleton.name, origin);
    // The skeleton's name is a stem: ".json", ".atlas" and ".png" are added to it for its files.
    if (skeleton.name.find('.') != std::string::npos) throw ManifestError(origin, "skeleton names have no extension");
    readSize(words[2], skeleton.width, skeleton.height, origin);
    skeleton.look = readWord(words[3], skeletonLooks(), "skeleton look", origin);
    skeleton.origin = origin;
    manifest.skeletons.push_back(std::move(skeleton));
    // Set only after the push, so that a following anim line finds this skeleton at the back of
    // the list.
    lastWasSkeleton = true;
  } else {
    throw ManifestError(origin, "unknown entry '" + directive + "' (image, sound, particles, skeleton, anim)");
  }
}

// A name may stand once only (sounds by stem, as the engine finds them);
// a skeleton needs at least one animation.
void validate(const Manifest& manifest) {
  // Maps each name to the place that claimed it first, so the message can point to both places.
  // One map serves all kinds of entry, as their files share one folder.
  std::map<std::string, Origin> seen;
  auto claim = [&](const std::string& key, const Origin& origin) {
    auto [it, fresh] = seen.emplace(key, origin);
    if (!fresh)
      throw ManifestError(origin,
                          "'" + key + "' already listed at " + it->second.file + ":" + std::to_string(it->second.line));
  };
  for (const auto& image : manifest.images) claim(image.name, image.origin);
  // "tap.mp3" and "tap.wav" both claim "tap.<sound>" and so clash. The ending keeps stems apart
  // from real file names: the sound "a.png.mp3" has the stem "a.png", which would otherwise
  // collide with a picture of that name.
  for (const auto& sound : manifest.sounds) claim(soundStem(sound.name) + ".<sound>", sound.origin);
  for (const auto& particles : manifest.particles) claim(particles.name, particles.origin);
  for (const auto& skeleton : manifest.skeletons) {
    claim(skeletonJsonName(skeleton.name), skeleton.origin);
    if (skeleton.animations.empty()) throw ManifestError(skeleton.origin, "skeleton without animations");
  }
}

// Read at once, not through a string stream: the page reads every list as
// it starts, and on a slow phone the stream's copy cost a tenth of a second
// (and streams would bring their locales into the page's code).
std::string readFile(const fs::path& path) {
  std::string text;
  engine::readFileBytes(path.string(), text);
  return text;
}

// The texture a property list names, or "" when it names none.
std::string plistTexture(const fs::path& path) {
  pugi::xml_document doc;
  // A list that cannot be read or parsed gives the same "" as one that names no texture.
  if (!doc.load_file(path.c_str())) return {};
  // Only keys of the outermost dict are looked at. In a property list a value follows its key as a
  // sibling, so the name is taken from the next <string> after the key; when there is none,
  // pugixml gives an empty node whose text is "".
  for (auto key : doc.select_nodes("/plist/dict/key"))
    if (std::string(key.node().text().get()) == "textureFileName")
      return key.node().next_sibling("string").text().get();
  return {};
}

// Page images an atlas names: the unindented lines without a colon.
std::vector<std::string> atlasPages(const fs::path& path) {
  std::vector<std::string> pages;
  // A page name is the first line of a block, and blocks are parted by blank lines. In "boy.png",
  // "size: 64,64", "head" only the first is a page: "head" has no colon either, but it does not
  // start a block.
  bool expectPage = true;
  for (std::string line : pieces(readFile(path), '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) {
      expectPage = true;
      continue;
    }
    if (expectPage && line.find(':') == std::string::npos) pages.push_back(line);
    expectPage = false;
  }
  return pages;
}

// Moves the elements over; `from` keeps its length, but its elements should not be read
// afterwards.
template <typename T>
void append(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

ManifestError::ManifestError(const Origin& origin, const std::string& message)
    : std::runtime_error(origin.file + ":" + std::to_string(origin.line) + ": " + message), origin_(origin) {}

std::string Params::text(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

// The fallback serves both a missing key and a value that is not exactly one number. point() and
// rect() do the same with two and four numbers, and colour() with a colour.
double Params::number(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  std::vector<double> values;
  return it != values_.end() && parseNumbers(it->second, values, 1) ? values[0] : fallback;
}

Point Params::point(const std::string& key, Point fallback) const {
  auto it = values_.find(key);
  std::vector<double> values;
  return it != values_.end() && parseNumbers(it->second, values, 2) ? Point{values[0], values[1]} : fallback;
}

Rect Params::rect(const std::string& key, Rect fallback) const {
  auto it = values_.find(key);
  std::vector<double> v;
  return it != values_.end() && parseNumbers(it->second, v, 4) ? Rect{v[0], v[1], v[2], v[3]} : fallback;
}

Rgba Params::colour(const std::string& key, Rgba fallback) const {
  auto it = values_.find(key);
  Rgba colour;
  return it != values_.end() && parseColour(it->second, colour) ? colour : fallback;
}

// The closed list readWord checks a shape against; a word missing here cannot appear in a
// manifest. This and the lists below are built at the first call and handed out by reference.
const std::vector<std::string>& imageShapes() {
  static const std::vector<std::string> shapes = {"rect",  "round", "ring", "frame", "shade", "bar",
                                                  "arrow", "blob",  "dots", "badge", "star",  "drawing"};
  return shapes;
}

const std::vector<std::string>& soundKinds() {
  static const std::vector<std::string> kinds = {"voice",   "tune", "click",  "pop",   "plop",  "whoosh",
                                                 "rub",     "buzz", "drill",  "knock", "hum",   "hiss",
                                                 "scratch", "pull", "rustle", "beep",  "squish"};
  return kinds;
}

const std::vector<std::string>& particleLooks() {
  static const std::vector<std::string> looks = {"burst", "confetti", "beam", "mist"};
  return looks;
}

const std::vector<std::string>& skeletonLooks() {
  static const std::vector<std::string> looks = {"boy", "girl"};
  return looks;
}

const std::vector<std::string>& animationMotions() {
  static const std::vector<std::string> motions = {"idle-happy", "idle-angry", "idle-oh",    "idle-sad",   "idle-weird",
                                                   "happy",      "angry",      "oh",         "sad",        "weird",
                                                   "pain",       "look-left",  "look-right", "look-down",  "no",
                                                   "laugh",      "smile",      "random",     "front-hands"};
  return motions;
}

const std::vector<std::string>& particleTextures() {
  static const std::vector<std::string> textures = {"dot", "star", "spark", "square"};
  return textures;
}

Manifest parseManifest(std::string_view text, const std::string& fileName) {
  Manifest manifest;
  bool lastWasSkeleton = false;
  int number = 0;
  for (std::string raw : pieces(text, '\n')) {
    // Counted before blank lines and comments are skipped, so an error names the line an editor
    // shows. All copies made from one line share its number.
    ++number;
    Origin origin{fileName, number};
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    auto first = raw.find_first_not_of(" \t");
    // "#" starts a comment only as the first character of a line that is not a blank; later on it
    // is part of a word, such as the colour "#ff8000".
    if (first == std::string::npos || raw[first] == '#') continue;
    // The system cuts a name or a voice's words at a NUL: what it wrote or said would not be what is listed.
    if (raw.find('\0') != std::string::npos) throw ManifestError(origin, "a NUL byte in the line");
    for (const auto& line : expandBraces(raw, origin)) {
      const std::vector<std::string> words = tokens(line, origin);
      // A line such as "{,x}" has an empty first copy. parseLine reads words[0] without asking, so
      // such a copy must stop here.
      if (words.empty()) throw ManifestError(origin, "a brace group leaves a copy of the line empty");
      parseLine(words, origin, manifest, lastWasSkeleton);
    }
  }
  validate(manifest);
  return manifest;
}

Manifest loadManifestDir(const fs::path& dir) {
  std::vector<fs::path> files;
  // Only the folder itself is read, not those inside it. A folder that cannot be opened throws a
  // filesystem error, not a ManifestError.
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    // A folder, a fifo or a device in a manifest file's place would leave its entries out unseen, or never end.
    if (!entry.is_regular_file()) throw ManifestError({entry.path().string(), 0}, "not a regular file");
    files.push_back(entry.path());
  }
  if (files.empty()) throw ManifestError({dir.string(), 0}, "no manifest files (*.txt)");
  // The directory gives its entries in no fixed order. Sorting makes the order of the merged lists
  // the same on each run, and with it which of two clashing entries is called the first.
  std::sort(files.begin(), files.end());
  Manifest all;
  for (const auto& file : files) {
    Manifest part = parseManifest(readFile(file), file.filename().string());
    append(all.images, part.images);
    append(all.sounds, part.sounds);
    append(all.particles, part.particles);
    append(all.skeletons, part.skeletons);
  }
  // Each file has passed on its own by now; this second pass finds names listed in two different
  // files.
  validate(all);
  return all;
}

Manifest loadManifestFile(const fs::path& file) { return parseManifest(readFile(file), file.filename().string()); }

// Cuts at the last dot only: "a.b.mp3" gives "a.b", and a name without a dot stays whole.
std::string soundStem(const std::string& soundName) {
  auto dot = soundName.rfind('.');
  return dot == std::string::npos ? soundName : soundName.substr(0, dot);
}

std::vector<std::string> soundCandidates(const std::string& soundName) {
  std::string stem = soundStem(soundName);
  return {stem + ".mp3", stem + ".ogg", stem + ".wav"};
}

// Generated sounds are WAV whatever ending the manifest gives: "tap.mp3" is written as "tap.wav".
// checkAssetRoot still finds it, since the name is one of soundCandidates().
std::string generatedSoundName(const std::string& soundName) { return soundStem(soundName) + ".wav"; }

std::string particleTextureName(const ParticleAsset& particles) {
  return "particle_" + particles.params.text("tex", "dot") + ".png";
}

std::string skeletonJsonName(const std::string& skeleton) { return skeleton + ".json"; }
std::string skeletonAtlasName(const std::string& skeleton) { return skeleton + ".atlas"; }
std::string skeletonPageName(const std::string& skeleton) { return skeleton + ".png"; }

// Collects the files of the root first, then goes through the entries and notes each name they
// use; what is left over is unused. If the root is no folder, the set stays empty and the entries'
// files are reported missing.
CheckReport checkAssetRoot(const Manifest& manifest, const fs::path& root) {
  std::set<std::string> files;
  // Entries whose kind cannot be told (a link that leads round to itself), with why: named, and the check goes on.
  std::map<std::string, std::string> untold;
  if (fs::is_directory(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // A link to a file stands for the file; a link to nothing is no file. The name is the
      // entry's own, not its target's (fs::relative would follow the link out of the root).
      std::error_code ec;
      const bool regular = entry.is_regular_file(ec);
      // Forward slashes on every platform, so that the path can be compared with the names of the
      // manifest.
      std::string relative = entry.path().lexically_relative(root).generic_string();
      if (relative.rfind(std::string(kManifestFolder) + "/", 0) == 0) continue;
      if (ec && ec != std::errc::no_such_file_or_directory) {
        untold[relative] = ec == std::errc::too_many_symbolic_link_levels
                               ? "a link that leads round in a loop, never to a file"
                               : "cannot be opened: " + ec.message();
        continue;
      }
      if (regular) files.insert(relative);
    }
  }
  CheckReport report;
  for (const auto& [name, why] : untold) report.corrupt.push_back({name, why});
  std::set<std::string> used;
  // Marks a name as used and reports it when it is not there. A name in `untold` is already
  // reported as corrupt and is not called missing as well.
  auto need = [&](const std::string& name) {
    used.insert(name);
    if (!files.count(name) && !untold.count(name)) report.missing.push_back(name);
  };
  // The images the game opens, each once however many entries name it.
  std::set<std::string> images;
  auto needImage = [&](const std::string& name) {
    need(name);
    if (files.count(name) && images.insert(name).second) report.images.push_back(name);
  };
  for (const auto& image : manifest.images) needImage(image.name);
  for (const auto& sound : manifest.sounds) {
    bool found = false;
    // The loop does not stop at the first hit: if both "tap.mp3" and "tap.wav" are there, both
    // count as used and both go into the report. Only when none of the three exists is the sound
    // missing, under the name the manifest gives it.
    for (const auto& candidate : soundCandidates(sound.name)) {
      if (files.count(candidate)) {
        used.insert(candidate);
        report.sounds.push_back(candidate);
        found = true;
      }
      // A candidate that exists but cannot be opened is already listed as corrupt, so the sound is
      // not reported missing too.
      found = found || untold.count(candidate);
    }
    if (!found) report.missing.push_back(sound.name);
  }
  for (const auto& particles : manifest.particles) {
    need(particles.name);
    if (!files.count(particles.name)) continue;
    report.particles.push_back(particles.name);
    // The texture is named relative to the property list; a list with its image inside names none.
    std::string texture = plistTexture(root / particles.name);
    const std::string folder = fs::path(particles.name).parent_path().generic_string();
    if (!texture.empty() && !folder.empty()) texture = folder + "/" + texture;
    // When the list names no texture, the shared "particle_<tex>.png" is taken, which also keeps
    // that file from being listed as unused.
    const std::string name = texture.empty() ? particleTextureName(particles) : texture;
    used.insert(name);
    if (files.count(name) && images.insert(name).second) report.images.push_back(name);
  }
  for (const auto& skeleton : manifest.skeletons) {
    need(skeletonJsonName(skeleton.name));
    need(skeletonAtlasName(skeleton.name));
    // The atlas says which pages it needs; the generated one has one page.
    std::vector<std::string> pages;
    // A skeleton goes into the report only when both its JSON file and its atlas are there, as
    // neither is enough alone. Its pages are asked for either way.
    const bool both = files.count(skeletonJsonName(skeleton.name)) && files.count(skeletonAtlasName(skeleton.name));
    if (files.count(skeletonAtlasName(skeleton.name))) pages = atlasPages(root / skeletonAtlasName(skeleton.name));
    // Also the case when the atlas is absent: the page "<name>.png" is then expected, and is
    // reported missing if it is not there.
    if (pages.empty()) pages.push_back(skeletonPageName(skeleton.name));
    for (const auto& page : pages) needImage(page);
    if (both) report.skeletons.push_back(skeleton.name);
  }
  // Entries in `untold` were never put into `files`, so they cannot turn up here as unused. The
  // set is sorted, and so is this part of the report.
  for (const auto& file : files)
    if (!used.count(file)) report.unused.push_back(file);
  return report;
}

// One line for each finding, grouped by kind, then a line of totals, which is written even when
// all three are 0.
void writeCheckReport(std::ostream& out, const CheckReport& report) {
  for (const auto& name : report.missing) out << "missing: " << printable(name) << "\n";
  for (const auto& [name, why] : report.corrupt) out << "corrupt: " << printable(name) << ": " << printable(why) << "\n";
  for (const auto& name : report.unused) out << "unused: " << printable(name) << "\n";
  out << report.missing.size() << " missing, " << report.corrupt.size() << " corrupt, " << report.unused.size()
      << " unused\n";
}

}  // namespace morvane::assets
