// What a child aims is what the game tests: for every stage of every level
// whose tool works by the probe while it is held, the working point drawn on
// the held picture (its drawing's "tip", where the manifest entry places it;
// a thing without one works where it is held) lies in the probe's box, with
// the tool held as the stage holds it: at its offset from the finger, turned
// as it is turned on pick-up. Where a stage meets or taps the tool's own box
// instead, that box is the drawn tool: its drawing reaches across it. The
// autoplay lands the probe; this keeps the art honest about where it acts.
#include <png.h>

#include <map>
#include <set>

#include "tests/levels/frame/level_fixture.h"
#include "tools/assetgen/draw/placement.h"

using namespace engine;

namespace {

namespace assets = morvane::assets;

// A drawing that leaves more than this of its box empty on a side would
// take touches beside the tool.
constexpr float kMostEmptyEdge = 0.15f;

const assets::ImageAsset* entryOf(const std::string& image) {
    static const std::map<std::string, assets::ImageAsset> byName = [] {
        std::map<std::string, assets::ImageAsset> map;
        for (auto& entry : assets::loadManifestDir(MORVANE_MANIFEST_DIR).images) map.emplace(entry.name, entry);
        return map;
    }();
    auto it = byName.find(image);
    return it == byName.end() ? nullptr : &it->second;
}

// The box of what is drawn on a generated picture (y up), read once per file.
struct DrawnBox {
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

const DrawnBox& drawnBoxOf(const std::string& file) {
    static std::map<std::string, DrawnBox> cache;
    auto [it, fresh] = cache.try_emplace(file);
    if (!fresh) return it->second;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = std::string(MORVANE_TEST_ASSETS) + "/" + file;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return it->second;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return it->second;
    DrawnBox& box = it->second;
    box.width = int(image.width);
    box.height = int(image.height);
    box.x0 = box.width, box.y0 = box.height;
    for (int row = 0; row < box.height; ++row)
        for (int x = 0; x < box.width; ++x) {
            if (rgba[(size_t(row) * size_t(box.width) + size_t(x)) * 4 + 3] == 0) continue;
            int y = box.height - 1 - row;
            box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
        }
    return box;
}

class ToolTips : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ToolTips, TheDrawnWorkingPointIsInTheProbesBox) {
    startLevel(GetParam());
    TreatmentScene* scene = level();
    const Vec2 finger{384, 512};
    int checked = 0;
    for (int n = 1; n <= scene->stageCount(); ++n) {
        const Stage& st = scene->stage(n);
        if (!st.tool || !st.work || st.byOwnBox) continue;
        Sprite* tool = st.tool;
        tool->setPosition(finger + st.toolOffset);
        if (st.pickUpTurn) tool->setRotation(*st.pickUpTurn);
        // A close-up's own probe works while the close-up is open.
        Node* probeSpace = st.probe ? st.probe->parent() : scene;
        if (st.probe) probeSpace->setScale(1);
        const assets::ImageAsset* entry = entryOf(tool->imageName());
        ASSERT_NE(entry, nullptr) << tool->imageName() << " is in no manifest";
        auto points = assets::pointsOf(*entry);
        const Vec2 held{tool->anchorPoint().x * float(entry->width), tool->anchorPoint().y * float(entry->height)};
        const Vec2 tip = points.count("tip") ? Vec2{float(points["tip"].x), float(points["tip"].y)} : held;
        const Vec2 drawn = probeSpace->convertToNodeSpace(tool->convertToWorldSpace(tip));
        const Vec2 acts = finger + st.probeOffset;
        // Every probe is the one picture, at scale 1.
        const assets::ImageAsset* probe = entryOf("CloseNormal.png");
        ASSERT_NE(probe, nullptr);
        const Size half{probe->width / 2.0f, probe->height / 2.0f};
        EXPECT_TRUE(std::abs(drawn.x - acts.x) <= half.width && std::abs(drawn.y - acts.y) <= half.height)
            << "stage " << n << ": " << entry->name << " works at (" << acts.x << ", " << acts.y
            << ") but its drawn working point is at (" << drawn.x << ", " << drawn.y << "), "
            << (drawn - acts).length() << " away";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_P(ToolTips, AToolsBoxIsTheDrawnTool) {
    startLevel(GetParam());
    TreatmentScene* scene = level();
    std::set<const Node*> tools;
    for (int n = 1; n <= scene->stageCount(); ++n)
        if (scene->stage(n).tool) tools.insert(scene->stage(n).tool);
    for (int n = 1; n <= scene->stageCount(); ++n) {
        const Stage& st = scene->stage(n);
        // A tool met by its own box, or a tool lying on the hand that is tapped.
        const Sprite* tool = st.byOwnBox ? st.tool
                             : st.kind == StageKind::Tap && tools.count(st.hintTarget)
                                 ? static_cast<const Sprite*>(st.hintTarget)
                                 : nullptr;
        if (!tool) continue;
        const DrawnBox& box = drawnBoxOf(tool->imageName());
        ASSERT_GT(box.width, 0) << tool->imageName();
        const float emptyLeft = float(box.x0) / box.width, emptyRight = float(box.width - 1 - box.x1) / box.width;
        const float emptyBottom = float(box.y0) / box.height, emptyTop = float(box.height - 1 - box.y1) / box.height;
        EXPECT_TRUE(std::max({emptyLeft, emptyRight, emptyBottom, emptyTop}) <= kMostEmptyEdge)
            << "stage " << n << ": " << tool->imageName() << " (" << box.width << "x" << box.height
            << ") is drawn only over x " << box.x0 << ".." << box.x1 << ", y " << box.y0 << ".." << box.y1;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolTips, ::testing::ValuesIn(gameLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
