/*
 * Hands out one shared texture per name, loading it through the current renderer on first request.
 * Files and in-memory pictures share one map, so a name loaded either way answers both. Failures
 * are not stored, so a later request tries again.
 */
#include "engine/texture_cache.h"

#include "engine/assets.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

void TextureCache::setRenderer(Renderer* renderer) {
    // Textures loaded by another renderer must not be handed out under the new one; setting the
    // same renderer again keeps the cache.
    if (renderer != renderer_) textures_.clear();
    renderer_ = renderer;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (name.empty() || !renderer_) return nullptr;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const std::string path = Assets::path(name);
    if (path.empty()) return nullptr;
    // The renderer names an unreadable image itself.
    auto texture = renderer_->loadTexture(path, name);
    if (!texture) return nullptr;
    textures_.emplace(name, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::getFromMemory(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || !renderer_) return nullptr;
    // Only the name is compared, so different bytes under a name already held give the earlier
    // texture.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto texture = renderer_->loadTextureFromMemory(std::string(bytes.begin(), bytes.end()), name);
    if (!texture) return nullptr;
    textures_.emplace(name, texture);
    return texture;
}

void TextureCache::checkAhead(const std::vector<std::string>& names) {
    if (!renderer_) return;
    for (const std::string& name : names)
        if (!textures_.count(name))
            if (const std::string path = Assets::path(name); !path.empty()) renderer_->checkAhead(path, name);
}

Size TextureCache::sizeOf(const std::string& name, const Texture* texture) const {
    if (texture) return {float(texture->width()), float(texture->height())};
    auto it = declared_.find(name);
    return it == declared_.end() ? Size{} : it->second;
}

void TextureCache::releaseUnused() {
    // A count of 1 means the map is the sole owner; a texture that a sprite also holds counts at
    // least 2 and stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() { textures_.clear(); }

size_t TextureCache::residentBytes() const {
    size_t total = 0;
    // No null check is needed, because both loaders return before storing a null texture.
    for (const auto& [name, texture] : textures_) total += texture->bytes();
    return total;
}

}  // namespace engine
