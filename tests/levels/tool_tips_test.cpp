// What a child aims is what the game tests: for every stage of every level
// whose tool is held while it works, the point where the probe acts lies on
// the tool's drawn picture (an opaque pixel, or one within a few units), with
// the tool held as the stage holds it: at its offset from the finger, turned
// as it is turned on pick-up. The autoplay lands the probe; this keeps the
// art honest about where the probe is.
#include <png.h>

#include <map>

#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

constexpr float kReach = 6;

// The alpha channel of a generated picture, read once per file.
struct Alpha {
    int width = 0, height = 0;
    std::vector<uint8_t> a;  // rows from the top
    bool opaqueNear(Vec2 p, float reach) const {
        for (int y = int(p.y - reach); y <= int(p.y + reach); ++y)
            for (int x = int(p.x - reach); x <= int(p.x + reach); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                if ((Vec2{float(x), float(y)} - p).length() > reach) continue;
                if (a[size_t(height - 1 - y) * size_t(width) + size_t(x)] > 0) return true;
            }
        return false;
    }
};

const Alpha& alphaOf(const std::string& file) {
    static std::map<std::string, Alpha> cache;
    auto [it, fresh] = cache.try_emplace(file);
    if (!fresh) return it->second;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = std::string(MORVANE_TEST_ASSETS) + "/" + file;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return it->second;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return it->second;
    Alpha& alpha = it->second;
    alpha.width = int(image.width);
    alpha.height = int(image.height);
    alpha.a.resize(rgba.size() / 4);
    for (size_t i = 0; i < alpha.a.size(); ++i) alpha.a[i] = rgba[4 * i + 3];
    return alpha;
}

class ToolTips : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ToolTips, ProbeActsOnTheDrawnTool) {
    startLevel(GetParam());
    TreatmentScene* scene = level();
    const Vec2 finger{384, 512};
    int checked = 0;
    for (int n = 1; n <= scene->stageCount(); ++n) {
        const Stage& st = scene->stage(n);
        if (!st.tool || !st.work) continue;
        Sprite* tool = st.tool;
        tool->setPosition(finger + st.toolOffset);
        if (st.pickUpTurn) tool->setRotation(*st.pickUpTurn);
        // A close-up's own probe works while the close-up is open.
        Node* probeSpace = st.probe ? st.probe->parent() : scene;
        if (st.probe) probeSpace->setScale(1);
        const Vec2 local = tool->convertToNodeSpace(probeSpace->convertToWorldSpace(finger + st.probeOffset));
        const Alpha& alpha = alphaOf(tool->imageName());
        ASSERT_GT(alpha.width, 0) << tool->imageName();
        EXPECT_TRUE(alpha.opaqueNear(local, kReach))
            << "stage " << n << ": the probe acts at (" << local.x << ", " << local.y << ") of "
            << tool->imageName() << " (" << alpha.width << "x" << alpha.height << "), where nothing is drawn";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolTips, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
