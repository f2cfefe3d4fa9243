#include "engine/render/null/null_renderer.h"

#include <fstream>

namespace engine {

bool pngSize(const std::string& bytes, int& width, int& height) {
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return int((uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
                   (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3])));
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

std::shared_ptr<Texture> NullRenderer::loadTexture(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    std::string header(24, '\0');
    if (!in.read(header.data(), 24)) return nullptr;
    return loadTextureFromMemory(header, name);
}

std::shared_ptr<Texture> NullRenderer::loadTextureFromMemory(const std::string& bytes, const std::string& name) {
    int w = 0, h = 0;
    if (!pngSize(bytes, w, h)) return nullptr;
    return std::make_shared<Texture>(name, w, h);
}

std::shared_ptr<Texture> NullRenderer::renderText(const std::string& text, const std::string&, float size) {
    // A rough text box: labels only need a size when nothing is drawn.
    return std::make_shared<Texture>("", int(text.size() * size * 0.6f) + 1, int(size * 1.2f) + 1);
}

}  // namespace engine
