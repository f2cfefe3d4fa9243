// The rendering view: the screen in pixels (the frame), the design
// resolution the game is laid out in, and how one maps onto the other.
#pragma once
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

enum class ResolutionPolicy {
    ExactFit,  // the design area is stretched to the frame on both axes independently
};

class View {
public:
    // A view over the screen the backend reports.
    static std::unique_ptr<View> create(std::string name);
    static void setContextAttributes(ContextAttributes attributes);
    static ContextAttributes contextAttributes();

    View(std::string name, Size frame) : name_(std::move(name)), frame_(frame) {}
    const std::string& name() const { return name_; }
    Size frameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return hasDesign_; }
    // The design size once set; the frame until then.
    Size designResolutionSize() const { return hasDesign_ ? design_ : frame_; }
    float scaleX() const { return hasDesign_ && design_.width > 0 ? frame_.width / design_.width : 1.0f; }
    float scaleY() const { return hasDesign_ && design_.height > 0 ? frame_.height / design_.height : 1.0f; }

private:
    std::string name_;
    Size frame_;
    Size design_;
    bool hasDesign_ = false;
};

}  // namespace engine
