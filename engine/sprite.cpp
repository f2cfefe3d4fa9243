/*
 * Shows an image, or a part of one, tinted by the node's colour and opacity; the box comes from
 * TextureCache::sizeOf, so a picture that failed to load can still take up its declared size.
 */
#include "engine/sprite.h"

#include "engine/texture_cache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::create() { return make<Sprite>(); }

Ptr<Sprite> Sprite::create(const std::string& file) {
    Ptr<Sprite> sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::shared().get(file), file); }

void Sprite::setTexture(std::shared_ptr<Texture> texture, const std::string& file) {
    texture_ = std::move(texture);
    file_ = file;
    // The parameter was moved from above, so the size must be read through texture_.
    const Size size = TextureCache::shared().sizeOf(file, texture_.get());
    // An unknown size leaves the old box: a 64 by 32 sprite stays so.
    if (size.width > 0 && size.height > 0) setContentSize(size);
}

void Sprite::draw(RenderContext& ctx, const Mat3& toScreen) {
    if (!texture_ || opacity() == 0) return;
    const Color3B c = color();
    if (whole_) ctx.drawImage(texture_.get(), toScreen, contentSize(), {c.r, c.g, c.b, opacity()}, flippedX_);
    else ctx.drawImagePart(texture_.get(), toScreen, contentSize(), {c.r, c.g, c.b, opacity()}, part_);
}

}  // namespace engine
