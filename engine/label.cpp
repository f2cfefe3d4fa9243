/*
 * Turns text into a texture whenever the string is set, and draws that texture tinted with the
 * node's colour and opacity. The texture's size becomes the content size, so the label measures as
 * large as its rendered text. Both creators set the font path and size before setString(), because
 * that call renders at once.
 */
#include "engine/label.h"

#include <filesystem>

#include "engine/assets.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Returns the first match for the exact file name, then the fallback font, or an empty path when
// neither exists.
std::string systemFontPath(const std::string& name) {
    const std::string file = name + ".ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype", "/usr/share/fonts",
                            "/system/fonts", "/Library/Fonts"}) {
        // With an error_code, a missing or unreadable directory counts as no match instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::path(dir) / file, ec))
            return (std::filesystem::path(dir) / file).string();
    }
    // The one font every desktop install of the game brings along.
    const std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    return std::filesystem::is_regular_file(fallback, ec) ? fallback : std::string();
}

}  // namespace

Ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    Ptr<Label> label = make<Label>();
    label->fontPath_ = Assets::path(fontFile);
    label->size_ = size;
    label->setString(text);
    return label;
}

Ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size) {
    Ptr<Label> label = make<Label>();
    label->fontPath_ = systemFontPath(fontName);
    label->size_ = size;
    label->setString(text);
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(const std::string& text) {
    text_ = text;
    render();
}

void Label::render() {
    // Without a renderer the label has no texture and zero size until setString() is called again.
    Renderer* r = TextureCache::shared().renderer();
    texture_ = r ? r->renderText(text_, fontPath_, size_) : nullptr;
    setContentSize(texture_ ? Size{float(texture_->width()), float(texture_->height())} : Size{});
}

void Label::draw(RenderContext& ctx, const Mat3& toScreen) {
    const Color3B c = color();
    if (texture_ && opacity() > 0) ctx.drawImage(texture_.get(), toScreen, contentSize(), {c.r, c.g, c.b, opacity()});
}

}  // namespace engine
