// The placeholder asset manifest: every image, sound, particle list and
// skeleton the game loads by name, with enough description (size, colour,
// shape, sound character, burst look, animations) to generate a readable
// placeholder. Also checks an asset root against it.
//
// Format (one asset per line; see assets/manifest/README.md):
//   image     <name.png> <W>x<H> <colour> <shape> [key=value ...]
//   sound     <name.mp3> <kind> <seconds> [key=value ...]
//   particles <name.plist> <look> <start colour> <end colour> [key=value ...]
//   skeleton  <name> <W>x<H> <look>
//   anim      <name> <seconds> <motion>       (belongs to the skeleton above)
// Tokens are separated by blanks; "double quotes" keep blanks inside a token.
// Brace groups {1..5} or {a,b,c} expand a line into copies (at most
// kMostCopies); all groups of a line must have the same count and are taken
// side by side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/assetgen/printable.h"

namespace morvane::assets {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where an entry came from, so that every later complaint can name the line.
struct Origin {
  std::string file;
  int line = 0;
};

// key=value options of one entry, checked for type when the line is parsed.
class Params {
 public:
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::string text(const std::string& key, const std::string& fallback = {}) const;
  double number(const std::string& key, double fallback) const;
  Point point(const std::string& key, Point fallback) const;
  Rect rect(const std::string& key, Rect fallback) const;
  Rgba colour(const std::string& key, Rgba fallback) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }

 private:
  std::map<std::string, std::string> values_;
};

struct ImageAsset {
  std::string name;
  int width = 0, height = 0;
  Rgba colour;
  std::string shape;
  Params params;
  Origin origin;
};

struct SoundAsset {
  std::string name;
  std::string kind;
  double seconds = 0;
  Params params;
  Origin origin;
};

struct ParticleAsset {
  std::string name;
  std::string look;
  Rgba startColour, endColour;
  Params params;
  Origin origin;
};

struct Animation {
  std::string name;
  double seconds = 0;
  std::string motion;
};

struct SkeletonAsset {
  std::string name;
  int width = 0, height = 0;
  std::string look;
  std::vector<Animation> animations;
  Origin origin;
};

struct Manifest {
  std::vector<ImageAsset> images;
  std::vector<SoundAsset> sounds;
  std::vector<ParticleAsset> particles;
  std::vector<SkeletonAsset> skeletons;
};

class ManifestError : public std::runtime_error {
 public:
  ManifestError(const Origin& origin, const std::string& message);
  const Origin& origin() const { return origin_; }

 private:
  Origin origin_;
};

// More copies of one line than any asset list needs: a typo such as
// {1..5000000} is refused instead of filling memory with names.
inline constexpr int kMostCopies = 1000;

// The vocabularies the generator knows; anything else is a parse error.
const std::vector<std::string>& imageShapes();
const std::vector<std::string>& soundKinds();
const std::vector<std::string>& particleLooks();
const std::vector<std::string>& skeletonLooks();
const std::vector<std::string>& animationMotions();
const std::vector<std::string>& particleTextures();  // tex= of particle entries

// Parses one manifest file's text. Throws ManifestError naming file and line.
Manifest parseManifest(std::string_view text, const std::string& fileName);

// Reads every *.txt file of a folder in name order into one manifest; a name
// listed twice (in one file or two) is an error.
Manifest loadManifestDir(const std::filesystem::path& dir);
// Reads one manifest file. Throws ManifestError naming file and line.
Manifest loadManifestFile(const std::filesystem::path& file);

// The folder inside an asset root that holds the copied manifest.
inline constexpr const char* kManifestFolder = "manifest";

// File names that follow from an entry.
std::string soundStem(const std::string& soundName);                     // "Other button.mp3" -> "Other button"
std::vector<std::string> soundCandidates(const std::string& soundName);  // stem + .mp3/.ogg/.wav
std::string generatedSoundName(const std::string& soundName);            // stem + ".wav"
std::string particleTextureName(const ParticleAsset& particles);
std::string skeletonJsonName(const std::string& skeleton);
std::string skeletonAtlasName(const std::string& skeleton);
std::string skeletonPageName(const std::string& skeleton);

struct CheckReport {
  std::vector<std::string> missing;  // names the game uses that the root lacks
  std::vector<std::string> unused;   // files of the root that nothing uses
  // What the root has of what the game uses, by the way the game opens it,
  // for whoever opens them (the game's --check-assets).
  std::vector<std::string> images, sounds, particles;
  std::vector<std::string> skeletons;  // by name: NAME.json read with NAME.atlas
  // Files that are there but cannot be used, with what is wrong.
  std::vector<std::pair<std::string, std::string>> corrupt;
  bool ok() const { return missing.empty() && corrupt.empty(); }
};

// Compares an asset root with the manifest. Sounds count under any of their
// candidate names; a skeleton needs its .json, .atlas and page. Particle
// textures, skeleton pages and the copied manifest are not reported unused.
CheckReport checkAssetRoot(const Manifest& manifest, const std::filesystem::path& root);


// Human-readable listing of a report, one name a line, each name and reason printable.
void writeCheckReport(std::ostream& out, const CheckReport& report);

}  // namespace morvane::assets
