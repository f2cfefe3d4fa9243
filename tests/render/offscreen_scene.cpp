/*
 * Runs a scene on an offscreen target and reads the result back. SetUp makes the target first,
 * because the runtime draws through its renderer, and then starts the scene. draw() steps the
 * runtime once and stores the picture in frame_, which is what pixel() reads, so a test has to
 * draw before it looks.
 */
#include "tests/render/offscreen_scene.h"

using namespace engine;

void OffscreenScene::SetUp() {
    target_ = OffscreenTarget::create(kSize, kSize);
    ASSERT_TRUE(target_);
    rt_ = std::make_unique<HeadlessRuntime>(Size{kSize, kSize}, TargetPlatform::Desktop, &target_->renderer());
    scene_ = Scene::create("Drawing");
    Director::instance().runWithScene(scene_.get());
}

void OffscreenScene::TearDown() {
    if (frame_) SDL_FreeSurface(frame_);
    // The scene and the image are let go while the runtime and the renderer still exist.
    scene_ = nullptr;
    image_ = nullptr;
    rt_.reset();
    target_.reset();
}

std::shared_ptr<Texture> OffscreenScene::testImage() {
    if (image_) return image_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect left{0, 0, 32, 32}, topRight{32, 0, 32, 16}, bottomRight{32, 16, 32, 16}, corner{0, 0, 8, 8};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 220, 30, 30, 255));
    SDL_FillRect(s, &topRight, SDL_MapRGBA(s->format, 30, 200, 30, 255));
    SDL_FillRect(s, &bottomRight, SDL_MapRGBA(s->format, 30, 30, 220, 255));
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    image_ = target_->renderer().createTexture(s, "test.png");
    SDL_FreeSurface(s);
    return image_;
}

Ptr<Sprite> OffscreenScene::sprite(Vec2 at) {
    Ptr<Sprite> s = Sprite::create();
    s->setTexture(testImage(), "test.png");
    s->setPosition(at);
    return s;
}

SDL_Surface* OffscreenScene::draw() {
    rt_->step();
    // This frees the surface the previous draw() returned, so callers must not keep it.
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = target_->renderer().readFrame();
    return frame_;
}

SDL_Color OffscreenScene::pixel(int x, int y) const {
    // Alpha 0 marks a missing pixel; drawn ones have 255.
    if (!frame_ || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return {0, 0, 0, 0};
    const auto* p = static_cast<const uint8_t*>(frame_->pixels) + y * frame_->pitch + 3 * x;
    return {p[0], p[1], p[2], 255};
}
