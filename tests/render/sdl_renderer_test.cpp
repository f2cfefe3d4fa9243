// The SDL renderer itself: batching, clips, large quads on the software
// renderer, texture memory, screenshots and text.
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/texture_cache.h"
#include "tests/render/offscreen_scene.h"
#include "tests/support/png_bytes.h"

using namespace engine;

namespace {

using Renderer = OffscreenScene;

// Fills an area with one colour by handing the triangles straight to the renderer, past the scene
// and its transforms, so it belongs between beginFrame and endFrame. The area is in frame pixels
// with y down. The corners go bottom-left, bottom-right, top-right, top-left, and the two
// triangles share the diagonal between the first and the third.
void solidQuad(SdlRenderer& r, Rect area, Color4B c) {
    const Vertex v[4] = {{area.minX(), area.maxY(), 0, 1, c}, {area.maxX(), area.maxY(), 1, 1, c},
                         {area.maxX(), area.minY(), 1, 0, c}, {area.minX(), area.minY(), 0, 0, c}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(nullptr, v, 4, kQuad, 6);
}

TEST_F(Renderer, SpritesOfOneImageAreDrawnInOneCall) {
    // The sprites overlap, from (0, 0) to (147, 98), but all follow one another with the same
    // image and no clip, so nothing forces the batch to be sent early.
    for (int i = 0; i < 50; ++i) scene_->addChild(sprite({float(i * 3), float(i * 2)}).get());
    draw();
    EXPECT_EQ(target_->renderer().drawCalls(), 1);
}

TEST_F(Renderer, ChangingImageOrClipStartsANewCall) {
    // The pixels are never filled in: only the fact that this is a second texture matters here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    auto other = target_->renderer().createTexture(s, "other.png");
    SDL_FreeSurface(s);
    for (int i = 0; i < 10; ++i) {
        auto sp = sprite({float(i * 10), 50});
        // Odd sprites take the other image, so no two neighbours in drawing order share one. Ten
        // sprites then need ten calls; joining the five of each image would change what overlaps
        // what.
        if (i % 2) sp->setTexture(other, "other.png");
        scene_->addChild(sp.get());
    }
    draw();
    EXPECT_EQ(target_->renderer().drawCalls(), 10);

    // Now the image stays the same and only the clip changes: one sprite before it, one inside,
    // one after, which makes three calls. The stencil adds none of its own. Emptying the scene
    // first keeps the ten sprites above out of the count.
    scene_->removeAllChildren();
    Ptr<DrawNode> window = DrawNode::create();
    window->drawSolidRect({0, 0}, {40, 40}, {0, 255, 0, 255});
    Ptr<ClippingNode> clip = ClippingNode::create(window.get());
    clip->addChild(sprite({20, 20}).get());
    scene_->addChild(sprite({100, 100}).get());
    scene_->addChild(clip.get());
    scene_->addChild(sprite({120, 120}).get());
    draw();
    EXPECT_EQ(target_->renderer().drawCalls(), 3);
}

TEST_F(Renderer, NestedClipsIntersect) {
    SdlRenderer& r = target_->renderer();
    r.beginFrame(kSize, kSize);
    // The outer clip covers 20 to 100 both ways, the inner one x 60 to 160 and y 0 to 60. Together
    // they leave x 60 to 100, y 20 to 60 for the white quad.
    r.pushClip({20, 20, 80, 80});
    r.pushClip({60, 0, 100, 60});
    solidQuad(r, {0, 0, 160, 160}, {255, 255, 255, 255});
    r.popClip();
    solidQuad(r, {0, 0, 160, 160}, {255, 0, 0, 255});  // the outer clip again
    r.popClip();
    r.endFrame();
    SDL_Surface* frame = r.readFrame();
    ASSERT_TRUE(frame);
    auto at = [&](int x, int y) {
        // Rows are stepped by the pitch, which may be wider than three bytes times the width.
        const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + 3 * x;
        return SDL_Color{p[0], p[1], p[2], 255};
    };
    // The red drawn later covers the outer clip; white is nowhere left after it.
    EXPECT_EQ(at(70, 30).r, 255);
    // White would have green at 255 here, so zero proves that the red came after it and that
    // popping the inner clip brought the outer one back.
    EXPECT_EQ(at(70, 30).g, 0);
    EXPECT_EQ(at(10, 10).r, 0);
    // This point is inside the inner rectangle but outside the outer one. Had the inner clip
    // replaced the outer instead of being cut by it, white would show here.
    EXPECT_EQ(at(110, 30).r, 0);
    SDL_FreeSurface(frame);

    r.beginFrame(kSize, kSize);
    r.pushClip({0, 0, 40, 40});
    // An empty intersection has to mean that nothing is drawn, not that there is no clip. The two
    // points read below lie one in each rectangle, so either clip winning alone would show.
    r.pushClip({100, 100, 40, 40});  // nothing in common with the outer clip
    solidQuad(r, {0, 0, 160, 160}, {255, 255, 255, 255});
    r.popClip();
    r.popClip();
    r.endFrame();
    frame = r.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(at(20, 20).r, 0);
    EXPECT_EQ(at(120, 120).r, 0);
    SDL_FreeSurface(frame);
}

// SDL 2.26's software renderer draws some screen-sized quads wrongly (and
// crashes on others) when it is handed them as shared-corner triangles.
TEST(SoftwareRenderer, DrawsScreenSizedImagesInBothOrientations) {
    for (const auto& [w, h] : {std::pair{768, 1024}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        auto target = OffscreenTarget::create(w, h);
        ASSERT_TRUE(target);
        SdlRenderer& r = target->renderer();
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // The right half takes whatever the left leaves, so the two always cover the full width.
        const SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
        SDL_FillRect(img, &left, SDL_MapRGBA(img->format, 255, 0, 0, 255));
        SDL_FillRect(img, &right, SDL_MapRGBA(img->format, 0, 0, 255, 255));
        auto texture = r.createTexture(img, "big.png");
        SDL_FreeSurface(img);
        r.beginFrame(w, h);
        RenderContext ctx(r, 0);
        // Turns y up into y down: y becomes h - y, so with h = 1024 the image's bottom edge at 0
        // lands on screen row 1024 and its top edge at 1024 on row 0.
        const Mat3 toScreen{{1, 0, 0, 0, -1, float(h), 0, 0, 1}};
        ctx.drawImage(texture.get(), toScreen, {float(w), float(h)}, {255, 255, 255, 255});
        r.endFrame();
        SDL_Surface* frame = r.readFrame();
        ASSERT_TRUE(frame);
        int wrong = 0;
        // A grid of samples is enough to catch a missing or misplaced triangle: at 768 x 1024 it
        // is 21 columns by 28 rows. Misses are counted and reported once for each size, not once
        // for each pixel.
        for (int y = 2; y < h; y += 37)
            for (int x = 2; x < w; x += 37) {
                // Close to the seam the two colours may blend, so those columns are not judged.
                if (std::abs(x - w / 2) < 3) continue;
                const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + 3 * x;
                wrong += (x < w / 2) ? p[0] < 200 || p[2] > 50 : p[2] < 200 || p[0] > 50;
            }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
        SDL_FreeSurface(frame);
    }
}

// A part of an image (in fractions of it, y up) drawn over a whole rectangle:
// a strip of the picture's top drawn on past its edge shows the top's colour.
TEST(SoftwareRenderer, DrawsAPartOfAnImageOverARectangle) {
    constexpr int w = 64, h = 64;
    auto target = OffscreenTarget::create(w, h);
    ASSERT_TRUE(target);
    SdlRenderer& r = target->renderer();
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect top{0, 0, 16, 4}, rest{0, 4, 16, 12};
    SDL_FillRect(img, &top, SDL_MapRGBA(img->format, 255, 0, 0, 255));
    SDL_FillRect(img, &rest, SDL_MapRGBA(img->format, 0, 0, 255, 255));
    auto texture = r.createTexture(img, "part.png");
    SDL_FreeSurface(img);
    // With y up, the first part is the top eighth, image rows 0 and 1, well inside the four red
    // rows. The second is rows 8 to 15, all blue. Read with y down, the first would give rows 14
    // and 15, which are blue, and fail.
    for (const auto& [part, red] : {std::pair{Rect{0, 0.875f, 1, 0.125f}, true}, std::pair{Rect{0, 0, 1, 0.5f}, false}}) {
        r.beginFrame(w, h);
        RenderContext ctx(r, 0);
        const Mat3 toScreen{{1, 0, 0, 0, -1, float(h), 0, 0, 1}};
        ctx.drawImagePart(texture.get(), toScreen, {float(w), float(h)}, {255, 255, 255, 255}, part);
        r.endFrame();
        SDL_Surface* frame = r.readFrame();
        ASSERT_TRUE(frame);
        int wrong = 0;
        for (int y = 2; y < h; y += 7)
            for (int x = 2; x < w; x += 7) {
                const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + 3 * x;
                wrong += red ? p[0] < 200 || p[2] > 50 : p[2] < 200 || p[0] > 50;
            }
        EXPECT_EQ(wrong, 0) << (red ? "the top strip" : "the lower half");
        SDL_FreeSurface(frame);
    }
}

TEST_F(Renderer, TexturesFreeTheirMemoryWhenLetGo) {
    SdlRenderer& r = target_->renderer();
    // Measured as a difference, so textures the fixture may already hold do not matter.
    const size_t before = r.textureBytes();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    auto texture = r.createTexture(s, "t.png");
    SDL_FreeSurface(s);
    EXPECT_EQ(r.textureBytes(), before + 30 * 20 * 4);
    // This is the last owner, and the memory must be given back at once, without a frame drawn in
    // between.
    texture = nullptr;
    EXPECT_EQ(r.textureBytes(), before);
}

std::string pngFile(int width, int height, SDL_Color c) { return solidPng(width, height, c.r, c.g, c.b, c.a); }

// The cast is unchecked: it holds only for textures made by an SdlRenderer, and the pointer must
// not be null.
const SdlTexture& sdl(const std::shared_ptr<Texture>& t) { return static_cast<const SdlTexture&>(*t); }

// A picture file is judged as it is loaded but decoded when first drawn, or
// at the end of a frame, the oldest first: a stage setting many pictures at
// once on layers not shown yet does not decode them all in one frame.
TEST_F(Renderer, APictureIsDecodedWhenFirstDrawnOrAtTheEndOfALaterFrame) {
    SdlRenderer& r = target_->renderer();
    auto shown = r.loadTextureFromMemory(pngFile(40, 30, {250, 200, 0, 255}), "shown.png");
    auto later = r.loadTextureFromMemory(pngFile(20, 10, {0, 0, 250, 255}), "later.png");
    ASSERT_TRUE(shown && later);
    // Its size, and the memory it will take, are known at once.
    EXPECT_EQ(shown->width(), 40);
    EXPECT_EQ(shown->height(), 30);
    // 4800 bytes for the first and 800 for the second, counted although neither has been decoded
    // yet.
    EXPECT_EQ(r.textureBytes(), size_t(40 * 30 * 4 + 20 * 10 * 4));
    EXPECT_TRUE(sdl(shown).waiting());
    EXPECT_TRUE(sdl(later).waiting());

    Ptr<Sprite> sprite = Sprite::create();
    sprite->setTexture(shown, "shown.png");
    sprite->setPosition({80, 80});
    scene_->addChild(sprite.get());
    draw();
    EXPECT_FALSE(sdl(shown).waiting());
    const SDL_Color c = pixel(80, 80);
    EXPECT_EQ(std::vector<int>({c.r, c.g, c.b}), std::vector<int>({250, 200, 0}));
    // The frame's end had time for the one not drawn.
    EXPECT_FALSE(sdl(later).waiting());
    EXPECT_NE(sdl(later).handle(), nullptr);

    // A broken file is refused as it is loaded, as before.
    std::string broken = pngFile(8, 8, {1, 2, 3, 255});
    // A PNG ends with a 12-byte IEND chunk, so losing 20 bytes also cuts into the chunk before it.
    // The header with the size is still whole, so reading that alone would not reveal the damage.
    broken.resize(broken.size() - 20);
    EXPECT_EQ(r.loadTextureFromMemory(broken, "broken.png"), nullptr);
    // One let go before it was decoded is never decoded.
    auto gone = r.loadTextureFromMemory(pngFile(8, 8, {1, 2, 3, 255}), "gone.png");
    // The picture is let go while it still waits, so the frame drawn next must get through its end
    // without reaching for it.
    gone = nullptr;
    draw();
}

// Files a scene may show later are checked one a frame, once no picture
// waits to be decoded at the frame's end.
TEST_F(Renderer, FilesToCheckAheadAreCheckedOneAFrameAfterThePicturesWaiting) {
    SdlRenderer& r = target_->renderer();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "check-ahead";
    std::filesystem::create_directories(dir);
    for (const char* name : {"a.png", "b.png"}) {
        const std::string bytes = pngFile(6, 6, {5, 5, 5, 255});
        // Opened in binary mode, since a text mode could alter the bytes on some systems.
        SDL_RWops* out = SDL_RWFromFile((dir / name).string().c_str(), "wb");
        ASSERT_TRUE(out);
        SDL_RWwrite(out, bytes.data(), 1, bytes.size());
        SDL_RWclose(out);
    }
    r.checkAhead((dir / "a.png").string(), "a.png");
    r.checkAhead((dir / "b.png").string(), "b.png");
    // Loaded after both files were queued, yet it goes first: the first frame decodes it and
    // leaves the count at 2, and the next two frames bring it to 1 and then 0.
    auto waiting = r.loadTextureFromMemory(pngFile(8, 8, {1, 2, 3, 255}), "waiting.png");
    draw();
    EXPECT_FALSE(sdl(waiting).waiting());
    EXPECT_EQ(r.toCheck(), 2u);
    draw();
    EXPECT_EQ(r.toCheck(), 1u);
    draw();
    EXPECT_EQ(r.toCheck(), 0u);
}

TEST(SdlTextureLifetime, ATextureMayOutliveItsRenderer) {
    // Declared outside the block so that both outlive the target and its renderer, one as a
    // finished texture and one still waiting to be decoded.
    std::shared_ptr<Texture> kept, waiting;
    {
        auto target = OffscreenTarget::create(16, 16);
        ASSERT_TRUE(target);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        kept = target->renderer().createTexture(s, "late.png");
        SDL_FreeSurface(s);
        waiting = target->renderer().loadTextureFromMemory(pngFile(4, 4, {9, 9, 9, 255}), "waiting.png");
    }
    // Nothing is decoded for a renderer SDL has freed.
    EXPECT_EQ(sdl(waiting).handle(), nullptr);
    // Letting go after SDL freed it with the renderer must not touch it again.
    kept = nullptr;
    waiting = nullptr;
    // There is no value left to compare; getting here without a crash is the result.
    SUCCEED();
}

TEST_F(Renderer, ReplacingASceneReleasesTexturesNoNodeUses) {
    Assets::setRoot(MORVANE_TEST_ASSETS);
    SdlRenderer& r = target_->renderer();
    scene_->addChild(Sprite::create("MVR_010421LoadingBG.png").get());
    draw();
    const size_t first = r.textureBytes();
    ASSERT_GT(first, 0u);
    Ptr<Scene> next = Scene::create("Next");
    next->addChild(Sprite::create("CMN_ProgressB.png").get());
    // Taken while both scenes are alive, so it counts the background and the progress bar
    // together.
    const size_t both = r.textureBytes();
    Director::instance().replaceScene(next.get());
    // The fixture's own pointer would keep the old scene alive, and with it the sprite and its
    // texture.
    scene_ = nullptr;
    draw();
    EXPECT_LT(r.textureBytes(), both);
    // Equal totals mean that no texture is alive outside the cache. This test never asks for the
    // fixture's test image, which would upset that.
    EXPECT_EQ(r.textureBytes(), TextureCache::shared().residentBytes());
    EXPECT_EQ(TextureCache::shared().count(), 1u);
}

TEST_F(Renderer, ScreenshotIsTheFrameInTheFormatItsNameSays) {
    scene_->addChild(sprite({80, 80}).get());
    draw();
    std::string why;
    // The upper-case name checks that the case of the ending does not matter.
    for (const char* name : {"screenshot_test.png", "screenshot_test.jpg", "screenshot_test.JPEG"}) {
        const std::string path = std::string(MORVANE_RENDER_OUTPUT) + "/" + name;
        // A file left by an earlier run could otherwise pass for this one.
        std::filesystem::remove(path);
        ASSERT_TRUE(target_->renderer().saveScreenshot(path, why)) << name << ": " << why;
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_TRUE(file);
        const bool png = std::string(name).ends_with(".png");
        // These look at the first bytes, not the name, and put the stream back where it was, so
        // the load below can read the same file from its start. The 1 passed there closes it.
        EXPECT_TRUE(png ? IMG_isPNG(file) : IMG_isJPG(file)) << name;
        SDL_Surface* saved = IMG_Load_RW(file, 1);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->w, kSize);
        EXPECT_EQ(saved->h, kSize);
        SDL_FreeSurface(saved);
    }
    EXPECT_FALSE(target_->renderer().saveScreenshot("/nonexistent-folder/x.png", why));
    EXPECT_EQ(why, "No such file or directory");
    // The folder exists here, so only the ending can be the reason for the refusal.
    EXPECT_FALSE(target_->renderer().saveScreenshot(std::string(MORVANE_RENDER_OUTPUT) + "/x.bmp", why));
    EXPECT_EQ(why, "a picture is written as .png, .jpg or .jpeg");
}

TEST_F(Renderer, TextIsDrawnWithTheFontOrNotAtAll) {
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no DejaVu font here";
    SdlRenderer& r = target_->renderer();
    auto text = r.renderText("Hello", font, 20);
    ASSERT_TRUE(text);
    // Only lower bounds, as exact glyph sizes vary with the font library.
    EXPECT_GT(text->width(), 20);
    EXPECT_GT(text->height(), 15);
    // Empty text still gives a texture, of width 0, while a font that cannot be found gives null,
    // so a caller can tell the two apart.
    auto empty = r.renderText("", font, 20);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(r.renderText("Hello", "/nonexistent.ttf", 20), nullptr);

    Ptr<Label> label = Label::createWithSystemFont("Hello", "DejaVuSans", 24);
    label->setPosition(80, 80);
    scene_->addChild(label.get());
    draw();
    // Counts bright pixels along the one row through the label's middle, where the upright strokes
    // of the letters cross it.
    int white = 0;
    for (int x = 40; x < 120; ++x) white += pixel(x, 80).r > 200;
    EXPECT_GT(white, 3);
}

}  // namespace
