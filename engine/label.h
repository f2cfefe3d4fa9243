// A line of text from a TrueType file or a system font, sized by its text.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/render/renderer.h"

namespace engine {

class Label : public Node {
public:
    static Ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float size);
    // System fonts are looked up among the platform's installed fonts by name.
    static Ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName, float size);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setTextColor(Color3B c) { setColor(c); }

    Label();
    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    std::string imageName() const override { return text_; }
    const char* className() const override { return "Label"; }

private:
    void render();

    std::string text_;
    std::string fontPath_;
    float size_ = 12;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
