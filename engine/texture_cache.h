// Textures shared by name. What no live node uses any more is let go when a
// scene is replaced, so memory follows the scenes that are running.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    // The texture of an asset image; null (logged once) when it is missing or unreadable.
    std::shared_ptr<Texture> get(const std::string& name);
    // The texture of a picture held in memory (a particle file's own image),
    // decoded once and shared by name like the asset images: every burst of
    // the same particles shows the same texture.
    std::shared_ptr<Texture> getFromMemory(const std::string& name, const std::vector<uint8_t>& bytes);
    // Asset images a scene may show later, for the renderer to check in
    // frames with time to spare (Renderer::checkAhead); missing ones are skipped.
    void checkAhead(const std::vector<std::string>& names);
    // The sizes the game's asset list gives its images: a picture that is
    // missing or cannot be read keeps its declared size, showing nothing, so
    // what is tested against its box still works.
    void setDeclaredSizes(std::unordered_map<std::string, Size> sizes) { declared_ = std::move(sizes); }
    // The size of a node showing image `name`: its texture's, else the declared one (zero when neither is known).
    Size sizeOf(const std::string& name, const Texture* texture) const;
    void releaseUnused();
    void clear();
    size_t residentBytes() const;
    size_t count() const { return textures_.size(); }
    bool holds(const std::string& name) const { return textures_.count(name) != 0; }

private:
    Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, Size> declared_;
};

}  // namespace engine
