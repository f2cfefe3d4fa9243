// An image file is judged the same way whether it is drawn or not: the
// headless renderer and SDL's decode it alike, and refuse the same broken
// files by name, once, with the reason: libpng's refusals among them (a
// palette of a length no palette has, a second header), before libpng sees them.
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
#include "tests/support/png_bytes.h"

using namespace engine;

namespace {

// A real PNG of the given size, written by SDL_image.
std::string png(int width, int height) { return solidPng(width, height, 200, 40, 40); }

// The same file with its header claiming another size, its checksum made right again.
std::string claiming(std::string bytes, uint32_t width, uint32_t height) {
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each,
    // so the width lies at offset 16 and the height at 20. Both are big-endian: 65535 is stored as
    // 0, 0, 255, 255. `bytes` must hold at least the 33 bytes up to the end of that chunk.
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(16 + i)] = char((width >> (24 - 8 * i)) & 0xff);
        bytes[size_t(20 + i)] = char((height >> (24 - 8 * i)) & 0xff);
    }
    // A chunk's checksum covers its type and data, here 4 + 13 = 17 bytes from offset 12, and
    // follows them at offset 29. It is taken after both sizes are written. A stale one would get
    // the file refused for its checksum, not for the size under test.
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17));
    for (int i = 0; i < 4; ++i) bytes[size_t(29 + i)] = char((crc >> (24 - 8 * i)) & 0xff);
    return bytes;
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

// 4 x 4 pixels: 8-bit palette indices (colour 3), or 8-bit RGBA (colour 6).
std::string header(int colour) {
    // The length 9 is given because the text contains zero bytes, at which a plain C string would
    // end. The colour type and three zeros for compression, filter and interlace make up the 13
    // bytes of an image header.
    return pngChunk("IHDR", std::string("\0\0\0\x04\0\0\0\x04\x08", 9) + char(colour) + std::string(3, '\0'));
}
// Each row starts with a filter byte of 0, meaning unfiltered, followed by its 4 pixels. That is 4
// x 5 = 20 bytes for palette indices and 4 x 17 = 68 for RGBA, before compression.
std::string pixels(int bytesPerPixel) {
    std::string rows;
    for (int y = 0; y < 4; ++y) rows += '\0' + std::string(size_t(4 * bytesPerPixel), '\x01');
    return deflated(rows);
}
// 48 bytes are 16 colours of 3 bytes, so the index 1 used by every pixel is in range.
const std::string kPalette = pngChunk("PLTE", std::string(48, '\x40'));
const std::string kEnd = pngChunk("IEND", "");
// No palette is added here. The caller passes it in `between`, which lets a case leave it out,
// repeat it or damage it.
std::string paletted(const std::string& between) {
    return kSignature + header(3) + between + pngChunk("IDAT", pixels(1)) + kEnd;
}
std::string rgba(const std::string& before, const std::string& after = "") {
    return kSignature + header(6) + before + pngChunk("IDAT", pixels(4)) + after + kEnd;
}

// The bytes come from a function, so an image is built inside the running test and not while the
// cases are being listed. `reason` needs to be only a part of the logged line.
struct Broken {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

// GoogleTest makes a new fixture for each case, so neither renderer carries anything over from the
// case before.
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
        // Each renderer gets a name of its own, so a line logged for one cannot stand in for the
        // other's.
        const std::string name = std::string(broken.name) + (renderer == &headless_ ? "-headless.png" : "-drawn.png");
        testing::internal::CaptureStderr();
        EXPECT_EQ(renderer->loadTextureFromMemory(bytes, name), nullptr) << name;
        // The second load must be refused as well but add no line: the newline count below covers
        // both loads and has to be 1.
        EXPECT_EQ(renderer->loadTextureFromMemory(bytes, name), nullptr) << name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("unreadable image: " + name), std::string::npos) << err;
        EXPECT_NE(err.find(broken.reason), std::string::npos) << err;
    }
}

// Cutting at 33 bytes leaves a whole signature and header with nothing after them.
// ClaimsAnotherSize stays within the size limit, so only the missing row data can give it away.
// 767 is no multiple of 3, falling between 255 colours (765 bytes) and 256 (768).
INSTANTIATE_TEST_SUITE_P(
    Files, ImageJudgement,
    ::testing::Values(Broken{"CutTo33Bytes", [] { return png(40, 30).substr(0, 33); }, "cut short"},
                      Broken{"HeaderClaims65535", [] { return claiming(png(40, 30), 65535, 65535); },
                             "claims 65535 x 65535, beyond 4096 x 4096"},
                      Broken{"ClaimsAnotherSize", [] { return claiming(png(40, 30), 80, 30); }, "less image data than its rows"},
                      Broken{"NotAPng", [] { return std::string("GIF89a and more"); }, "not a PNG file"},
                      Broken{"PaletteOf767Bytes", [] { return paletted(pngChunk("PLTE", std::string(767, '\0'))); },
                             "a palette of 767 bytes, not 1 to 256 colours of 3 bytes"},
                      Broken{"EmptyPalette", [] { return paletted(pngChunk("PLTE", "")); }, "a palette of 0 bytes"},
                      Broken{"SecondPalette", [] { return paletted(kPalette + kPalette); }, "a second palette"},
                      Broken{"SecondHeader", [] { return paletted(kPalette + header(3)); }, "a second image header"},
                      Broken{"SecondHeaderAfterTheImageData", [] { return rgba("", header(6)); },
                             "a second image header"},
                      Broken{"UnknownCriticalChunk", [] { return rgba(pngChunk("ABCD", "xx")); },
                             "an unknown critical chunk ABCD"},
                      Broken{"ChunkTypeNotLetters", [] { return rgba(pngChunk("a1#d", "xx")); },
                             "a chunk whose type is not four letters"},
                      Broken{"ImageDataSplitByAnotherChunk",
                             [] {
                                 // Image data may be spread over several IDAT chunks only if they
                                 // follow one another directly. The pieces here would join into
                                 // good data, so the text chunk between them is the sole reason to
                                 // refuse.
                                 const std::string data = pixels(4);
                                 // The length 3 keeps the zero byte that separates a text chunk's
                                 // keyword "a" from its text "b".
                                 return kSignature + header(6) + pngChunk("IDAT", data.substr(0, 10)) +
                                        pngChunk("tEXt", std::string("a\0b", 3)) + pngChunk("IDAT", data.substr(10)) + kEnd;
                             },
                             "image data split by another chunk"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// The limit is inclusive: a side of exactly kMaxImageSide still loads. A height of 2 keeps the
// picture small.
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

// The judgement is libpng's on every file libpng refuses, so a file is
// refused before libpng sees it, by the engine's one line; where libpng only
// warns and decodes, the picture is taken as it decodes.
struct Odd {
    // `taken` is the verdict expected from the engine. Where libpng refuses a file, it has to be
    // false.
    const char* name;
    std::function<std::string()> bytes;
    bool taken;
};

void PrintTo(const Odd& o, std::ostream* os) { *os << o.name; }

class ImageJudgementIsTheDecoders : public ::testing::TestWithParam<Odd> {};

TEST_P(ImageJudgementIsTheDecoders, WhatLibpngRefusesIsRefusedWithoutDrawingToo) {
    const Odd odd = GetParam();
    const std::string bytes = odd.bytes();
    testing::internal::CaptureStderr();
    // The stream reads `bytes` in place, so the string must outlive the call. The argument 1 has
    // SDL_image close the stream, on failure too.
    SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG");
    const std::string libpngSaid = testing::internal::GetCapturedStderr();
    const bool libpngTakes = decoded != nullptr;
    SDL_FreeSurface(decoded);
    // Checked in one direction only: a refusal by libpng must be expected as a refusal here. A
    // file that libpng decodes sets no condition at this point.
    if (!libpngTakes) {
        EXPECT_FALSE(odd.taken) << "libpng refuses it: " << libpngSaid;
    }

    int width = 0, height = 0;
    // A fresh capture, so that what libpng printed in the direct decode above is not counted
    // against the engine. It spans both engine calls, the size query and the full decode, which
    // must agree with `taken`.
    testing::internal::CaptureStderr();
    EXPECT_EQ(decodedImageSize(bytes, std::string(odd.name) + ".png", width, height), odd.taken);
    SDL_Surface* drawn = decodeImage(bytes, std::string(odd.name) + "-drawn.png");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(drawn != nullptr, odd.taken) << said;
    SDL_FreeSurface(drawn);
    // Only the engine's own line: libpng says nothing of a file it never sees.
    EXPECT_EQ(said.find("libpng error"), std::string::npos) << said;
}

// 771 bytes are 257 whole colours, one too many, while 767 do not divide by 3 at all. A capital
// first letter marks a chunk as critical, so ABCD must be refused, but abCD is ancillary and a
// decoder may skip it. The last two cases are out of order or carry extra bytes, yet still decode
// to a picture and are therefore taken.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageJudgementIsTheDecoders,
    ::testing::Values(Odd{"PlainPalette", [] { return paletted(kPalette); }, true},
                      Odd{"PlainRgba", [] { return rgba(""); }, true},
                      Odd{"PaletteOf767Bytes", [] { return paletted(pngChunk("PLTE", std::string(767, '\0'))); }, false},
                      Odd{"PaletteOf771Bytes", [] { return paletted(pngChunk("PLTE", std::string(771, '\0'))); }, false},
                      Odd{"SecondHeader", [] { return paletted(kPalette + header(3)); }, false},
                      Odd{"SecondPalette", [] { return paletted(kPalette + kPalette); }, false},
                      Odd{"UnknownCriticalChunk", [] { return rgba(pngChunk("ABCD", "xx")); }, false},
                      Odd{"UnknownAncillaryChunk", [] { return rgba(pngChunk("abCD", "xx")); }, true},
                      Odd{"TransparencyBeforeThePalette", [] { return paletted(pngChunk("tRNS", "\xff") + kPalette); },
                          true},
                      Odd{"ImageDataThenJunkInItsChunk",
                          [] { return kSignature + header(6) + pngChunk("IDAT", pixels(4) + "junk") + kEnd; }, true}),
    [](const ::testing::TestParamInfo<Odd>& info) { return std::string(info.param.name); });

}  // namespace
