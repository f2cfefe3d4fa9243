// The headless renderer: draws nothing, but knows every image's size (read
// from the PNG header), which is all the game's hit tests need.
#pragma once
#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    bool draws() const override { return false; }
    std::shared_ptr<Texture> loadTexture(const std::string& path, const std::string& name) override;
    std::shared_ptr<Texture> loadTextureFromMemory(const std::string& bytes, const std::string& name) override;
    std::shared_ptr<Texture> renderText(const std::string& text, const std::string& fontPath, float size) override;
    void beginFrame(int, int) override {}
    void drawTriangles(const Texture*, const Vertex*, int, const int*, int) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
};

// Width and height from a PNG's header bytes; false when they are not a PNG.
bool pngSize(const std::string& bytes, int& width, int& height);

}  // namespace engine
