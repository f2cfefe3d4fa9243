// The desktop backend: an SDL window showing the emulated screen (the frame,
// in pixels) scaled to fit the desktop with its shape kept, SDL_Renderer
// drawing, SDL2_mixer sound, and the mouse, touches and keys as the game's
// input. Losing focus or being minimised sends the application to the
// background; coming back brings it to the foreground.
#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/audio/sdl/mixer_audio.h"
#include "engine/director.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine {

class SdlRuntime {
public:
    static constexpr double kFrame = 1.0 / 60;

    struct Settings {
        Size screen{768, 1024};
        TargetPlatform platform = TargetPlatform::Desktop;
        bool fullscreen = false;
        std::string title = "Morvane";
    };
    enum class OpenError { None, NoDisplay, NoWindow };

    // Null with the reason when there is no display or no window can be made.
    static std::unique_ptr<SdlRuntime> open(const Settings& settings, OpenError& why, std::string& detail);
    virtual ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool launch(Application& app);
    // Handles what the window, mouse, touches and keys did since the last call;
    // false once the window has been closed.
    bool pollEvents();
    // One frame of 1/60 s, drawn into the frame canvas (nothing while in the background).
    void step();
    // Shows the frame canvas in the window.
    void present();

    // Input in frame pixels, as scripts give it.
    void touchDown(Vec2 pixels, int id = 0) { Director::instance().touchBegan(id, pixels); }
    void touchMove(Vec2 pixels, int id = 0) { Director::instance().touchMoved(id, pixels); }
    void touchUp(Vec2 pixels, int id = 0) { Director::instance().touchEnded(id, pixels); }
    void keyRelease(int code) { Director::instance().keyReleased(code); }
    Vec2 toPixels(Vec2 world) const { return Director::instance().worldToScreen(world); }

    void background();
    void foreground();
    bool inBackground() const { return background_; }

    SdlRenderer& renderer() { return *renderer_; }
    MixerAudio& audio() { return *audio_; }
    SDL_Window* window() const { return window_; }
    // A point of the window (its own coordinates) in frame pixels.
    Vec2 windowToFrame(float x, float y) const;

protected:
    // Takes the window and its renderer, and makes the director draw into them.
    SdlRuntime(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, Size frame, TargetPlatform platform);
    // One event; other hosts of SDL's window take the same input and decide
    // for themselves what the window's own events mean.
    virtual void handle(const SDL_Event& e);

private:
    int touchId(SDL_FingerID finger);

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<MixerAudio> audio_;
    Size frame_;
    Application* app_ = nullptr;
    bool background_ = false;
    bool mouseDown_ = false;
    bool closed_ = false;
    // SDL's finger ids are large numbers; the game's touches are small ones (0 is the mouse).
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
