// A push button from an image. It reports began, moved, ended and cancelled;
// only a release over the button ends a press, anywhere else cancels it, and
// so does a scroll view around it that takes the drag over.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/listeners.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
public:
    using Listener = std::function<void(Button*, TouchEventType)>;
    static Ptr<Button> create(const std::string& normalImage);

    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    void loadTextureNormal(const std::string& image);
    std::string imageName() const override { return file_; }

    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    const char* className() const override { return "Button"; }

    Button();

private:
    void fire(TouchEventType type);

    Listener listener_;
    TouchListener* touch_ = nullptr;
    std::shared_ptr<Texture> texture_;
    std::string file_;
};

}  // namespace engine
