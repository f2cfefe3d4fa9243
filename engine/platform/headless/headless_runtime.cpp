/*
 * Drives a game without a window by wiring the shared Director and Audio to this object's recorder
 * and renderer, then calling the Director directly for time and input. Both are shared by the
 * process, so a second runtime takes them over from the first.
 */
#include "engine/platform/headless/headless_runtime.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/texture_cache.h"

namespace engine {

HeadlessRuntime::HeadlessRuntime(Size screen, TargetPlatform platform, Renderer* renderer)
    : renderer_(renderer ? renderer : &nullRenderer_) {
    auto& director = Director::instance();
    director.reset();
    director.setFrameSize(screen);
    director.setTargetPlatform(platform);
    director.setRenderer(renderer_);
    Audio::setBackend(&audio_);
}

// Detaches the shared objects from members about to be destroyed; audio is left alone if another
// backend has replaced this one.
HeadlessRuntime::~HeadlessRuntime() {
    auto& director = Director::instance();
    director.reset();
    director.setRenderer(nullptr);
    TextureCache::shared().clear();
    if (Audio::backend() == &audio_) Audio::setBackend(nullptr);
}

bool HeadlessRuntime::launch(Application& app) {
    app_ = &app;
    return app.applicationDidFinishLaunching();
}

void HeadlessRuntime::step(int64_t frames) {
    auto& director = Director::instance();
    // Frames that fall while the director is not animating are counted but not run.
    for (int64_t i = 0; i < frames && !director.hasEnded(); ++i)
        if (director.isAnimating()) director.mainLoop(kFrame);
}

// 0.5 s gives 30 frames; 0.02 s is 1.2 frames and gives 1.
void HeadlessRuntime::advance(double seconds) { step(std::llround(seconds / kFrame)); }

void HeadlessRuntime::touchDown(Vec2 px, int id) { Director::instance().touchBegan(id, px); }
void HeadlessRuntime::touchMove(Vec2 px, int id) { Director::instance().touchMoved(id, px); }
void HeadlessRuntime::touchUp(Vec2 px, int id) { Director::instance().touchEnded(id, px); }
void HeadlessRuntime::keyRelease(int code) { Director::instance().keyReleased(code); }

void HeadlessRuntime::tap(Vec2 world) {
    touchDown(toPixels(world));
    touchUp(toPixels(world));
}

void HeadlessRuntime::background() {
    if (app_) app_->applicationDidEnterBackground();
}

void HeadlessRuntime::foreground() {
    if (app_) app_->applicationWillEnterForeground();
}

}  // namespace engine
