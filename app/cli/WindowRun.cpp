/*
 * Plays the game in a window, one game frame for each turn of a loop. A turn reads events,
 * performs the script steps that are due, lets the autoplay act, runs the frame, takes a timed
 * shot, presents, and sleeps off the time left. The script is unrolled into steps before the loop
 * starts; the steps hold references to the runtime, the app and the failure flag, so these must
 * outlive them. A stop signal, the game's end, a closed window, a finished script or a stuck
 * autoplay ends the run.
 */
#include "app/cli/WindowRun.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include <optional>

#include "app/GameApp.h"
#include "app/cli/Autoplay.h"
#include "app/cli/SceneDump.h"
#include "app/cli/Session.h"
#include "app/cli/StopSignal.h"
#include "app/cli/TimedShots.h"
#include "common/Globals.h"
#include "engine/events/listeners.h"
#include "engine/platform/sdl/sdl_runtime.h"
#include "engine/trace.h"

using namespace engine;

namespace {

// A script unrolled into what to do and how many frames to run before it,
// so the window loop can go on drawing and reading events in between.
struct Step {
    // Counted from the step before; 0 means both act ahead of the same frame.
    long framesBefore;
    std::function<void()> act;
};

std::vector<Step> unroll(const std::vector<ScriptCommand>& script, SdlRuntime& rt, GameApp& app, bool& shotFailed) {
    std::vector<Step> steps;
    // Points become pixels here, before the loop, and each step carries its own copy.
    auto px = [&rt](Vec2 world) { return rt.toPixels(world); };
    for (const ScriptCommand& c : script) {
        switch (c.kind) {
            // A wait is a step with nothing to do, so one at the script's end still runs its
            // frames. Half a second is 30 frames; 0.005 s is 0.3 of a frame and rounds to none.
            case ScriptCommand::Wait: steps.push_back({std::lround(c.seconds / SdlRuntime::kFrame), nullptr}); break;
            case ScriptCommand::Tap:
                steps.push_back({0, [&rt, p = px(c.a)] { rt.touchDown(p); }});
                // One frame runs with the finger down, so the game sees the press before the
                // release.
                steps.push_back({1, [&rt, p = px(c.a)] { rt.touchUp(p); }});
                break;
            case ScriptCommand::Down:
                // Scripts count fingers from 1, the runtime from 0.
                steps.push_back({0, [&rt, p = px(c.a), id = c.finger - 1] { rt.touchDown(p, id); }});
                break;
            case ScriptCommand::Move:
                steps.push_back({0, [&rt, p = px(c.a), id = c.finger - 1] { rt.touchMove(p, id); }});
                break;
            case ScriptCommand::Up:
                steps.push_back({0, [&rt, p = px(c.a), id = c.finger - 1] { rt.touchUp(p, id); }});
                break;
            case ScriptCommand::Drag:
                steps.push_back({0, [&rt, p = px(c.a)] { rt.touchDown(p); }});
                // A drag over 100 units in 10 steps moves to 10, 20 and so on up to 100, a frame
                // apart, and lifts one frame after the last move: 11 frames in all.
                for (int i = 1; i <= c.steps; ++i) {
                    const Vec2 p = px(c.a + (c.b - c.a) * (float(i) / float(c.steps)));
                    steps.push_back({1, [&rt, p] { rt.touchMove(p); }});
                }
                steps.push_back({1, [&rt, p = px(c.b)] { rt.touchUp(p); }});
                break;
            case ScriptCommand::KeyBack: steps.push_back({0, [&rt] { rt.keyRelease(kKeyBack); }}); break;
            case ScriptCommand::Background:
                steps.push_back({0, [&app] { app.applicationDidEnterBackground(); }});
                break;
            case ScriptCommand::Foreground:
                steps.push_back({0, [&app] { app.applicationWillEnterForeground(); }});
                break;
            case ScriptCommand::Dump: steps.push_back({0, [] { Trace::emit(dumpScenes()); }}); break;
            case ScriptCommand::Shot:
                // The file name and line are copied, so the step does not depend on the command
                // list. A failed shot does not stop the script; it is remembered for the exit
                // status.
                steps.push_back({0, [&rt, &shotFailed, file = c.file, line = c.line] {
                                     std::string why;
                                     if (rt.renderer().saveScreenshot(file, why)) return;
                                     shotFailed = true;
                                     std::fprintf(stderr, "morvane: line %d: cannot save the screenshot %s: %s\n",
                                                  line, file.c_str(), why.c_str());
                                 }});
                break;
        }
    }
    return steps;
}

// Waits out the rest of the 1/60 s that began at `start`.
void pace(Uint64 start) {
    const double elapsed = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    const double left = SdlRuntime::kFrame - elapsed;
    // With 10 ms spent, about 6.67 are left and the sleep is 6, as the cast drops the fraction. A
    // late frame leaves a negative rest, which must not reach the unsigned cast.
    if (left > 0.001) SDL_Delay(Uint32(left * 1000));
}

}  // namespace

int runWindow(const Options& o, const std::vector<ScriptCommand>* script) {
    TimedShots shots(o.shotsDir, o.shotEvery);
    std::string error;
    // The folder is made before the window opens, so a failure here ends the run without showing
    // one.
    if (!shots.prepare(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 2;
    }
    SdlRuntime::Settings settings;
    settings.screen = {float(o.width), float(o.height)};
    settings.platform = o.platform;
    settings.fullscreen = o.fullscreen;
    SdlRuntime::OpenError why;
    auto rt = SdlRuntime::open(settings, why, error);
    if (!rt) {
        if (why == SdlRuntime::OpenError::NoDisplay) std::fprintf(stderr, "morvane: no display found; run with --headless\n");
        else std::fprintf(stderr, "morvane: cannot open a window (%s); run with --headless\n", error.c_str());
        return 1;
    }
    rt->audio().stream(kBackgroundMusic);
    traceSceneChanges();
    GameApp app;
    app.setLayout(o.layout);
    rt->launch(app);
    if (o.level) startInLevel(o.level, o.character);
    // The autoplay can be watched here, after the script if there is one; once
    // the level is done the window stays for the player.
    std::optional<Autoplay> player;
    // Called on every frame past the script's end, so the test of `player` keeps it from starting
    // over each time. With a level chosen it plays that level, otherwise the whole game.
    auto startAutoplay = [&] {
        if (o.autoplay && !player)
            player.emplace(o.character, 120, o.level ? Autoplay::Scope::OneLevel : Autoplay::Scope::WholeGame);
    };

    bool shotFailed = false;
    // The autoplay plays the game in front with no finger down: at the script's
    // end the game comes back from the background and what it left pressed is let go.
    std::vector<ScriptCommand> commands = script ? *script : std::vector<ScriptCommand>{};
    if (o.autoplay) {
        LeftBehind left;
        // The whole script is noted before undo is asked, and the undoing commands go last, so
        // they play just before the autoplay begins.
        for (const ScriptCommand& c : commands) left.note(c);
        for (const ScriptCommand& c : left.undo()) commands.push_back(c);
    }
    std::vector<Step> steps = script ? unroll(commands, *rt, app, shotFailed) : std::vector<Step>{};
    size_t next = 0;
    // Frames still to run before steps[next] acts.
    long wait = steps.empty() ? 0 : steps[0].framesBefore;
    auto& director = Director::instance();
    bool closed = false;
    while (!director.hasEnded() && !stopSignal()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!rt->pollEvents()) {
            closed = true;
            break;
        }
        // Performs every step due before this frame. For `tap` then `wait 0.5`, the press acts
        // ahead of frame 1, the release ahead of frame 2, and whatever follows the wait ahead of
        // frame 32.
        while (next < steps.size() && wait == 0) {
            if (steps[next].act) steps[next].act();
            if (++next < steps.size()) wait = steps[next].framesBefore;
        }
        // The script has run to its end: stop, as headless does, unless the autoplay goes on.
        if (script && next == steps.size() && !o.autoplay) break;
        // Counts the frame run below. The loop above stops with steps left only when `wait` is
        // above 0, so this cannot go negative.
        if (next < steps.size()) --wait;
        else startAutoplay();
        // Once the autoplay leaves Playing it is not stepped again, so its outcome is printed
        // once.
        if (player && player->state() == Autoplay::State::Playing) {
            player->step();
            if (player->state() != Autoplay::State::Playing) player->printOutcome();
            if (player->state() == Autoplay::State::Stuck) return 1;
        }
        rt->step();
        // Taken before present, because a back buffer's contents are not guaranteed after a swap.
        shots.afterFrame(
            [&rt](const std::string& path, std::string& why) { return rt->renderer().saveScreenshot(path, why); });
        rt->present();
        pace(start);
    }
    // A signal outranks the other endings: its status is returned even if a shot failed.
    if (stopSignal()) return reportStop();
    // A script that simply ran out emits no `quit`.
    if (director.hasEnded() || closed) Trace::emit({{"ev", "quit"}});
    return shotFailed || shots.failed() ? 1 : 0;
}
