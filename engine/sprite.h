// An image node. Its content size follows its image; an empty sprite has no
// image and no size until one is set.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite : public Node {
public:
    static Ptr<Sprite> create();
    // A missing image gives an empty sprite (the loss is logged once).
    static Ptr<Sprite> create(const std::string& file);

    // Changes the image by file name; the content size follows.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture, const std::string& file);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::string imageName() const override { return file_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    // Shows only a part of the image (in fractions of it, y up) over the
    // sprite's content size; the whole image unless set.
    void setImagePart(const Rect& part) {
        part_ = part;
        whole_ = false;
    }
    bool isFlippedX() const { return flippedX_; }

    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    const char* className() const override { return "Sprite"; }

    Sprite();

private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    bool flippedX_ = false;
    Rect part_{0, 0, 1, 1};
    bool whole_ = true;
};

}  // namespace engine
