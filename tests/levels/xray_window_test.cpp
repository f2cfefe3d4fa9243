// The X-ray scanner's picture frames the window the bones are clipped to:
// wherever the child slides the scanner, the bones show on its glass and
// nowhere beside it. For each level with the scanner, the clip's window is
// measured where the scan stage puts it for a touch, in the scanner
// picture's own space: clear glass inside, the scanner's drawn rim just
// outside it on every side.
#include <SDL.h>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/render/image_file.h"
#include "tests/levels/level_fixture.h"

using namespace engine;

namespace {

constexpr const char* kScanner = "MVR_010421_V2XrayU.png";

// A generated picture's alpha, y up.
class Alpha {
public:
    explicit Alpha(const std::string& file) {
        const std::string path = std::string(MORVANE_TEST_ASSETS) + "/" + file;
        std::optional<std::string> bytes = readImageFile(path, file);
        if (!bytes) return;
        SDL_Surface* decoded = decodeImage(*bytes, file);
        if (!decoded) return;
        surface_ = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
    }
    ~Alpha() { SDL_FreeSurface(surface_); }
    Alpha(const Alpha&) = delete;
    Alpha& operator=(const Alpha&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // 0 outside the picture.
    int at(float x, float y) const {
        int px = int(x), row = height() - 1 - int(y);
        if (!surface_ || px < 0 || row < 0 || px >= width() || row >= height()) return 0;
        auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
        return pixels[size_t(row) * size_t(surface_->pitch) + size_t(px) * 4 + 3];
    }

private:
    SDL_Surface* surface_ = nullptr;
};

ClippingNode* clipOf(Node* scene) {
    for (const Ptr<Node>& child : scene->children())
        if (auto* clip = dynamic_cast<ClippingNode*>(child.get()); clip && clip->stencil()) return clip;
    return nullptr;
}

class XrayWindow : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(XrayWindow, TheScannersRimFramesTheClipWindow) {
    startLevel(GetParam());
    TreatmentScene* scene = level();
    const Stage* scan = nullptr;
    for (int n = 1; n <= scene->stageCount(); ++n)
        if (scene->stage(n).tool && scene->stage(n).tool->imageName() == kScanner) scan = &scene->stage(n);
    ASSERT_NE(scan, nullptr);
    ClippingNode* clip = clipOf(scene);
    ASSERT_NE(clip, nullptr);

    // The scanner held at a touch away from the break, and the window moved there by the stage.
    const Vec2 touch{300, 450};
    scan->tool->setPosition(touch);
    scan->work(touch);
    DrawNode* window = clip->stencil();
    const Rect r = window->extent();
    auto inScanner = [&](Vec2 local) {
        return scan->tool->convertToNodeSpace(clip->convertToWorldSpace(window->position() + local));
    };
    const Vec2 low = inScanner(r.origin), high = inScanner({r.maxX(), r.maxY()});

    const Alpha alpha(kScanner);
    ASSERT_GT(alpha.width(), 0);
    constexpr float kRim = 5;
    ASSERT_GE(low.x, kRim);
    ASSERT_GE(low.y, kRim);
    ASSERT_LE(high.x, alpha.width() - kRim);
    ASSERT_LE(high.y, alpha.height() - kRim);
    // The rim: opaque just outside every side of the window.
    for (float x = low.x; x <= high.x; x += 4) {
        EXPECT_GT(alpha.at(x, low.y - kRim), 200) << "below the window at x " << x;
        EXPECT_GT(alpha.at(x, high.y + kRim), 200) << "above the window at x " << x;
    }
    for (float y = low.y; y <= high.y; y += 4) {
        EXPECT_GT(alpha.at(low.x - kRim, y), 200) << "left of the window at y " << y;
        EXPECT_GT(alpha.at(high.x + kRim, y), 200) << "right of the window at y " << y;
    }
    // The glass: the bones behind show through nearly all of it.
    int covered = 0, all = 0;
    for (float y = low.y + 3; y < high.y - 3; y += 2)
        for (float x = low.x + 3; x < high.x - 3; x += 2, ++all)
            if (alpha.at(x, y) > 128) ++covered;
    EXPECT_LT(covered * 10, all) << covered << " of " << all << " points of the glass are covered";
}

INSTANTIATE_TEST_SUITE_P(Levels, XrayWindow, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
