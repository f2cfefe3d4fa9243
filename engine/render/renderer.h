// What a drawing backend offers the engine: textures, textured triangles in
// screen pixels (origin top-left, y down), rectangular clips and a snapshot.
// The headless backend draws nothing; the SDL one draws to a window or to an
// offscreen software target.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const { return size_t(width_) * size_t(height_) * 4; }

private:
    std::string name_;
    int width_, height_;
};

struct Vertex {
    float x, y;  // screen pixels
    float u, v;
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // False when nothing is drawn (headless without a target): the engine then skips visiting the scene.
    virtual bool draws() const = 0;
    // Null when the file cannot be read as an image.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path, const std::string& name) = 0;
    virtual std::shared_ptr<Texture> loadTextureFromMemory(const std::string& bytes, const std::string& name) = 0;
    // An image file a scene may show later: a renderer that checks a file
    // as it loads it may check this one in a frame with time to spare, so
    // that its load then costs less. Nothing by default.
    virtual void checkAhead(const std::string& path, const std::string& name) {
        (void)path;
        (void)name;
    }
    // A texture holding `text` in white, or null when the font cannot be used.
    virtual std::shared_ptr<Texture> renderText(const std::string& text, const std::string& fontPath, float size) = 0;
    virtual void beginFrame(int width, int height) = 0;
    // A null texture draws solid colour. Indices list triangles.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    virtual void pushClip(const Rect& screenRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;
    // Writes the last frame as the file name says (.png, .jpg); false, with
    // `why` set, when it cannot, or when this backend keeps no pixels.
    virtual bool saveScreenshot(const std::string& path, std::string& why) = 0;
};

// What a node needs while drawing.
class RenderContext {
public:
    RenderContext(Renderer& renderer, float eyeDistance) : renderer_(renderer), eyeDistance_(eyeDistance) {}
    Renderer& renderer() { return renderer_; }
    float eyeDistance() const { return eyeDistance_; }
    // A textured quad from four local corners (bottom-left, bottom-right, top-right, top-left).
    void drawQuad(const Texture* texture, const Mat3& toScreen, const Vec2 corners[4], const Vec2 uvs[4], Color4B color);
    // A whole image over the local rectangle (0, 0)–size.
    void drawImage(const Texture* texture, const Mat3& toScreen, Size size, Color4B color, bool flippedX = false);
    // A part of an image over the local rectangle (0, 0)–size: `part` in
    // fractions of the image (0 to 1 on each axis, y up).
    void drawImagePart(const Texture* texture, const Mat3& toScreen, Size size, Color4B color, const Rect& part);

private:
    Renderer& renderer_;
    float eyeDistance_;
};

}  // namespace engine
