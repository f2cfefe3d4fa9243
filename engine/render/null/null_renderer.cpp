/*
 * Makes textures that have a name and a size but no pixels; image files still pass the full check
 * of decodedImageSize.
 */
#include "engine/render/null/null_renderer.h"

#include "engine/render/image_file.h"

namespace engine {

std::shared_ptr<Texture> NullRenderer::loadTexture(const std::string& path, const std::string& name) {
    const auto bytes = readImageFile(path, name);
    return bytes ? loadTextureFromMemory(*bytes, name) : nullptr;
}

std::shared_ptr<Texture> NullRenderer::loadTextureFromMemory(const std::string& bytes, const std::string& name) {
    int w = 0, h = 0;
    if (!decodedImageSize(bytes, name, w, h)) return nullptr;
    return std::make_shared<Texture>(name, w, h);
}

// Four bytes of text at size 20 give 49 x 25. The length is in bytes, so a multi-byte character
// counts more than once, and the + 1 keeps an empty label from having zero width.
std::shared_ptr<Texture> NullRenderer::renderText(const std::string& text, const std::string&, float size) {
    // A rough text box: labels only need a size when nothing is drawn.
    return std::make_shared<Texture>("", int(text.size() * size * 0.6f) + 1, int(size * 1.2f) + 1);
}

}  // namespace engine
