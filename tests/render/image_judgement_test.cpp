// An image file is judged the same way whether it is drawn or not: the
// headless renderer and SDL's decode it alike, and refuse the same broken
// files by name, once, with the reason.
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/image_file.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sdl/offscreen_target.h"

using namespace engine;

namespace {

// A real PNG of the given size, written by SDL_image.
std::string png(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    // The memory stream cannot grow, so the buffer holds the raw pixels and 4096 bytes more: 40 ×
    // 30 gives 4800 + 4096 = 8896.
    std::string bytes(size_t(width) * size_t(height) * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    IMG_SavePNG_RW(s, out, 0);
    // The stream's position after saving is the PNG's length, so it has to be read before the
    // close; the zeros after it are cut off.
    bytes.resize(size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    return bytes;
}

// The same file with its header claiming another size, its checksum made right again.
std::string claiming(std::string bytes, uint32_t width, uint32_t height) {
    // A PNG has 8 signature bytes, then the header chunk's length and type, 4 bytes each, so the
    // width starts at byte 16 and the height at 20. Both are big-endian: 80 becomes 00 00 00 50.
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(16 + i)] = char((width >> (24 - 8 * i)) & 0xff);
        bytes[size_t(20 + i)] = char((height >> (24 - 8 * i)) & 0xff);
    }
    // The checksum covers the 4 type bytes and 13 header bytes from byte 12, 17 in all, and is
    // stored at byte 29. Left stale, it could get the file refused for the checksum instead of the
    // size.
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17));
    for (int i = 0; i < 4; ++i) bytes[size_t(29 + i)] = char((crc >> (24 - 8 * i)) & 0xff);
    return bytes;
}

// One broken file: name becomes part of both the test's name and the image's, and reason is a
// piece of text the log line must contain.
struct Broken {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;
};

class ImageJudgement : public ::testing::TestWithParam<Broken> {
protected:
    NullRenderer headless_;
    std::unique_ptr<OffscreenTarget> drawn_ = OffscreenTarget::create(64, 64);
};

TEST_P(ImageJudgement, ABrokenImageIsRefusedByNameOnceWithOrWithoutDrawing) {
    const Broken broken = GetParam();
    ASSERT_TRUE(drawn_);
    const std::string bytes = broken.bytes();
    for (Renderer* renderer : {static_cast<Renderer*>(&headless_), static_cast<Renderer*>(&drawn_->renderer())}) {
        // Each renderer gets its own name, so a failure tells which one it came from.
        const std::string name = std::string(broken.name) + (renderer == &headless_ ? "-headless.png" : "-drawn.png");
        testing::internal::CaptureStderr();
        EXPECT_EQ(renderer->loadTextureFromMemory(bytes, name), nullptr) << name;
        // The second load must be refused as well but add no line, hence a single newline for two
        // calls.
        EXPECT_EQ(renderer->loadTextureFromMemory(bytes, name), nullptr) << name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("unreadable image: " + name), std::string::npos) << err;
        EXPECT_NE(err.find(broken.reason), std::string::npos) << err;
    }
}

// 33 bytes are the 8 of the signature and the 25 of the header chunk, so that file has a valid
// header and no pixels. The 80 × 30 claim keeps the data of a picture half as wide.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageJudgement,
    ::testing::Values(Broken{"CutTo33Bytes", [] { return png(40, 30).substr(0, 33); }, "cut short"},
                      Broken{"HeaderClaims65535", [] { return claiming(png(40, 30), 65535, 65535); },
                             "claims 65535 x 65535, beyond 4096 x 4096"},
                      Broken{"ClaimsAnotherSize", [] { return claiming(png(40, 30), 80, 30); }, "less image data than its rows"},
                      Broken{"NotAPng", [] { return std::string("GIF89a and more"); }, "not a PNG file"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// The largest side itself is still allowed; a height of 2 keeps the picture small.
TEST(ImageJudgementSize, AnImageAtTheLargestSideLoadsTheSameSizeBothWays) {
    NullRenderer headless;
    auto drawn = OffscreenTarget::create(64, 64);
    ASSERT_TRUE(drawn);
    const std::string bytes = png(kMaxImageSide, 2);
    for (Renderer* renderer : {static_cast<Renderer*>(&headless), static_cast<Renderer*>(&drawn->renderer())}) {
        auto texture = renderer->loadTextureFromMemory(bytes, "wide.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), kMaxImageSide);
        EXPECT_EQ(texture->height(), 2);
    }
}

}  // namespace
