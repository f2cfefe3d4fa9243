// The headless backend: a simulated clock in 1/60 s frames, touches and keys
// injected in screen pixels, a renderer that draws nothing and an audio
// backend that records every call. Tests and `--headless` runs use it.
#pragma once
#include "engine/application.h"
#include "engine/audio/headless/recording_audio.h"
#include "engine/director.h"
#include "engine/render/null/null_renderer.h"

namespace engine {

class HeadlessRuntime {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessRuntime(Size screen = {768, 1024}, TargetPlatform platform = TargetPlatform::Desktop,
                             Renderer* renderer = nullptr);
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    // Hands control to the application, as the platform does at launch.
    bool launch(Application& app);
    // Runs whole frames; stops early once the game has ended.
    void step(int64_t frames = 1);
    // Runs the whole frames that fit in `seconds` (rounded to the nearest frame).
    void advance(double seconds);

    void touchDown(Vec2 pixels, int id = 0);
    void touchMove(Vec2 pixels, int id = 0);
    void touchUp(Vec2 pixels, int id = 0);
    void keyRelease(int code);
    // The same in design units: handy for tests that think in the game's positions.
    Vec2 toPixels(Vec2 world) const { return Director::instance().worldToScreen(world); }
    void tap(Vec2 world);

    void background();
    void foreground();

    RecordingAudio& audio() { return audio_; }
    Renderer& renderer() { return *renderer_; }

private:
    Application* app_ = nullptr;
    RecordingAudio audio_;
    NullRenderer nullRenderer_;
    Renderer* renderer_;
};

}  // namespace engine
