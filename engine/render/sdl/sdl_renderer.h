// The SDL drawing backend: the engine's triangles go through SDL_Renderer as
// textured geometry. Consecutive triangles with the same texture and clip are
// drawn in one SDL_RenderGeometryRaw call, so a particle burst or a screen of
// sprites from one image costs one call. The same code draws into a window
// (through a frame-sized canvas texture) and into an offscreen surface.
//
// A picture file is checked as it is loaded (its size known, a broken file
// refused at once) but decoded and uploaded only when first drawn, or at the
// end of a frame before, the oldest first: a stage that sets many pictures at
// once on layers not shown yet (a bandage's new design) spreads their
// decoding over the frames that follow. Files a scene may show later
// (`checkAhead`) are checked at the end of a frame too, one a frame once
// nothing waits to be decoded: their load then finds them checked.
//
// SDL interpolates texture coordinates linearly over each triangle, so a quad
// seen in perspective (a 3-D tilt) is cut into a grid whose corners follow
// the projection. Every triangle gets its own three vertices: SDL's software
// renderer otherwise takes two triangles sharing an edge for a rectangle copy,
// which it gets wrong for most corner orders (SDL 2.26). Its triangle filler
// also overflows on large triangles, so there they are cut smaller.
#pragma once
#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

// SDL_ttf's font, named without its header: a build without text (the page)
// has no SDL_ttf.
typedef struct _TTF_Font TTF_Font;

namespace engine {

// What the renderer and its textures share: whether the SDL renderer still
// exists (SDL frees every texture with it) and how much they hold.
struct SdlTextureLedger {
    bool rendererAlive = true;
    size_t textures = 0;
    size_t bytes = 0;
};

class SdlTexture : public Texture {
public:
    SdlTexture(std::string name, int width, int height, SDL_Texture* texture, std::shared_ptr<SdlTextureLedger> ledger);
    // A picture file already judged whole, decoded and uploaded only when
    // first drawn, or before when its renderer has time to spare (`waiting`).
    SdlTexture(std::string name, int width, int height, std::string file, SDL_Renderer* renderer,
               std::shared_ptr<SdlTextureLedger> ledger);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    // Decodes a waiting picture. Null for an empty text, which has a size but nothing to draw.
    SDL_Texture* handle() const;
    // Whether its picture is still to be decoded.
    bool waiting() const { return !file_.empty(); }

private:
    mutable SDL_Texture* texture_;
    mutable std::string file_;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<SdlTextureLedger> ledger_;
};

class SdlRenderer : public Renderer {
public:
    // Takes `renderer` over. With `canvas` the frame is drawn into a texture
    // of the frame's size, which the window then shows scaled to fit.
    SdlRenderer(SDL_Renderer* renderer, bool canvas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool draws() const override { return drawing_; }
    // Off, the director skips drawing frames: a headless run draws only the
    // frames it takes pictures of, as software drawing is slow.
    void setDrawing(bool on) { drawing_ = on; }
    std::shared_ptr<Texture> loadTexture(const std::string& path, const std::string& name) override;
    std::shared_ptr<Texture> loadTextureFromMemory(const std::string& bytes, const std::string& name) override;
    void checkAhead(const std::string& path, const std::string& name) override;
    // Files still to be checked ahead.
    size_t toCheck() const { return toCheck_.size(); }
    std::shared_ptr<Texture> renderText(const std::string& text, const std::string& fontPath, float size) override;
    void beginFrame(int width, int height) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void pushClip(const Rect& screenRect) override;
    void popClip() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path, std::string& why) override;

    // A texture from pixels already in memory (tests and tools draw their own images).
    std::shared_ptr<Texture> createTexture(SDL_Surface* surface, const std::string& name);
    // The last frame as 24-bit RGB, frame-sized; null if it cannot be read.
    SDL_Surface* readFrame();
    SDL_Renderer* handle() const { return renderer_; }
    // The frame-sized canvas of a window renderer (null before the first frame or without one).
    SDL_Texture* canvas() const { return canvas_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    // SDL_RenderGeometryRaw calls of the frame drawn last (or being drawn).
    int drawCalls() const { return drawCalls_; }
    // Textures of this renderer still alive, and their pixel memory.
    size_t textureCount() const { return ledger_->textures; }
    size_t textureBytes() const { return ledger_->bytes; }

private:
    void addQuad(const Vertex* corners);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int pieces);
    // How many pieces per side the software filler needs for a shape this big.
    int softwarePieces(float width, float height) const;
    void flush();
    void applyClip();
    void spendSpareTime();

    SDL_Renderer* renderer_;
    bool useCanvas_;
    bool software_ = false;
    bool drawing_ = true;
    SDL_Texture* canvas_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    int drawCalls_ = 0;
    std::shared_ptr<SdlTextureLedger> ledger_;
    // Pictures loaded and not drawn yet, the oldest first.
    std::deque<std::weak_ptr<SdlTexture>> waiting_;
    // Files to check ahead (path, name), in the order asked.
    std::deque<std::pair<std::string, std::string>> toCheck_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ttf_ = false;

    // The batch waiting to be drawn.
    SDL_Texture* batchTexture_ = nullptr;
    int batchTextureSize_ = 0;  // the larger side, in texels
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;  // 0, 1, 2, … as long as the largest batch so far

    struct Clip {
        SDL_Rect rect;
        bool empty;
    };
    std::vector<Clip> clips_;
};

}  // namespace engine
