/*
 * Checks the loader that turns a particle property list into an EmitterConfig, and the decoder for
 * the texture image such a list can carry. Property lists come from a fixed sample or are put
 * together by plistText, then go to parseEmitterConfig as text or through a file in the test temp
 * directory to loadEmitterConfig. File loads run inside logLinesOf, which captures stderr, so a
 * test can check both the config and how many lines were logged. Broken input must give an invalid
 * config and one line naming the file. Texture tests go the other way round first: they gzip and
 * base64 known bytes, then expect the decoder to give them back or refuse them.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/particles/embedded_texture.h"
#include "engine/particles/emitter_config.h"
#include "tests/particles/plist_text.h"

namespace {

using namespace engine::particles;
using particles_test::base64;
using particles_test::Entries;
using particles_test::plistText;
using particles_test::real;

// The shape of a burst as the designer tool exports it, with keys we do not
// read and an empty <integer> the tool is known to write.
const char* const kBurstFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>configName</key>
	<string>EventBurst</string>
	<key>angle</key>
	<real>90</real>
	<key>angleVariance</key>
	<real>360</real>
	<key>blendFuncDestination</key>
	<integer>1</integer>
	<key>blendFuncSource</key>
	<integer>770</integer>
	<key>duration</key>
	<real>0.1</real>
	<key>emitterType</key>
	<real>0</real>
	<key>finishColorAlpha</key>
	<real>0</real>
	<key>finishColorBlue</key>
	<real>0.2</real>
	<key>finishColorGreen</key>
	<real>0.5</real>
	<key>finishColorRed</key>
	<real>1</real>
	<key>finishColorVarianceAlpha</key>
	<real>0</real>
	<key>finishParticleSize</key>
	<real>-1</real>
	<key>finishParticleSizeVariance</key>
	<real>0</real>
	<key>gravityx</key>
	<integer></integer>
	<key>gravityy</key>
	<real>-300</real>
	<key>maxParticles</key>
	<real>120</real>
	<key>maxRadius</key>
	<real>80</real>
	<key>maxRadiusVariance</key>
	<real>5</real>
	<key>minRadius</key>
	<real>2</real>
	<key>minRadiusVariance</key>
	<real>1</real>
	<key>particleLifespan</key>
	<real>0.8</real>
	<key>particleLifespanVariance</key>
	<real>0.3</real>
	<key>radialAccelVariance</key>
	<real>12</real>
	<key>radialAcceleration</key>
	<real>-40</real>
	<key>rotatePerSecond</key>
	<real>30</real>
	<key>rotatePerSecondVariance</key>
	<real>3</real>
	<key>rotationEnd</key>
	<real>180</real>
	<key>rotationEndVariance</key>
	<real>15</real>
	<key>rotationIsDir</key>
	<false/>
	<key>rotationStart</key>
	<real>0</real>
	<key>rotationStartVariance</key>
	<real>45</real>
	<key>sourcePositionVariancex</key>
	<real>10</real>
	<key>sourcePositionVariancey</key>
	<real>6</real>
	<key>sourcePositionx</key>
	<real>160</real>
	<key>sourcePositiony</key>
	<real>240</real>
	<key>speed</key>
	<real>350</real>
	<key>speedVariance</key>
	<real>90</real>
	<key>startColorAlpha</key>
	<real>1</real>
	<key>startColorBlue</key>
	<real>0.1</real>
	<key>startColorGreen</key>
	<real>0.8</real>
	<key>startColorRed</key>
	<real>0.9</real>
	<key>startColorVarianceBlue</key>
	<real>0.05</real>
	<key>startParticleSize</key>
	<real>32</real>
	<key>startParticleSizeVariance</key>
	<real>8</real>
	<key>tangentialAccelVariance</key>
	<real>7</real>
	<key>tangentialAcceleration</key>
	<real>20</real>
	<key>textureFileName</key>
	<string>star.png</string>
	<key>yCoordFlipped</key>
	<integer>1</integer>
</dict>
</plist>
)";

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller gets the path and opens the file. Binary mode keeps line endings as given. A second call
// with the same name overwrites the first file.
std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The lines the engine log wrote while `load` ran.
template <typename Load>
std::vector<std::string> logLinesOf(Load load) {
    // Captures cannot nest, so `load` must not start one of its own. Everything written to stderr
    // while it runs is counted, whoever wrote it.
    testing::internal::CaptureStderr();
    load();
    const std::string captured = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < captured.size()) {
        // For "a\nb" the first pass finds 1 and stores "a". The second finds npos, and substr cuts
        // the oversized length down to what is left, "b". A final newline adds no empty line,
        // because start then equals the size and the loop ends.
        const size_t end = captured.find('\n', start);
        lines.push_back(captured.substr(start, end - start));
        // Needed to end the loop: npos + 1 wraps to 0, which would start again from the first
        // line.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

TEST(EmitterConfig, ReadsEveryKeyOfADesignerBurstFile) {
    const auto path = writeFile("EventBurst.plist", kBurstFile);
    EmitterConfig config;
    const auto lines = logLinesOf([&] { config = loadEmitterConfig(path); });

    // Keys the config has no field for, such as configName and yCoordFlipped, and the empty
    // <integer> must all pass without a log line.
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(config.valid);
    EXPECT_EQ(config.name, path.string());
    EXPECT_EQ(config.maxParticles, 120);
    EXPECT_FLOAT_EQ(config.duration, 0.1f);
    EXPECT_EQ(config.type, EmitterType::Gravity);
    EXPECT_FLOAT_EQ(config.angle, 90.0f);
    EXPECT_FLOAT_EQ(config.angleVariance, 360.0f);
    EXPECT_FLOAT_EQ(config.speed, 350.0f);
    EXPECT_FLOAT_EQ(config.speedVariance, 90.0f);
    // gravityx is the empty <integer> in the sample. It reads as 0 and does not make the file
    // invalid.
    EXPECT_FLOAT_EQ(config.gravity.x, 0.0f);
    EXPECT_FLOAT_EQ(config.gravity.y, -300.0f);
    EXPECT_FLOAT_EQ(config.radialAcceleration, -40.0f);
    EXPECT_FLOAT_EQ(config.radialAccelerationVariance, 12.0f);
    EXPECT_FLOAT_EQ(config.tangentialAcceleration, 20.0f);
    EXPECT_FLOAT_EQ(config.tangentialAccelerationVariance, 7.0f);
    EXPECT_FLOAT_EQ(config.lifespan, 0.8f);
    EXPECT_FLOAT_EQ(config.lifespanVariance, 0.3f);
    EXPECT_FLOAT_EQ(config.startSize, 32.0f);
    EXPECT_FLOAT_EQ(config.startSizeVariance, 8.0f);
    // A negative finish size is kept as written, neither clamped to 0 nor refused.
    EXPECT_FLOAT_EQ(config.finishSize, -1.0f);
    EXPECT_FLOAT_EQ(config.rotationStart, 0.0f);
    EXPECT_FLOAT_EQ(config.rotationStartVariance, 45.0f);
    EXPECT_FLOAT_EQ(config.rotationEnd, 180.0f);
    EXPECT_FLOAT_EQ(config.rotationEndVariance, 15.0f);
    EXPECT_FLOAT_EQ(config.sourcePosition.x, 160.0f);
    EXPECT_FLOAT_EQ(config.sourcePosition.y, 240.0f);
    EXPECT_FLOAT_EQ(config.sourcePositionVariance.x, 10.0f);
    EXPECT_FLOAT_EQ(config.sourcePositionVariance.y, 6.0f);
    EXPECT_FLOAT_EQ(config.startColor.r, 0.9f);
    EXPECT_FLOAT_EQ(config.startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(config.startColor.b, 0.1f);
    EXPECT_FLOAT_EQ(config.startColor.a, 1.0f);
    EXPECT_FLOAT_EQ(config.startColorVariance.b, 0.05f);
    EXPECT_FLOAT_EQ(config.finishColor.r, 1.0f);
    EXPECT_FLOAT_EQ(config.finishColor.g, 0.5f);
    EXPECT_FLOAT_EQ(config.finishColor.b, 0.2f);
    EXPECT_FLOAT_EQ(config.finishColor.a, 0.0f);
    EXPECT_FLOAT_EQ(config.maxRadius, 80.0f);
    EXPECT_FLOAT_EQ(config.maxRadiusVariance, 5.0f);
    EXPECT_FLOAT_EQ(config.minRadius, 2.0f);
    EXPECT_FLOAT_EQ(config.minRadiusVariance, 1.0f);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, 30.0f);
    EXPECT_FLOAT_EQ(config.rotatePerSecondVariance, 3.0f);
    EXPECT_EQ(config.blendSource, 770);
    EXPECT_EQ(config.blendDestination, 1);
    EXPECT_EQ(config.textureFileName, "star.png");
    // The sample names a texture file but has no textureImageData, so there are no image bytes to
    // hold.
    EXPECT_TRUE(config.textureImage.empty());
    // No rate in the file: the pool divided by the lifespan.
    EXPECT_FLOAT_EQ(config.emissionRate, 120.0f / 0.8f);
}

// Without the emissionRate key the rate would be 50 / 2 = 25, so 400 can only come from the file.
TEST(EmitterConfig, AnEmissionRateInTheFileWins) {
    const auto config = parseEmitterConfig(
        plistText({{"maxParticles", real(50)}, {"particleLifespan", real(2)}, {"emissionRate", real(400)}}),
        "rate.plist");
    ASSERT_TRUE(config.valid);
    EXPECT_FLOAT_EQ(config.emissionRate, 400.0f);
}

// The pool is an <integer> and the type a <real>, so both number elements are accepted for whole
// values. No particleLifespan is given, and the config is still valid.
TEST(EmitterConfig, RadialTypeIsRead) {
    const auto config =
        parseEmitterConfig(plistText({{"maxParticles", "<integer>5</integer>"}, {"emitterType", real(1)}}), "r");
    ASSERT_TRUE(config.valid);
    EXPECT_EQ(config.type, EmitterType::Radial);
}

// The label becomes part of both the test name and the file name. It must therefore be unique and
// hold only letters, digits and underscores, which is what GoogleTest allows in a parameter name.
struct BrokenFile {
    const char* label;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFile. Failures then show the label instead of the whole file text.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.label; }

class BrokenFiles : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFiles, GiveAnInvalidConfigAndOneLogLineNamingTheFile) {
    const std::string name = std::string("broken_") + GetParam().label + ".plist";
    const auto path = writeFile(name, GetParam().text);
    EmitterConfig config;
    // Set to true beforehand so that the false expected below has to come from the loader's
    // result.
    config.valid = true;
    const auto lines = logLinesOf([&] { config = loadEmitterConfig(path); });

    EXPECT_FALSE(config.valid);
    // Several cases hold a good maxParticles of 10 next to the bad entry. Expecting 0 shows that
    // values read before the error are not handed out with the invalid config.
    EXPECT_EQ(config.maxParticles, 0);
    // This is an ASSERT because the next line indexes lines[0], which must exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
}

// A valid file that two cases damage: one keeps only its first half, the other cuts it before
// </dict> and adds a key with no value after it.
const std::string kGood = plistText({{"maxParticles", real(10)}, {"particleLifespan", real(1)}});

// Each text breaks one rule. "9O" ends in a letter, so a parser that stops after the 9 would
// wrongly take it, and "inf" is a number to many parsers but not a usable speed. The pool of 1e9
// still fits a 32-bit int, so it has to be refused by a limit and not by overflow. The texture
// text fails on '!', which is outside the base64 alphabet.
INSTANTIATE_TEST_SUITE_P(
    EmitterConfig, BrokenFiles,
    testing::Values(
        BrokenFile{"empty", ""},
        BrokenFile{"not_xml", "maxParticles = 10\n"},
        BrokenFile{"truncated", kGood.substr(0, kGood.size() / 2)},
        BrokenFile{"no_dict", "<plist version=\"1.0\"><array><real>1</real></array></plist>"},
        BrokenFile{"not_plist", "<dict><key>maxParticles</key><real>10</real></dict>"},
        BrokenFile{"no_max_particles", plistText({{"particleLifespan", real(1)}})},
        BrokenFile{"string_for_number", plistText({{"maxParticles", "<string>ten</string>"}})},
        BrokenFile{"bool_for_number", plistText({{"maxParticles", real(10)}, {"speed", "<true/>"}})},
        BrokenFile{"garbage_number", plistText({{"maxParticles", real(10)}, {"angle", "<real>9O</real>"}})},
        BrokenFile{"infinite_number", plistText({{"maxParticles", real(10)}, {"speed", "<real>inf</real>"}})},
        BrokenFile{"number_for_string", plistText({{"maxParticles", real(10)}, {"textureFileName", real(3)}})},
        BrokenFile{"key_without_value", kGood.substr(0, kGood.find("</dict>")) + "<key>angle</key></dict></plist>"},
        BrokenFile{"value_without_key",
                   "<plist><dict><real>4</real><key>maxParticles</key><real>10</real></dict></plist>"},
        BrokenFile{"negative_pool", plistText({{"maxParticles", real(-5)}})},
        BrokenFile{"huge_pool", plistText({{"maxParticles", real(1e9)}})},
        BrokenFile{"unknown_emitter_type", plistText({{"maxParticles", real(10)}, {"emitterType", real(7)}})},
        BrokenFile{"negative_rate", plistText({{"maxParticles", real(10)}, {"emissionRate", real(-1)}})},
        BrokenFile{"bad_texture_data",
                   plistText({{"maxParticles", real(10)}, {"textureImageData", "<string>H4sI!!!!</string>"}})}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.label); });

// Here the file cannot be opened at all, unlike the broken files, which open and fail on their
// content. The log rule is the same: one line with the name. No test may write a file of this name
// to the temp directory.
TEST(EmitterConfig, AMissingFileLogsOneLineNamingIt) {
    const auto path = std::filesystem::path(testing::TempDir()) / "NoSuchParticle.plist";
    EmitterConfig config;
    const auto lines = logLinesOf([&] { config = loadEmitterConfig(path); });
    EXPECT_FALSE(config.valid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchParticle.plist"), std::string::npos);
}

std::vector<uint8_t> gzipped(const std::vector<uint8_t>& bytes) {
    // Zeroing the struct leaves the allocator pointers null, which tells zlib to use its own.
    // deflateInit2 reads them, so this must come first.
    z_stream stream{};
    // 15 + 16: gzip wrapping, as the designer tool writes it.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs the initialised stream, since the bound depends on its settings. With
    // this much room a single deflate call can finish.
    std::vector<uint8_t> out(deflateBound(&stream, uLong(bytes.size())) + 32);
    // zlib declares next_in without const, but deflate only reads from it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    // Z_STREAM_END means that all input was used and the gzip trailer written. Z_OK here would
    // mean that the output buffer was too small.
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Wrapped at 64 columns like the tool's export, to exercise whitespace skipping.
// Looks like the start of a PNG file, with enough varied bytes to compress unevenly.
std::vector<uint8_t> fakeImage() {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The cast keeps the low 8 bits: i = 7 gives 259, stored as 3, and i = 8 gives 296 ^ 1 = 297,
    // stored as 41. With the 8 signature bytes the image has 3009 bytes, enough for base64 text of
    // many lines.
    for (int i = 0; i < 3001; ++i) bytes.push_back(uint8_t((i * 37) ^ (i >> 3)));
    return bytes;
}

// The whole path in one go: base64 with line breaks, then gzip, then the bytes compared one by
// one. The file name is kept beside the embedded image, not replaced by it.
TEST(EmitterConfig, EmbeddedTextureIsInflatedToTheImageBytes) {
    const auto image = fakeImage();
    const auto config = parseEmitterConfig(
        plistText({{"maxParticles", real(10)},
                   {"textureFileName", "<string>spark.png</string>"},
                   {"textureImageData", "<string>" + base64(gzipped(image)) + "</string>"}}),
        "embedded.plist");
    ASSERT_TRUE(config.valid);
    EXPECT_EQ(config.textureFileName, "spark.png");
    EXPECT_EQ(config.textureImage, image);
}

// Data without gzip wrapping skips inflation. The result is an optional, and an empty one never
// equals the image, so this also checks that decoding succeeded.
TEST(EmbeddedTexture, UncompressedImageBytesAreTakenAsTheyAre) {
    const auto image = fakeImage();
    EXPECT_EQ(decodeEmbeddedTexture(base64(image)), image);
}

// The first half still begins with a proper gzip header, so the decoder starts inflating and must
// notice that the stream never reaches its end. A partly inflated image must not be returned.
TEST(EmbeddedTexture, TruncatedGzipIsRefused) {
    auto packed = gzipped(fakeImage());
    packed.resize(packed.size() / 2);
    EXPECT_FALSE(decodeEmbeddedTexture(base64(packed)).has_value());
}

TEST(EmbeddedTexture, OversizedImageIsRefused) {
    // One byte over the limit. Zeros shrink to a tiny gzip stream, so the limit has to be applied
    // to the inflated size and not to the length of the text.
    const std::vector<uint8_t> huge(kMaxEmbeddedImageBytes + 1, 0);
    EXPECT_FALSE(decodeEmbeddedTexture(base64(gzipped(huge))).has_value());
}

// An empty optional means the text must be refused, while an empty string means it decodes to no
// bytes.
struct Base64Case {
    const char* text;
    std::optional<std::string> bytes;
};

// The quotes keep the empty text and leading spaces visible in test output.
void PrintTo(const Base64Case& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class Base64Cases : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Cases, Decode) {
    const auto decoded = decodeBase64(GetParam().text);
    // Asks whether a result is expected at all, not whether it is empty, so the "" case goes on to
    // the comparison below.
    if (!GetParam().bytes) {
        EXPECT_FALSE(decoded.has_value());
        return;
    }
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *GetParam().bytes);
}

// Whitespace may stand anywhere, and missing padding is accepted: "TQ" after the newline carries
// 12 bits, enough for the one byte "M". A lone "T" has only 6 bits, too few for a byte, and is
// refused. So are text after padding, a third '=', and '*', which is outside the alphabet.
INSTANTIATE_TEST_SUITE_P(EmbeddedTexture, Base64Cases,
                         testing::Values(Base64Case{"", ""}, Base64Case{"TWFu", "Man"}, Base64Case{"TWE=", "Ma"},
                                         Base64Case{"TQ==", "M"}, Base64Case{" TW\nFu\r\n", "Man"},
                                         Base64Case{"TWFu\nTQ", "ManM"}, Base64Case{"TQ=x", std::nullopt},
                                         Base64Case{"T", std::nullopt}, Base64Case{"TQ===", std::nullopt},
                                         Base64Case{"TW*u", std::nullopt}));

}  // namespace
