/*
 * Keeps one set of context attributes shared by all views, and builds views with the Director's
 * frame size.
 */
#include "engine/view.h"

#include "engine/director.h"

namespace engine {
namespace {

ContextAttributes& attributes() {
    static ContextAttributes a;
    return a;
}

}  // namespace

std::unique_ptr<View> View::create(std::string name) {
    return std::make_unique<View>(std::move(name), Director::instance().frameSize());
}

void View::setContextAttributes(ContextAttributes a) { attributes() = a; }
ContextAttributes View::contextAttributes() { return attributes(); }

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    design_ = {width, height};
    // With a zero or negative side the design size falls back to the frame.
    hasDesign_ = width > 0 && height > 0;
}

}  // namespace engine
