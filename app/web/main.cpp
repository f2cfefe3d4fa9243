// The game's page: the game on the page's canvas, started with what the
// page's address asks for (see PageAddress.h) and run by the browser's
// animation frames. The assets come in packs (web/shell.html) into /assets:
// the game starts once the first are in and waits for the others where it
// needs them (PagePacks.h).
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/GameApp.h"
#include "app/Scenes.h"
#include "app/cli/Autoplay.h"
#include "app/cli/Session.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "app/web/FramePacer.h"
#include "app/web/PageAddress.h"
#include "app/web/PagePacks.h"
#include "engine/audio/waiting_audio.h"
#include "engine/platform/web/web_runtime.h"
#include "engine/trace.h"

using namespace engine;

namespace {

// What lives for as long as the page: the browser calls back into it each frame.
struct Page {
    Session session;
    std::unique_ptr<WebRuntime> runtime;
    GameApp app;
    std::optional<Autoplay> player;
    FramePacer pacer;
    PagePacks packs;
    // In front of the mixer: the music starts when its pack lands.
    std::unique_ptr<WaitingAudio> audio;
    int speed = 1;
    bool drawn = false;
};

void frame(void* arg) {
    Page& page = *static_cast<Page*>(arg);
    WebRuntime& rt = *page.runtime;
    if (!rt.pollEvents()) {
        emscripten_cancel_main_loop();
        return;
    }
    // The back key on the title ends the game, as it closes the desktop window;
    // the page offers to start it again.
    if (Director::instance().hasEnded()) {
        emscripten_cancel_main_loop();
        Trace::emit({{"ev", "quit"}});
        EM_ASM({
            if (Module.gameEnded) Module.gameEnded();
        });
        return;
    }
    // `Module.showTrace = true` (the console, or the browser test) prints the run trace from now
    // on, as the `trace` key does from the start, without reloading the page or changing its screen.
    if (!Trace::enabled() && EM_ASM_INT({ return Module.showTrace ? 1 : 0; })) Trace::open("/dev/stdout");
    // A pack that landed brings the asset lists of what it holds, read before the game goes on.
    if (page.packs.landed()) GameApp::readNewLists();
    // Only the last of the frames run now is drawn: the others would never be seen.
    const int frames = page.pacer.due(emscripten_get_now()) * page.speed;
    for (int i = 0; i < frames; ++i) {
        // The game's clock waits for the pictures it is about to need; the last frame stays on show.
        if (page.packs.holdsTheClock()) break;
        if (page.player && page.player->state() == Autoplay::State::Playing) {
            page.player->step();
            if (page.player->state() != Autoplay::State::Playing) page.player->printOutcome();
        }
        rt.renderer().setDrawing(i == frames - 1);
        rt.step();
    }
    // Never while the page is hidden: its sounds wait for it to be shown.
    if (!rt.inBackground()) page.audio->land();
    rt.present();
    if (!page.drawn) {
        page.drawn = true;
        EM_ASM({
            if (Module.firstFrameDrawn) Module.firstFrameDrawn();
        });
    }
}

// The window in device pixels and the platform, as the browser tells them now.
PageDevice thisDevice() {
    PageDevice device;
    device.width = EM_ASM_INT({ return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });
    device.height = EM_ASM_INT({ return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });
    // iPads say they are Macs, but a Mac has no touch screen.
    const int platform = EM_ASM_INT({
        const agent = navigator.userAgent;
        if (/Android/i.test(agent)) return 1;
        if (/iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1)) return 2;
        return 0;
    });
    device.platform = platform == 1 ? "android" : platform == 2 ? "ios" : "desktop";
    return device;
}

}  // namespace

int main() {
    // The address names the levels the game holds.
    registerScenes();
    std::string error;
    const char* query = emscripten_run_script_string("location.search");
    std::optional<PageStart> start = readPageAddress(query ? query : "", thisDevice(), error);
    if (!start) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 2;
    }
    Options& o = start->options;
    o.assets = "/assets";
    // Never freed: the page's frames use it until the page goes.
    Page* page = new Page;
    page->speed = start->speed;
    if (!page->session.begin(o, "", error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 2;
    }
    SdlRuntime::Settings settings;
    settings.screen = {float(o.width), float(o.height)};
    settings.platform = o.platform;
    page->runtime = WebRuntime::open(settings, error);
    if (!page->runtime) {
        std::fprintf(stderr, "morvane: the page cannot draw (%s)\n", error.c_str());
        return 1;
    }
    page->runtime->audio().stream(kBackgroundMusic);
    page->audio = std::make_unique<WaitingAudio>(page->runtime->audio(), &PagePacks::soundComing);
    Audio::setBackend(page->audio.get());
    traceSceneChanges();
    page->app.setLayout(o.layout);
    page->runtime->launch(page->app);
    setLevelPreparation(&PagePacks::prepareLevel);
    if (o.level) startInLevel(o.level, o.character);
    if (o.autoplay)
        page->player.emplace(o.character, 120, o.level ? Autoplay::Scope::OneLevel : Autoplay::Scope::WholeGame);
    // The browser calls frame() before each repaint; main returns to it at once.
    emscripten_set_main_loop_arg(frame, page, 0, true);
    return 0;
}
