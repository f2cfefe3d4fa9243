// The browser backend: the desktop window's drawing, sound and input on the
// page's canvas. The page's style makes the canvas fill the browser window;
// the emulated screen keeps its shape in it, with black bars, drawn at the
// display's own pixel density. Mouse and touches come as in the desktop
// window, Escape is the back key. The page being hidden (another tab, the
// phone's home screen) sends the application to the background and silences
// the sounds; being shown again brings both back. Focus alone changes
// nothing: a page in view goes on playing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_runtime.h"

namespace engine {

class WebRuntime : public SdlRuntime {
public:
    // Null, with SDL's reason, when the canvas cannot be drawn on.
    static std::unique_ptr<WebRuntime> open(const Settings& settings, std::string& detail);

private:
    using SdlRuntime::SdlRuntime;
    void handle(const SDL_Event& e) override;
    void hide();
    void show();

    // The mixer channels the page's hiding paused, to be resumed on its return.
    std::vector<int> silenced_;
    // Whether it paused the streamed music too.
    bool silencedMusic_ = false;
};

}  // namespace engine
