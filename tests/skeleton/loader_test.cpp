// Loading from files and text: what is read, the accepted variants, and a
// table of broken files that must each give nullptr and one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_loader.h"
#include "tests/skeleton/test_skeleton.h"

namespace engine::skeleton {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A folder of its own for each test, so test processes can run side by side.
class LoaderTest : public ::testing::Test {
protected:
    // The folder is named after the test alone, without the fixture's name, so test names must
    // stay unique within this fixture. Removing it before creating it clears files left by a run
    // that ended before the destructor.
    LoaderTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("morvane_skeleton_" + std::string(info->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~LoaderTest() override { fs::remove_all(dir); }

    // Writes the text byte for byte, since binary mode leaves line endings alone, and returns the
    // full path. The stream is a temporary that closes at the end of its statement, so the
    // contents are on disk before a loader opens the path. Writing the same name again replaces
    // the file.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path dir;
};

// Covers the route through real files, then follows the links between the loaded tables: parents,
// attachments and pages are all checked through indices or lookups instead of pointers.
TEST_F(LoaderTest, LoadsFilesByPath) {
    const std::string jsonPath = write("boy.json", test::kJson);
    const std::string atlasPath = write("boy.atlas", test::kAtlas);
    const auto data = loadSkeletonData(jsonPath, atlasPath);
    ASSERT_NE(data, nullptr);
    // Without a separate name, the data is called after the path of its JSON file.
    EXPECT_EQ(data->name, jsonPath);
    EXPECT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->slots.size(), 3u);
    EXPECT_EQ(data->attachments.size(), 4u);
    EXPECT_EQ(data->bones[2].parent, 1);
    // A slot stores the index of its attachment in the shared list, and findAttachment looks that
    // index up by slot index and attachment name. Slot 1 is the sleeve, so both sides must agree.
    EXPECT_EQ(data->slots[data->findSlot("L_slive")].attachment, data->findAttachment(1, "arm"));
    EXPECT_EQ(data->atlas.pages[0].name, "body.png");
    ASSERT_NE(data->findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("wave")->duration, 2);
}

// Positions, bone lengths, the skeleton's size and attachment corners double with a scale of 2,
// while the rotation of 90 and the scaleX of 2 stay as written. A new length field in the format
// needs the same treatment.
TEST_F(LoaderTest, ScaleMultipliesLengthsButNotAnglesOrScales) {
    const auto data = loadSkeletonDataFromText(test::kJson, test::kAtlas, 2);
    ASSERT_NE(data, nullptr);
    const BoneData& body = data->bones[1];
    EXPECT_FLOAT_EQ(body.x, 20);
    EXPECT_FLOAT_EQ(body.length, 100);
    EXPECT_FLOAT_EQ(body.rotation, 90);
    EXPECT_FLOAT_EQ(data->bones[2].scaleX, 2);
    EXPECT_FLOAT_EQ(data->width, 400);
    // Corner 2 is the top right. The torso is 64 by 32 around its centre, so that corner lies at
    // (32, 16) and doubles to (64, 32). The lookup returns a signed index, with -1 for no match,
    // hence the cast.
    const RegionAttachment& torso = data->attachments[std::size_t(data->findAttachment(0, "torso"))];
    EXPECT_FLOAT_EQ(torso.corners[2].x, 64);
    EXPECT_FLOAT_EQ(torso.corners[2].y, 32);

    Skeleton skeleton(data);
    // Translate keys have to be scaled on loading as well, or the bones would move half as far as
    // the enlarged body needs. The scale key multiplies the setup value and ignores the load
    // scale, giving 2 × 3 = 6.
    data->findAnimation("wave")->apply(2, skeleton);
    EXPECT_FLOAT_EQ(skeleton.findBone("body")->x, 40);  // 20 + 10 × 2
    EXPECT_FLOAT_EQ(skeleton.findBone("arm")->scaleX, 6);
}

// Stripping transparent borders must not shift the picture, so the corners are built from the
// original size and the offset, not from the packed size centred on the attachment.
TEST_F(LoaderTest, StrippedRegionKeepsItsPlaceInTheOriginalImage) {
    // 40 x 40 image packed as 30 x 20 after stripping 5 px on the left and 10 px at the bottom.
    const char* atlas = "p.png\nsize: 64,64\ntrim\n  xy: 0,0\n  size: 30,20\n  orig: 40,40\n  offset: 5,10\n";
    const char* skeleton = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "trim"}],
        "skins": {"default": {"s": {"trim": {"x": 100, "width": 80, "height": 40, "rotation": 90}}}}})";
    const auto data = loadSkeletonDataFromText(skeleton, atlas);
    ASSERT_NE(data, nullptr);
    // Unrotated, at twice the width: left -40 + 10, bottom -20 + 10, right -30 + 60, top -10 + 20.
    // A quarter turn maps (x, y) to (-y, x), then the attachment moves to x = 100.
    const auto& corners = data->attachments[0].corners;
    EXPECT_NEAR(corners[0].x, 100 + 10, 1e-4f);  // bottom-left (-30, -10)
    EXPECT_NEAR(corners[0].y, -30, 1e-4f);
    EXPECT_NEAR(corners[2].x, 100 - 10, 1e-4f);  // top-right (30, 10)
    EXPECT_NEAR(corners[2].y, 30, 1e-4f);
}

// One accepted way of writing the file: change edits a parsed copy of the test skeleton, and check
// inspects what the loader made of it.
struct Variant {
    const char* label;
    std::function<void(json&)> change;
    std::function<void(const SkeletonData&)> check;
};

// Every variant has to load, and its check then tells whether the unusual part was read, skipped
// or given a default, so a variant that loads with the wrong content still fails.
TEST_F(LoaderTest, AcceptsTheFormatsVariants) {
    const Variant variants[] = {
        {"skins as an object",
         [](json& j) { j["skins"] = json{{"default", j["skins"][0]["attachments"]}}; },
         [](const SkeletonData& d) { EXPECT_EQ(d.attachments.size(), 4u); }},
        {"rotate keys with value",
         [](json& j) { j["animations"]["turn"]["bones"]["arm"]["rotate"] = json::parse(R"([{"value": 7}])"); },
         [](const SkeletonData& d) { EXPECT_EQ(d.findAnimation("turn")->boneTimelines[0].values[0], 7); }},
        {"no skins, slots, animations or skeleton info",
         [](json& j) { j = json{{"bones", j["bones"]}}; },
         [](const SkeletonData& d) { EXPECT_TRUE(d.slots.empty() && d.animations.empty() && d.width == 0); }},
        {"other attachment types are skipped",
         [](json& j) { j["skins"][0]["attachments"]["eyes"]["eyes_closed"]["type"] = "mesh"; },
         [](const SkeletonData& d) { EXPECT_EQ(d.findAttachment(2, "eyes_closed"), -1); }},
        {"other skins are ignored",
         [](json& j) { j["skins"].push_back(json{{"name", "red"}, {"attachments", {{"eyes", {{"x", {{"path", "none"}}}}}}}}); },
         [](const SkeletonData& d) { EXPECT_EQ(d.attachments.size(), 4u); }},
        {"attachment path names the region",
         [](json& j) { j["skins"][0]["attachments"]["eyes"]["look"] = json{{"path", "eyes_closed"}, {"width", 1}, {"height", 1}}; },
         [](const SkeletonData& d) { EXPECT_GE(d.findAttachment(2, "look"), 0); }},
        {"empty slot and empty timeline",
         [](json& j) {
             // Removes the attachment from slot 2 and gives the arm an empty list of scale keys,
             // two gaps that have to be read as nothing there and not as errors.
             j["slots"][2].erase("attachment");
             j["animations"]["loop"]["bones"]["arm"]["scale"] = json::array();
         },
         [](const SkeletonData& d) {
             // An index of -1 marks a slot that shows nothing, so code that indexes the attachment
             // list has to test for it first.
             EXPECT_EQ(d.slots[2].attachment, -1);
             // The empty scale list yields no timeline at all; the one that remains is the arm's
             // rotation. This way a timeline without keys never reaches the posing code from here.
             EXPECT_EQ(d.findAnimation("loop")->boneTimelines.size(), 1u);
         }},
        {"six-digit colour is opaque",
         [](json& j) { j["slots"][0]["color"] = "ff0000"; },
         [](const SkeletonData& d) { EXPECT_EQ(d.slots[0].color.a, 1); }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.label);
        // Parsing the original text again for each variant keeps the edits from piling up.
        json j = json::parse(test::kJson);
        v.change(j);
        const auto data = loadSkeletonDataFromText(j.dump(), test::kAtlas);
        // An assertion rather than an expectation, because the check below dereferences the data.
        ASSERT_NE(data, nullptr);
        v.check(*data);
    }
}

// One row of the table of failures. The JSON is a function, so its text is built only when the row
// runs, and the defaults let a row that breaks only the JSON leave out the atlas and the scale.
struct Broken {
    const char* label;
    std::function<std::string()> json;
    std::string atlas = test::kAtlas;
    float scale = 1;
};

// Edits the good skeleton as a parsed tree and writes it back as text. The result is still
// well-formed JSON, so a row built with it tests the loader's own checks of content and not the
// JSON parser's.
std::string changed(const std::function<void(json&)>& change) {
    json j = json::parse(test::kJson);
    change(j);
    return j.dump();
}

// The rows go from syntax faults through bones, slots, skins and animations to the atlas and the
// scale. A file with any one of these faults is refused as a whole, and no partly filled skeleton
// comes back.
TEST_F(LoaderTest, BrokenFilesGiveNullptrAndOneLogLineNamingTheFile) {
    // Several rows capture this string by reference, so it has to outlive the loop that calls
    // them.
    const std::string good = test::kJson;
    const Broken cases[] = {
        {"empty file", [] { return std::string(); }},
        {"truncated", [&] { return good.substr(0, good.size() / 2); }},
        {"cut after the last brace but one", [&] { return good.substr(0, good.rfind('}')); }},
        {"not JSON", [] { return std::string("bones: root"); }},
        {"top level is an array", [] { return std::string("[]"); }},
        {"no bones", [] { return changed([](json& j) { j.erase("bones"); }); }},
        {"bones not an array", [] { return changed([](json& j) { j["bones"] = json::object(); }); }},
        {"bone not an object", [] { return changed([](json& j) { j["bones"][1] = "body"; }); }},
        {"bone without a name", [] { return changed([](json& j) { j["bones"][1].erase("name"); }); }},
        {"bone name is a number", [] { return changed([](json& j) { j["bones"][1]["name"] = 5; }); }},
        {"unknown parent", [] { return changed([](json& j) { j["bones"][2]["parent"] = "nobody"; }); }},
        {"child before its parent", [] { return changed([](json& j) { std::swap(j["bones"][1], j["bones"][2]); }); }},
        {"bone defined twice", [] { return changed([](json& j) { j["bones"].push_back(j["bones"][1]); }); }},
        {"bone x is a string", [] { return changed([](json& j) { j["bones"][1]["x"] = "10"; }); }},
        {"bone x too large for a float", [] { return changed([](json& j) { j["bones"][1]["x"] = 1e300; }); }},
        {"skeleton info not an object", [] { return changed([](json& j) { j["skeleton"] = 3; }); }},
        {"slots not an array", [] { return changed([](json& j) { j["slots"] = "torso"; }); }},
        {"slot without a bone", [] { return changed([](json& j) { j["slots"][0].erase("bone"); }); }},
        {"slot on an unknown bone", [] { return changed([](json& j) { j["slots"][0]["bone"] = "tail"; }); }},
        {"slot colour not hex", [] { return changed([](json& j) { j["slots"][0]["color"] = "zzzzzzzz"; }); }},
        {"slot colour too short", [] { return changed([](json& j) { j["slots"][0]["color"] = "fff"; }); }},
        {"slot colour a number", [] { return changed([](json& j) { j["slots"][0]["color"] = 7; }); }},
        {"slot attachment a number", [] { return changed([](json& j) { j["slots"][0]["attachment"] = 1; }); }},
        {"skins a number", [] { return changed([](json& j) { j["skins"] = 3; }); }},
        {"skin for an unknown slot", [] { return changed([](json& j) { j["skins"][0]["attachments"]["hat"] = json::object(); }); }},
        {"region not in the atlas",
         [] { return changed([](json& j) { j["skins"][0]["attachments"]["torso"]["torso"]["path"] = "chest"; }); }},
        {"attachment width a string",
         [] { return changed([](json& j) { j["skins"][0]["attachments"]["torso"]["torso"]["width"] = "64"; }); }},
        {"animations an array", [] { return changed([](json& j) { j["animations"] = json::array(); }); }},
        {"animation of an unknown bone",
         [] { return changed([](json& j) { j["animations"]["wave"]["bones"]["tail"] = j["animations"]["wave"]["bones"]["arm"]; }); }},
        {"animation of an unknown slot",
         [] { return changed([](json& j) { j["animations"]["blink"]["slots"]["hat"] = json::object(); }); }},
        {"timeline not an array",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"] = json::object(); }); }},
        {"key time a string",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][1]["time"] = "1"; }); }},
        {"key angle null",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][1]["angle"] = nullptr; }); }},
        {"keys out of order",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][0]["time"] = 2; }); }},
        {"negative key time",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][0]["time"] = -1; }); }},
        {"curve a boolean",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][0]["curve"] = true; }); }},
        {"curve an unknown word",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][0]["curve"] = "smooth"; }); }},
        {"curve with text in it",
         [] { return changed([](json& j) { j["animations"]["loop"]["bones"]["arm"]["rotate"][0]["curve"] = {0, "a", 1, 1}; }); }},
        {"colour key not a colour",
         [] { return changed([](json& j) { j["animations"]["blink"]["slots"]["L_slive"]["color"][0]["color"] = 1; }); }},
        {"attachment key name a number",
         [] { return changed([](json& j) { j["animations"]["blink"]["slots"]["eyes"]["attachment"][0]["name"] = 3; }); }},
        {"atlas empty", [&] { return good; }, ""},
        {"atlas page without size", [&] { return good; }, "\nbody.png\nformat: RGBA8888\ntorso\n  xy: 0,0\n  size: 64,32\n"},
        {"atlas bad numbers", [&] { return good; }, "\nbody.png\nsize: 256,128\ntorso\n  xy: a, b\n  size: 64,32\n"},
        {"zero scale", [&] { return good; }, test::kAtlas, 0},
        {"negative scale", [&] { return good; }, test::kAtlas, -1},
        {"scale not a number", [&] { return good; }, test::kAtlas, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.label);
        // Both files are rewritten for every row, so a row that breaks only the atlas is still
        // paired with a good JSON file.
        const std::string jsonPath = write("broken.json", c.json());
        const std::string atlasPath = write("broken.atlas", c.atlas);
        ::testing::internal::CaptureStderr();
        const auto data = loadSkeletonData(jsonPath, atlasPath, c.scale);
        // Fetching the text also ends the capture, which has to happen before the next row starts
        // another one.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(data, nullptr);
        // Counting line ends catches both a silent failure, with 0, and a fault reported at more
        // than one level, with 2 or more.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        // The JSON path is expected even in the rows where the atlas or the scale is at fault, so
        // that the log tells which skeleton failed to load.
        EXPECT_NE(log.find(jsonPath), std::string::npos) << log;
    }
}

// Unlike the rows with broken content, a file that cannot be read is named itself, so a missing
// atlas has to appear under its own path.
TEST_F(LoaderTest, MissingFilesGiveNullptrAndOneLogLineNamingTheFile) {
    const std::string jsonPath = write("boy.json", test::kJson);
    const std::string atlasPath = write("boy.atlas", test::kAtlas);
    const std::string missing = (dir / "nobody.json").string();
    const std::string missingAtlas = (dir / "nobody.atlas").string();
    // Each tuple holds the JSON path, the atlas path and the path the log must mention. The last
    // one passes a directory as the JSON file, which has to fail like a missing file even though
    // the path exists.
    for (const auto& [json, atlas, named] : {std::tuple{missing, atlasPath, missing},
                                             std::tuple{jsonPath, missingAtlas, missingAtlas},
                                             std::tuple{dir.string(), atlasPath, dir.string()}}) {
        SCOPED_TRACE(named);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(loadSkeletonData(json, atlas), nullptr);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(named), std::string::npos) << log;
    }
}

// A cut may leave text that is still valid, for instance when it falls late in the atlas, so the
// test does not fix the outcome. It requires that the outcome and the log agree and that no cut
// crashes the loader.
TEST_F(LoaderTest, EveryCutOfTheFilesLoadsOrFailsWithOneLine) {
    const std::string json = test::kJson;
    const std::string atlas = test::kAtlas;
    const auto load = [](const std::string& j, const std::string& a) {
        ::testing::internal::CaptureStderr();
        const bool loaded = loadSkeletonDataFromText(j, a) != nullptr;
        const std::string log = ::testing::internal::GetCapturedStderr();
        // Success must be silent and failure must log exactly one line, so the expected count
        // depends on the result.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), loaded ? 0 : 1) << log;
    };
    // Starting at 0 includes the empty text, and stopping below the size leaves out the complete
    // one. The JSON is cut at every seventh byte and the atlas at every byte, each time beside the
    // other text in full.
    for (std::size_t n = 0; n < json.size(); n += 7) load(json.substr(0, n), atlas);
    for (std::size_t n = 0; n < atlas.size(); ++n) load(json, atlas.substr(0, n));
}

// Text has no path to report, so the name passed after the scale takes its place in the log. The
// lone opening brace is enough to make the parse fail.
TEST_F(LoaderTest, LoadingFromTextNamesTheGivenName) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loadSkeletonDataFromText("{", test::kAtlas, 1, "MVR_30321_boy"), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("MVR_30321_boy"), std::string::npos) << log;
}

}  // namespace
}  // namespace engine::skeleton
