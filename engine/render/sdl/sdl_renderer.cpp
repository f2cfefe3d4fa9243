/*
 * Batches textured triangles for SDL and puts off decoding pictures until they are drawn or a
 * frame has time left. Between beginFrame and endFrame, drawTriangles appends plain vertices to
 * one batch, and flush sends it whenever the texture or the clip is about to change. Large shapes
 * on a software renderer and quads in perspective are cut into smaller triangles on the way in.
 * Loaded pictures keep their file bytes and wait in a queue that endFrame works through. Textures
 * and renderer share a ledger, so either may be destroyed first.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/log.h"
#include "engine/render/image_file.h"

#if MORVANE_TEXT
#include <SDL_ttf.h>
#endif

namespace engine {
namespace {

// The time a frame's end gives to decoding pictures not drawn yet: at least
// one is decoded, and more until this is spent.
constexpr Uint64 kSpareMicroseconds = 2000;

// The texture of decoded pixels, blended as every picture is; null, logged, when SDL cannot make it.
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& name) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        logOnce("cannot make a texture of " + name + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL would otherwise take the blend mode over from the surface, so it is set here for every
    // texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

// The batch hands the engine's vertices to SDL as they are: the colour must
// have SDL_Color's layout.
static_assert(sizeof(Color4B) == sizeof(SDL_Color) && offsetof(Color4B, a) == offsetof(SDL_Color, a));

SdlTexture::SdlTexture(std::string name, int width, int height, SDL_Texture* texture,
                       std::shared_ptr<SdlTextureLedger> ledger)
    : Texture(std::move(name), width, height), texture_(texture), ledger_(std::move(ledger)) {
    // The ledger counts a texture from its construction by its size, so a picture still waiting to
    // be decoded already counts in full: 100 by 50 adds 20000 bytes. The destructor takes off the
    // same amount.
    ledger_->textures += 1;
    ledger_->bytes += bytes();
}

SdlTexture::SdlTexture(std::string name, int width, int height, std::string file, SDL_Renderer* renderer,
                       std::shared_ptr<SdlTextureLedger> ledger)
    : SdlTexture(std::move(name), width, height, nullptr, std::move(ledger)) {
    // The file bytes double as the waiting flag: while they are there, texture_ is null and
    // handle() still has work to do.
    file_ = std::move(file);
    renderer_ = renderer;
}

SDL_Texture* SdlTexture::handle() const {
    if (file_.empty()) return texture_;
    // SDL's renderer is needed for the upload; once it is gone the picture just stays null.
    if (ledger_->rendererAlive) {
        if (SDL_Surface* surface = decodeTakenImage(file_, name())) {
            texture_ = uploadSurface(renderer_, surface, name());
            SDL_FreeSurface(surface);
        }
    }
    // The bytes go whether or not decoding worked, so a failed picture is not tried again at every
    // draw. Swapping with a temporary gives the memory back, which clear() need not do.
    std::string().swap(file_);
    return texture_;
}

SdlTexture::~SdlTexture() {
    if (texture_ && ledger_->rendererAlive) SDL_DestroyTexture(texture_);
    ledger_->textures -= 1;
    ledger_->bytes -= bytes();
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool canvas)
    : renderer_(renderer), useCanvas_(canvas), ledger_(std::make_shared<SdlTextureLedger>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Only the software renderer needs large shapes cut up; softwarePieces reads this flag.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
#if MORVANE_TEXT
    ttf_ = TTF_Init() == 0;
    if (!ttf_) logOnce(std::string("no text: ") + TTF_GetError());
#endif
}

SdlRenderer::~SdlRenderer() {
#if MORVANE_TEXT
    // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
#endif
    // Textures that outlive us must not touch what SDL frees with the renderer.
    ledger_->rendererAlive = false;
    // This frees the canvas as well, along with every texture SDL still holds for the renderer.
    SDL_DestroyRenderer(renderer_);
}

// The surface stays the caller's, to be freed after the call whether or not a texture came of it.
std::shared_ptr<Texture> SdlRenderer::createTexture(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    SDL_Texture* texture = uploadSurface(renderer_, surface, name);
    if (!texture) return nullptr;
    return std::make_shared<SdlTexture>(name, surface->w, surface->h, texture, ledger_);
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::string& path, const std::string& name) {
    const auto bytes = readImageFile(path, name);
    return bytes ? loadTextureFromMemory(*bytes, name) : nullptr;
}

std::shared_ptr<Texture> SdlRenderer::loadTextureFromMemory(const std::string& bytes, const std::string& name) {
    int width = 0, height = 0;
    // A broken file is refused here, at load time. A good one gives only its size now; its bytes
    // go into the texture for handle() to decode later.
    if (!decodedImageSize(bytes, name, width, height)) return nullptr;
    auto texture = std::make_shared<SdlTexture>(name, width, height, bytes, renderer_, ledger_);
    // A renderer that draws few frames (headless pictures) keeps no trail of pictures let go.
    while (!waiting_.empty() && waiting_.front().expired()) waiting_.pop_front();
    // The queue holds weak pointers, so waiting for a decode does not keep alive a picture the
    // game has let go.
    waiting_.push_back(texture);
    return texture;
}

void SdlRenderer::checkAhead(const std::string& path, const std::string& name) { toCheck_.emplace_back(path, name); }

void SdlRenderer::spendSpareTime() {
    const Uint64 start = SDL_GetPerformanceCounter();
    // The allowance in counter ticks: at a frequency of 1,000,000,000 per second, 2000
    // microseconds are 2,000,000 ticks.
    const Uint64 spare = SDL_GetPerformanceFrequency() * kSpareMicroseconds / 1000000;
    bool decoded = false;
    while (!waiting_.empty()) {
        std::shared_ptr<SdlTexture> texture = waiting_.front().lock();
        waiting_.pop_front();
        // Pictures let go, or already decoded by being drawn, leave the queue at no cost to the
        // allowance.
        if (!texture || !texture->waiting()) continue;
        texture->handle();
        decoded = true;
        // The clock is read only after a decode, so even one slow picture per frame gets through
        // and the queue keeps moving.
        if (SDL_GetPerformanceCounter() - start >= spare) return;
    }
    if (decoded || toCheck_.empty()) return;
    // The strings are moved out first, since pop_front destroys the entry they came from.
    const auto [path, name] = std::move(toCheck_.front());
    toCheck_.pop_front();
    int width = 0, height = 0;
    // The size is dropped: what counts is that decodedImageSize has now judged these bytes and
    // need not decode them again at the real load.
    if (const auto bytes = readImageFile(path, name)) decodedImageSize(*bytes, name, width, height);
}

std::shared_ptr<Texture> SdlRenderer::renderText(const std::string& text, const std::string& fontPath, float size) {
#if !MORVANE_TEXT
    // A build without text (the page) draws every label as one whose font
    // cannot be read.
    (void)text, (void)size, (void)ttf_;
    if (!fontPath.empty()) logOnce("no text in this build: " + fontPath);
    return nullptr;
#else
    if (!ttf_ || fontPath.empty()) return nullptr;
    // Fonts are cached by whole point size, at least 1: 23.6 opens at 24 and 0.3 at 1.
    const int points = std::max(1, int(std::lround(size)));
    // Looking the key up inserts a null entry, filled on the next line. A failed open must erase
    // it again, or the destructor would hand a null font to TTF_CloseFont.
    TTF_Font*& font = fonts_[{fontPath, points}];
    if (!font) font = TTF_OpenFont(fontPath.c_str(), points);
    if (!font) {
        logOnce("unreadable font: " + fontPath);
        fonts_.erase({fontPath, points});
        return nullptr;
    }
    // An empty label still has a line's height, as a text box does.
    if (text.empty()) return std::make_shared<SdlTexture>("", 0, TTF_FontHeight(font), nullptr, ledger_);
    // Wrapping at width 0 breaks lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    auto texture = createTexture(surface, "");
    SDL_FreeSurface(surface);
    return texture;
#endif
}

void SdlRenderer::beginFrame(int width, int height) {
    frameW_ = width;
    frameH_ = height;
    drawCalls_ = 0;
    if (useCanvas_) {
        int w = 0, h = 0;
        // The canvas is kept from frame to frame and made anew only when the frame's size changes.
        if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h);
        if (!canvas_ || w != width || h != height) {
            if (canvas_) SDL_DestroyTexture(canvas_);
            canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            if (!canvas_) logOnce(std::string("no frame canvas: ") + SDL_GetError());
        }
        // Should the canvas be null, SDL draws to its default target instead, and readFrame then
        // returns null.
        SDL_SetRenderTarget(renderer_, canvas_);
    }
    // Clips left over from an unbalanced push must not reach into the new frame.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

namespace {

// Weighted sum of vertices: position, texture coordinate and colour.
template <size_t N>
Vertex mix(const Vertex* const (&v)[N], const float (&k)[N]) {
    Vertex out{0, 0, 0, 0, {}};
    // Colours are summed as floats and rounded once at the end: 255 and 0 at half weight each give
    // 127.5, stored as 128. The weights are expected to add up to 1; the clamp catches what
    // rounding pushes past a byte.
    float r = 0, g = 0, b = 0, a = 0;
    for (size_t i = 0; i < N; ++i) {
        out.x += v[i]->x * k[i];
        out.y += v[i]->y * k[i];
        out.u += v[i]->u * k[i];
        out.v += v[i]->v * k[i];
        r += v[i]->color.r * k[i];
        g += v[i]->color.g * k[i];
        b += v[i]->color.b * k[i];
        a += v[i]->color.a * k[i];
    }
    auto byte = [](float x) { return uint8_t(std::clamp(std::lround(x), 0L, 255L)); };
    out.color = {byte(r), byte(g), byte(b), byte(a)};
    return out;
}

// The projective map of the unit square onto a quad (corners in order
// (0,0), (1,0), (1,1), (0,1)), as in Heckbert's square-to-quad mapping.
struct SquareToQuad {
    float a, b, c, d, e, f, g = 0, h = 0;

    explicit SquareToQuad(const Vertex* p) {
        // Both sums are zero for a parallelogram, which leaves g and h at 0 and the map affine.
        // For the corners (0,0), (4,0), (3,2), (1,2) they are -2 and 0, giving g = 0 and h = 1;
        // the square's centre then lands at (2, 1.33), not halfway up.
        const float sx = p[0].x - p[1].x + p[2].x - p[3].x, sy = p[0].y - p[1].y + p[2].y - p[3].y;
        const float dx1 = p[1].x - p[2].x, dx2 = p[3].x - p[2].x, dy1 = p[1].y - p[2].y, dy2 = p[3].y - p[2].y;
        const float den = dx1 * dy2 - dx2 * dy1;
        // Nearly parallel sides at the third corner would mean dividing by almost nothing; g and h
        // then stay 0.
        if (std::fabs(den) > 1e-6f) {
            g = (sx * dy2 - dx2 * sy) / den;
            h = (dx1 * sy - sx * dy1) / den;
        }
        a = p[1].x - p[0].x + g * p[1].x;
        b = p[3].x - p[0].x + h * p[3].x;
        c = p[0].x;
        d = p[1].y - p[0].y + g * p[1].y;
        e = p[3].y - p[0].y + h * p[3].y;
        f = p[0].y;
    }
    SDL_FPoint at(float s, float t) const {
        const float w = g * s + h * t + 1;
        return {(a * s + b * t + c) / w, (d * s + e * t + f) / w};
    }
};

// The engine draws quads as four corners and the triangles (0 1 2) (0 2 3).
bool isQuad(int vertexCount, const int* indices, int indexCount) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // A match also proves the indices in range, so the quad path needs no check of its own.
    return vertexCount == 4 && indexCount == 6 && std::equal(indices, indices + 6, kQuad);
}

// Beyond about this many texels × pixels² SDL 2.26's triangle filler
// overflows; the limit keeps a wide margin.
constexpr double kSoftwareTriangleLimit = double(1 << 26);
// A tilted quad is cut so no cell is much longer than this many pixels.
constexpr float kPerspectiveCell = 32;
// At the most a quad becomes 32 by 32 cells, which is 2048 triangles or 6144 vertices.
constexpr int kMostPieces = 32;

}  // namespace

int SdlRenderer::softwarePieces(float width, float height) const {
    if (!software_) return 1;
    // The cost uses the batch's texture, so drawTriangles must set batchTextureSize_ before
    // asking. A 1024-texel texture over 800 by 600 pixels costs about 7.3 times the limit; the
    // root, 2.7, rounds up to 3 pieces per side. Small textures and solid colour count as 256.
    const double cost = double(std::max(batchTextureSize_, 256)) * double(width) * double(height);
    if (cost <= kSoftwareTriangleLimit) return 1;
    return std::min(kMostPieces, int(std::ceil(std::sqrt(cost / kSoftwareTriangleLimit))));
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // Nothing shows through an empty clip. This test is what hides it, as applyClip sets no
    // rectangle for one.
    if (!clips_.empty() && clips_.back().empty) return;
    // Every texture handed to this renderer was made by it.
    SDL_Texture* handle = nullptr;
    if (texture) {
        handle = static_cast<const SdlTexture*>(texture)->handle();
        // A texture without pixels, such as an empty label, must be skipped: passed on as null it
        // would be drawn as solid colour.
        if (!handle) return;
    }
    if (handle != batchTexture_) {
        // The pending vertices belong to the old texture, so they are sent before batchTexture_
        // changes.
        flush();
        batchTexture_ = handle;
        batchTextureSize_ = texture ? std::max(texture->width(), texture->height()) : 0;
    }
    if (isQuad(vertexCount, indices, indexCount)) {
        addQuad(vertices);
        return;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle with an index out of range is dropped alone; the others are still drawn.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        const float minX = std::min({vertices[a].x, vertices[b].x, vertices[c].x});
        const float maxX = std::max({vertices[a].x, vertices[b].x, vertices[c].x});
        const float minY = std::min({vertices[a].y, vertices[b].y, vertices[c].y});
        const float maxY = std::max({vertices[a].y, vertices[b].y, vertices[c].y});
        addTriangle(vertices[a], vertices[b], vertices[c], softwarePieces(maxX - minX, maxY - minY));
    }
}

void SdlRenderer::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int pieces) {
    // Cut into pieces² triangles over a grid of equal steps along two edges.
    const float step = 1.0f / float(pieces);
    // The point i steps towards b and j steps towards c; with one piece the three points are the
    // triangle's own corners.
    auto at = [&](int i, int j) {
        const float kb = float(i) * step, kc = float(j) * step;
        return mix({&a, &b, &c}, {1 - kb - kc, kb, kc});
    };
    for (int j = 0; j < pieces; ++j) {
        for (int i = 0; i + j < pieces; ++i) {
            const Vertex p = at(i, j), q = at(i + 1, j), r = at(i, j + 1);
            vertices_.insert(vertices_.end(), {p, q, r});
            // The upside-down triangle between two upright ones is absent at the end of each row.
            // With 2 pieces that makes three upright and one inverted, four in all.
            if (i + j + 1 < pieces) vertices_.insert(vertices_.end(), {q, at(i + 1, j + 1), r});
        }
    }
}

void SdlRenderer::addQuad(const Vertex* p) {
    // A parallelogram is what an affine transform makes of a rectangle; anything else is in perspective.
    const float skewX = p[0].x - p[1].x + p[2].x - p[3].x, skewY = p[0].y - p[1].y + p[2].y - p[3].y;
    // The skew is how far the corners are from a parallelogram; up to half a pixel counts as none.
    // Corners (0,0), (100,0), (90,50), (10,50) have a skewX of -20, and their 100-pixel width asks
    // for 4 pieces per side.
    const bool perspective = std::fabs(skewX) > 0.5f || std::fabs(skewY) > 0.5f;
    const float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    int pieces = softwarePieces(maxX - minX, maxY - minY);
    if (perspective)
        pieces = std::max(pieces, std::clamp(int(std::ceil(std::max(maxX - minX, maxY - minY) / kPerspectiveCell)), 2,
                                             kMostPieces));
    if (pieces == 1) {
        vertices_.insert(vertices_.end(), {p[0], p[1], p[2], p[0], p[2], p[3]});
        return;
    }
    // Grid corners follow the projection; texture coordinates and colours are spread evenly over the square.
    const SquareToQuad map(p);
    const float step = 1.0f / float(pieces);
    auto at = [&](int i, int j) {
        const float s = float(i) * step, t = float(j) * step;
        Vertex v = mix({&p[0], &p[1], &p[2], &p[3]}, {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t});
        // Only the position is replaced by the projected one. Neighbouring cells compute a shared
        // corner from the same i and j, so they meet without gaps.
        const SDL_FPoint xy = map.at(s, t);
        v.x = xy.x;
        v.y = xy.y;
        return v;
    };
    for (int j = 0; j < pieces; ++j)
        for (int i = 0; i < pieces; ++i) {
            const Vertex a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
        }
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    // Indices that never repeat keep SDL from reading two triangles as one rectangle.
    if (indices_.size() < vertices_.size()) {
        // The list only grows and each entry equals its position, so a smaller batch uses the
        // front of it.
        const size_t from = indices_.size();
        indices_.resize(vertices_.size());
        for (size_t i = from; i < indices_.size(); ++i) indices_[i] = int(i);
    }
    const Vertex* v = vertices_.data();
    // SDL reads positions, colours and texture coordinates from the same array, stepping a whole
    // Vertex each time.
    SDL_RenderGeometryRaw(renderer_, batchTexture_, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->color),
                          sizeof(Vertex), batchTexture_ ? &v->u : nullptr, sizeof(Vertex), int(vertices_.size()),
                          indices_.data(), int(vertices_.size()), sizeof(int));
    ++drawCalls_;
    vertices_.clear();
}

void SdlRenderer::pushClip(const Rect& r) {
    // What was batched so far belongs under the old clip.
    flush();
    // Whole pixels whose centres lie inside the rectangle.
    const int x0 = int(std::lround(r.minX())), y0 = int(std::lround(r.minY()));
    // Edges are rounded separately: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
    const int x1 = int(std::lround(r.maxX())), y1 = int(std::lround(r.maxY()));
    Clip clip{{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, x1 <= x0 || y1 <= y0};
    if (!clips_.empty() && !clip.empty) {
        const Clip& outer = clips_.back();
        SDL_Rect both;
        // A nested clip can only narrow the one around it, and inside an empty clip it is empty
        // too.
        clip.empty = outer.empty || !SDL_IntersectRect(&outer.rect, &clip.rect, &both);
        if (!clip.empty) clip.rect = both;
    }
    // An empty clip is pushed as well, so that each popClip still matches its pushClip.
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    // A pop without a push is ignored.
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // For an empty clip the rectangle is lifted, as drawTriangles lets nothing through until it is
    // popped.
    if (clips_.empty() || clips_.back().empty) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
}

void SdlRenderer::endFrame() {
    flush();
    // The texture may be destroyed before the next frame, so its pointer is not kept for
    // comparison.
    batchTexture_ = nullptr;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Decoding comes last, when the frame's own triangles have already been handed to SDL.
    spendSpareTime();
}

SDL_Surface* SdlRenderer::readFrame() {
    // The size is zero until the first beginFrame.
    if (frameW_ <= 0 || frameH_ <= 0) return nullptr;
    flush();
    if (useCanvas_) {
        if (!canvas_) return nullptr;
        // SDL reads from the current target, which may have been switched since the frame was
        // drawn. The canvas stays the target afterwards.
        SDL_SetRenderTarget(renderer_, canvas_);
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, frameW_, frameH_, 24, SDL_PIXELFORMAT_RGB24);
    if (!out) return nullptr;
    const SDL_Rect all{0, 0, frameW_, frameH_};
    // Rows in the surface may be padded, so its pitch is passed on: 5 pixels take 15 bytes but a
    // row of 16. The caller frees the surface returned.
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGB24, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string& why) {
    SDL_Surface* frame = readFrame();
    if (!frame) {
        why = "no frame has been drawn";
        return false;
    }
    // From here savePicture sets the reason for a failure, and the frame is freed either way.
    const bool saved = savePicture(frame, path, why);
    SDL_FreeSurface(frame);
    return saved;
}

}  // namespace engine
