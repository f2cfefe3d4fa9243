/*
 * Runs the asset generator on a small manifest in temporary folders and reads the results back
 * through libpng, pugixml, a JSON parser and a hand-decoded WAV header. The fixture writes the
 * manifest and its score to disk and parses them; tests that inspect files then call run() and
 * look in the output folder. Two of them call run() twice: one relies on the first run's files
 * still being there, the other clears them in between. The refusal test keeps folders of its own,
 * and the label tests work in memory without writing files.
 */
#include "tools/assetgen/generate.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "tests/assets/temp_folder.h"
#include "tools/assetgen/image_art.h"
#include "tools/assetgen/sound_level.h"
#include "tools/assetgen/sound_synth.h"

namespace morvane::assets {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

constexpr const char* kSmallManifest = R"(
image Probe.png 40x40 #ff00ff80 rect
image Tool.png 120x90 steel rect grip=100,80 tip=-20,10
image "Wide one.png" 300x20 skin bar
sound "Other button.mp3" click 0.12
sound Rub.mp3 rub 1.5 loop=1
sound Music.mp3 tune 3 score=jingle
sound Hello.mp3 voice 1.2 say="Hello!"
particles Burst.plist burst gold #ff000000 tex=star
particles Beam.plist beam red #ff000000 angle=197.5
skeleton Kid 300x560 girl
  anim Idle_eb_happy 2.0 idle-happy
  anim Pain_1 1.4 pain
  anim Front_hend 1.0 front-hands
)";

class Generate : public ::testing::Test {
 protected:
  // Both files must be on disk before loadManifestDir() reads the folder. The score lasts 1 + 1 +
  // 2 = 4 beats, since e4 carries on the length of c4; at tempo 120 that is 2 s, which fits the 3
  // s listed for Music.mp3. A score longer than its listing would be refused.
  Generate() {
    writeFile(manifestDir / "small.txt", kSmallManifest);
    writeFile(manifestDir / "tunes/jingle.tune", "tempo 120\npart piano\n  c4:1 e4 g4:2\n");
    manifest = loadManifestDir(manifestDir);
  }
  // An empty art path stands for a run without real art. Repeated calls write into the same
  // folder, so a later run meets what an earlier one left.
  GenerateSummary run(const std::filesystem::path& art = {}) {
    return generateAssets(manifest, manifestDir, art, out.path());
  }

  // Declared before manifestDir, whose initialiser uses it: members are initialised in the order
  // of declaration.
  TempFolder folder;
  std::filesystem::path manifestDir = folder / "manifest";
  // Kept apart from the manifest's folder, so that walking it finds just what the generator put
  // there.
  TempFolder out;
  Manifest manifest;
};

struct PngInfo {
  png_uint_32 width = 0, height = 0;
  // No PNG colour type is -1, so a file that could not be opened fails the colour check as well as
  // the size check.
  int colourType = -1, bitDepth = 0;
};

// Reads the header fields without decoding the pixels. A file that does not open gives the default
// PngInfo.
PngInfo readPngHeader(const std::filesystem::path& path) {
  PngInfo info;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return info;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pngInfo = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point with a non-zero value, which skips the
  // block. The clean-up below it therefore runs after a failure too.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, pngInfo);
    info.width = png_get_image_width(png, pngInfo);
    info.height = png_get_image_height(png, pngInfo);
    info.colourType = png_get_color_type(png, pngInfo);
    info.bitDepth = png_get_bit_depth(png, pngInfo);
  }
  png_destroy_read_struct(&png, &pngInfo, nullptr);
  std::fclose(file);
  return info;
}

// Builds the number from the highest byte down: bytes 10 01 00 00 (hex) give 0, 0, 1 and then 1 <<
// 8 | 0x10 = 272. The cast matters because char may be signed, and a byte of 0x80 or more would
// then fill the upper bits with ones. The caller makes sure that at + 3 lies inside the string.
std::uint32_t le32(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t le16(const std::string& bytes, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

// A fault in a score is found before anything is written: no asset root
// half made, its pictures in place and its sounds missing.
TEST(GenerateRefusal, LeavesNothingWritten) {
  TempFolder folder, out;
  writeFile(folder / "manifest/a.txt",
            "image Probe.png 40x40 red rect\nsound Good.mp3 click 0.2\nsound Music.mp3 tune 3 score=bad\n");
  writeFile(folder / "manifest/tunes/bad.tune", "tempo 120\npart piano\n  c4:1 c1e10\n");
  // Stands outside the try block because the manifest itself must load: the fault shows up when
  // the score is read, not when the listing is.
  Manifest manifest = loadManifestDir(folder / "manifest");
  try {
    // The root does not exist yet, so finding it afterwards would prove that something had been
    // made.
    generateAssets(manifest, folder / "manifest", {}, out / "root");
    ADD_FAILURE() << "made the assets of a bad score";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("a.txt:3: Music.mp3: bad.tune:3: bad octave '1e10'"), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(out / "root"));
}

TEST_F(Generate, PngsHaveTheManifestSize) {
  run();
  for (const auto& image : manifest.images) {
    PngInfo info = readPngHeader(out / image.name);
    EXPECT_EQ(info.width, static_cast<png_uint_32>(image.width)) << image.name;
    EXPECT_EQ(info.height, static_cast<png_uint_32>(image.height)) << image.name;
    // The writer may choose either form for a picture, a palette or full RGBA, so both are
    // accepted.
    EXPECT_TRUE(info.colourType == PNG_COLOR_TYPE_PALETTE || info.colourType == PNG_COLOR_TYPE_RGBA) << image.name;
    EXPECT_EQ(info.bitDepth, 8) << image.name;
  }
}

TEST_F(Generate, WavsAreMonoSixteenBitOfTheListedLength) {
  run();
  for (const auto& sound : manifest.sounds) {
    std::string bytes = readFile(out / generatedSoundName(sound.name));
    // An ASSERT, because the checks below read at fixed offsets within the first 44 bytes and must
    // not run past a short file.
    ASSERT_GE(bytes.size(), 44u) << sound.name;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the eight bytes of the tag and of the size field itself.
    EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(bytes, 20), 1);  // PCM
    EXPECT_EQ(le16(bytes, 22), 1);  // mono
    EXPECT_EQ(le32(bytes, 24), static_cast<std::uint32_t>(kSampleRate));
    EXPECT_EQ(le16(bytes, 34), 16);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The data size is in bytes, and a mono 16-bit sample takes two.
    std::uint32_t samples = le32(bytes, 40) / 2;
    // A listed length need not be a whole number of samples, so one sample of difference is
    // allowed.
    EXPECT_NEAR(samples / static_cast<double>(kSampleRate), sound.seconds, 1.0 / kSampleRate) << sound.name;
    // Nothing may follow the samples: the data chunk ends where the file ends.
    EXPECT_EQ(bytes.size(), 44u + samples * 2);
  }
}

// Every synthesised kind, once as a one-shot and once as a loop: it is
// heard, ends without a click, and as a loop runs on into its start.
TEST_F(Generate, EveryEffectIsAudibleAndLoopsJoinWithoutAJump) {
  for (const auto& kind : soundKinds()) {
    // These two need words or a score, which the bare SoundAsset below does not have.
    if (kind == "voice" || kind == "tune") continue;
    for (bool loop : {false, true}) {
      SoundAsset sound{"k_" + kind + ".mp3", kind, 1.0, {}, {}};
      if (loop) sound.params.set("loop", "1");
      auto samples = synthesize(sound, {});
      ASSERT_EQ(samples.size(), static_cast<size_t>(kSampleRate)) << kind;
      Signal signal(samples.begin(), samples.end());
      // Brings the 16-bit samples into -1 to 1, the scale on which the level functions measure.
      for (double& x : signal) x /= 32768;
      EXPECT_NEAR(loudnessDb(signal), loop ? kLoopLoudnessDb : kLoudnessDb, 2) << kind;
      EXPECT_LE(peakDb(signal), kPeakCeilingDb + 0.01) << kind;
      // A loop may step from its last sample to its first by no more than the steepest step near
      // the join. A one-shot has no join, so its last 2 ms must instead lie more than 20 dB below
      // the target loudness.
      LoopJoin join = loopJoin(signal);
      if (loop)
        EXPECT_LE(join.jump, join.steepest) << kind;
      else
        EXPECT_LT(endDb(signal, 0.002), kLoudnessDb - 20) << kind;
    }
  }
}

TEST_F(Generate, PlistsAreParticleDesignerXml) {
  run();
  for (const auto& particles : manifest.particles) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((out / particles.name).c_str())) << particles.name;
    std::map<std::string, std::string> values;
    // A plist dict holds keys and values as alternating siblings, so the element after a key is
    // its value.
    for (auto key : doc.select_nodes("/plist/dict/key"))
      values[key.node().text().get()] = key.node().next_sibling().text().get();
    for (const char* key :
         {"maxParticles", "duration", "emitterType", "angle", "speed", "gravityx", "gravityy", "particleLifespan",
          "startParticleSize", "finishParticleSize", "startColorRed", "finishColorAlpha", "sourcePositionVariancex",
          "sourcePositionVariancey", "emissionRate", "textureFileName"})
      EXPECT_TRUE(values.count(key)) << particles.name << " lacks " << key;
    EXPECT_GT(std::stod(values["maxParticles"]), 0);
    EXPECT_TRUE(std::filesystem::exists(out / values["textureFileName"])) << values["textureFileName"];
  }
  pugi::xml_document beam;
  beam.load_file((out / "Beam.plist").c_str());
  // Compared as text: the angle of the manifest line must arrive with its fraction, not rounded to
  // 197 or 198.
  EXPECT_STREQ(beam.select_node("/plist/dict/key[.='angle']").node().next_sibling().text().get(), "197.5");
}

// The largest key time over every timeline of an animation.
double duration(const nlohmann::json& animation) {
  // Stays 0 when there are no keys, which the caller's check for a length above 0 then catches.
  double end = 0;
  for (const char* group : {"bones", "slots"}) {
    // The json is const, and operator[] on a const object must not be asked for a missing key.
    if (!animation.contains(group)) continue;
    // Goes from bone or slot name to timeline type to the list of keys. A key without a time
    // counts as time 0, so keys at none, 0.7 and 1.4 give 1.4.
    for (const auto& [name, timelines] : animation[group].items())
      for (const auto& [type, keys] : timelines.items())
        for (const auto& key : keys) end = std::max(end, key.value("time", 0.0));
  }
  return end;
}

TEST_F(Generate, SkeletonHasTheSleeveSlotAndEveryAnimation) {
  run();
  auto json = nlohmann::json::parse(readFile(out / "Kid.json"));
  bool sleeve = false;
  for (const auto& slot : json["slots"]) sleeve = sleeve || slot["name"] == "L_slive";
  EXPECT_TRUE(sleeve);
  for (const auto& animation : manifest.skeletons[0].animations) {
    ASSERT_TRUE(json["animations"].contains(animation.name)) << animation.name;
    double seconds = duration(json["animations"][animation.name]);
    EXPECT_GT(seconds, 0) << animation.name;
    // Exact, so the last key must sit on the listed length itself.
    EXPECT_DOUBLE_EQ(seconds, animation.seconds) << animation.name;
  }
  // The face changes: in pain the patient cries, eyes squeezed shut, mouth wailing, tears.
  const auto& pain = json["animations"]["Pain_1"]["slots"];
  // Index 1 is the second key of the timeline, where the face has changed.
  EXPECT_EQ(pain["mouth"]["attachment"][1]["name"], "mouth-wail");
  EXPECT_EQ(pain["eye_l"]["attachment"][1]["name"], "eye-shut");
  EXPECT_EQ(pain["tears_l"]["attachment"][1]["name"], "tears");

  // Every region a skin names is on the page the atlas names.
  std::string atlas = readFile(out / "Kid.atlas");
  EXPECT_NE(atlas.find("\nKid.png\nsize: "), std::string::npos);
  PngInfo page = readPngHeader(out / "Kid.png");
  EXPECT_GT(page.width, 0u);
  // The line breaks around the path make the search match a whole region name; without them
  // "mouth" would also be found inside "mouth-wail".
  for (const auto& [slot, attachments] : json["skins"][0]["attachments"].items())
    for (const auto& [name, attachment] : attachments.items())
      EXPECT_NE(atlas.find("\n" + attachment["path"].get<std::string>() + "\n  rotate:"), std::string::npos)
          << slot << "/" << name;
}

TEST_F(Generate, RealArtTakesPrecedenceNameByName) {
  // A first run without art leaves the generated .wav behind, so the run with art has something
  // stale to remove.
  run();
  EXPECT_TRUE(std::filesystem::exists(out / "Other button.wav"));
  TempFolder art;
  // This is no PNG at all, which shows that art is copied byte for byte and not decoded.
  writeFile(art / "Probe.png", "real probe");
  writeFile(art / "Other button.mp3", "ID3 real button");
  writeFile(art / "README.md", "notes for artists");
  writeFile(art / "Kid.json", "{}");
  GenerateSummary summary = run(art.path());
  // Probe.png, Other button.mp3 and Kid.json. README.md matches no entry, so it is neither counted
  // nor copied.
  EXPECT_EQ(summary.fromArt, 3);
  EXPECT_EQ(readFile(out / "Probe.png"), "real probe");
  EXPECT_EQ(readFile(out / "Other button.mp3"), "ID3 real button");
  EXPECT_FALSE(std::filesystem::exists(out / "Other button.wav")) << "stale generated sound left beside the art";
  EXPECT_FALSE(std::filesystem::exists(out / "README.md"));
  EXPECT_EQ(readFile(out / "Kid.json"), "{}");
  EXPECT_EQ(readPngHeader(out / "Tool.png").width, 120u);  // not in the art: still generated
}

TEST_F(Generate, IsDeterministicAndCopiesTheManifest) {
  run();
  std::map<std::string, std::string> first;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path()))
    if (entry.is_regular_file()) first[entry.path().lexically_relative(out.path()).string()] = readFile(entry.path());
  // Cleared so that a file the second run fails to make cannot be mistaken for one left by the
  // first.
  std::filesystem::remove_all(out.path());
  run();
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(readFile(entry.path()), first[entry.path().lexically_relative(out.path()).string()]) << entry.path();
  }
  // The loop visits just the files that exist now; a file missing from the second run shows up in
  // this count.
  EXPECT_EQ(files, first.size());
  EXPECT_EQ(readFile(out / "manifest/small.txt"), kSmallManifest);
}

TEST(Labels, DropTheGamePrefixesAndTheExtension) {
  // Prefixes go one after another, so CS_1902020_CMN_UT_RedRoundHint ends as RedRoundHint. Digits
  // run together with the name go too (010421LSL1Tray gives LSL1Tray), while digits within it
  // stay, as in UseTool2.
  const std::pair<const char*, const char*> cases[] = {{"MVR_010421_V1UseTool2.png", "UseTool2"},
                                                       {"MVR_010421LSL1Tray.png", "LSL1Tray"},
                                                       {"CMN_Table.png", "Table"},
                                                       {"UI_Next.png", "Next"},
                                                       {"CS_1902020_CMN_UT_RedRoundHint.png", "RedRoundHint"},
                                                       {"MVR_30321_boy.png", "boy"},
                                                       {"Indication.png", "Indication"}};
  for (auto [name, label] : cases) EXPECT_EQ(defaultLabel(name), label) << name;
}

TEST(Labels, AreWrittenOnlyForDevelopers) {
  // The game's pictures carry no words: a label changes a picture only when asked for.
  for (const char* shape : {"rect", "round", "drawing of=tweezers"}) {
    // Draws a one-line manifest in memory. The label is the sole difference between the pictures
    // compared, so differing pixels can come from nothing else.
    auto picture = [&](const std::string& label, bool labels) {
      std::string line = std::string("image a.png 160x80 steel ") + shape + " label=" + label;
      return drawImage(parseManifest(line, "t.txt").images.at(0), labels).pixels();
    };
    EXPECT_EQ(picture("tweezers", false), picture("none", false)) << shape;
    EXPECT_NE(picture("tweezers", true), picture("none", true)) << shape;
  }
}

}  // namespace
}  // namespace morvane::assets
