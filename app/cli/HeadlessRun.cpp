#include "app/cli/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/GameApp.h"
#include "app/cli/Autoplay.h"
#include "app/cli/SceneDump.h"
#include "app/cli/Session.h"
#include "app/cli/TimedShots.h"
#include "engine/events/listeners.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/render/sdl/offscreen_target.h"
#include "engine/trace.h"

using namespace engine;

namespace {

struct Run {
    HeadlessRuntime& rt;
    GameApp& app;
    TimedShots& shots;
    OffscreenTarget* target;
    bool shotFailed = false;  // a script's shot could not be saved

    // The screen as it stands, drawn only now: other frames are not drawn at all.
    bool capture(const std::string& path, std::string& why) {
        target->renderer().setDrawing(true);
        Director::instance().drawScene();
        target->renderer().setDrawing(false);
        return target->renderer().saveScreenshot(path, why);
    }

    // Frame by frame, so timed screenshots fall on their frames.
    void frames(long n) {
        for (long i = 0; i < n && !Director::instance().hasEnded(); ++i) {
            rt.step();
            if (shots.active())
                shots.afterFrame([this](const std::string& path, std::string& why) { return capture(path, why); });
        }
    }
    void seconds(double s) { frames(std::lround(s / HeadlessRuntime::kFrame)); }

    void perform(const ScriptCommand& c) {
        auto px = [&](Vec2 world) { return rt.toPixels(world); };
        switch (c.kind) {
            case ScriptCommand::Wait: seconds(c.seconds); break;
            case ScriptCommand::Tap:
                rt.touchDown(px(c.a));
                frames(1);
                rt.touchUp(px(c.a));
                break;
            case ScriptCommand::Down: rt.touchDown(px(c.a)); break;
            case ScriptCommand::Move: rt.touchMove(px(c.a)); break;
            case ScriptCommand::Up: rt.touchUp(px(c.a)); break;
            case ScriptCommand::Drag:
                rt.touchDown(px(c.a));
                for (int i = 1; i <= c.steps; ++i) {
                    frames(1);
                    const float k = float(i) / float(c.steps);
                    rt.touchMove(px(c.a + (c.b - c.a) * k));
                }
                frames(1);
                rt.touchUp(px(c.b));
                break;
            case ScriptCommand::KeyBack: rt.keyRelease(kKeyBack); break;
            case ScriptCommand::Background: app.applicationDidEnterBackground(); break;
            case ScriptCommand::Foreground: app.applicationWillEnterForeground(); break;
            case ScriptCommand::Dump: Trace::emit(dumpScenes()); break;
            case ScriptCommand::Shot: {
                std::string why;
                if (capture(c.file, why)) break;
                shotFailed = true;
                std::fprintf(stderr, "morvane: line %d: cannot save the screenshot %s: %s\n", c.line, c.file.c_str(),
                             why.c_str());
                break;
            }
        }
    }
};

bool wantsPictures(const Options& o, const std::vector<ScriptCommand>* script) {
    if (!o.shotsDir.empty()) return true;
    return script && std::any_of(script->begin(), script->end(),
                                 [](const ScriptCommand& c) { return c.kind == ScriptCommand::Shot; });
}

// Plays until the autoplay finishes or gives up; then lets the next button come up.
int autoplay(Run& run, const Options& o) {
    auto& director = Director::instance();
    Autoplay player(o.character, 120, o.level ? Autoplay::Scope::OneLevel : Autoplay::Scope::WholeGame);
    while (!director.hasEnded() && player.state() == Autoplay::State::Playing) {
        player.step();
        run.frames(1);
    }
    if (player.state() == Autoplay::State::Stuck) {
        player.printOutcome();
        return 1;
    }
    run.seconds(2.5);
    if (player.state() == Autoplay::State::Finished) player.printOutcome();
    return 0;
}

}  // namespace

int runHeadless(const Options& o, const std::vector<ScriptCommand>* script) {
    TimedShots shots(o.shotsDir, o.shotEvery);
    std::string error;
    if (!shots.prepare(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 2;
    }
    // Screenshots need real drawing: SDL's software renderer into an offscreen
    // frame. Without them nothing is drawn, which keeps headless runs fast.
    std::unique_ptr<OffscreenTarget> target;
    if (wantsPictures(o, script)) {
        target = OffscreenTarget::create(o.width, o.height);
        if (!target) return 1;
        target->renderer().setDrawing(false);
    }
    HeadlessRuntime rt({float(o.width), float(o.height)}, o.platform, target ? &target->renderer() : nullptr);
    traceSceneChanges();
    GameApp app;
    rt.launch(app);
    if (o.level) startInLevel(o.level, o.character);
    Run run{rt, app, shots, target.get()};
    auto& director = Director::instance();
    int status = 0;
    // A script first; the autoplay then plays on from wherever it left the game.
    if (script)
        for (const auto& c : *script) {
            if (director.hasEnded()) break;
            run.perform(c);
        }
    if (o.autoplay) status = autoplay(run, o);
    else if (!script) run.seconds(o.seconds.value_or(30.0));
    if (director.hasEnded()) Trace::emit({{"ev", "quit"}});
    // Pictures asked for and not saved make a failed run, whatever else went well.
    if (status == 0 && (run.shotFailed || shots.failed())) status = 1;
    return status;
}
