// A small scene drawn offscreen by the software renderer through the whole
// engine (director, visit, transforms), with a test image whose four parts
// differ so that a flip, a turn or a wrong anchor shows.
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_runtime.h"
#include "engine/render/sdl/offscreen_target.h"
#include "engine/scene.h"
#include "engine/sprite.h"

class OffscreenScene : public ::testing::Test {
protected:
    static constexpr int kSize = 160;

    void SetUp() override;
    void TearDown() override;

    // A 64 × 32 image: left half red, top right green, bottom right blue,
    // with a white 8 × 8 square in the top-left corner.
    std::shared_ptr<engine::Texture> testImage();
    engine::Ptr<engine::Sprite> sprite(engine::Vec2 at);
    // Draws one frame of the scene and returns it as RGB24 (owned by the fixture).
    SDL_Surface* draw();
    // The colour at a pixel of the last frame (x right, y down).
    SDL_Color pixel(int x, int y) const;

    std::unique_ptr<engine::OffscreenTarget> target_;
    std::unique_ptr<engine::HeadlessRuntime> rt_;
    engine::Ptr<engine::Scene> scene_;

private:
    std::shared_ptr<engine::Texture> image_;
    SDL_Surface* frame_ = nullptr;
};
