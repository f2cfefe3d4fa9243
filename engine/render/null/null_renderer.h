// The headless renderer: draws nothing, but knows every image's size, which
// is all the game's hit tests need. It judges an image file as the drawing
// renderer does (image_file.h), so a broken one is broken headless too.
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
    bool saveScreenshot(const std::string&, std::string& why) override {
        why = "nothing is drawn without a renderer";
        return false;
    }
};

}  // namespace engine
