#include "app/cli/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/GameApp.h"
#include "app/cli/Autoplay.h"
#include "app/cli/SceneDump.h"
#include "app/cli/Session.h"
#include "engine/events/listeners.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/trace.h"

using namespace engine;

namespace {

void perform(HeadlessRuntime& rt, GameApp& app, const ScriptCommand& c) {
    auto px = [&](Vec2 world) { return rt.toPixels(world); };
    switch (c.kind) {
        case ScriptCommand::Wait: rt.advance(c.seconds); break;
        case ScriptCommand::Tap:
            rt.touchDown(px(c.a));
            rt.step();
            rt.touchUp(px(c.a));
            break;
        case ScriptCommand::Down: rt.touchDown(px(c.a)); break;
        case ScriptCommand::Move: rt.touchMove(px(c.a)); break;
        case ScriptCommand::Up: rt.touchUp(px(c.a)); break;
        case ScriptCommand::Drag:
            rt.touchDown(px(c.a));
            for (int i = 1; i <= c.steps; ++i) {
                rt.step();
                const float k = float(i) / float(c.steps);
                rt.touchMove(px(c.a + (c.b - c.a) * k));
            }
            rt.step();
            rt.touchUp(px(c.b));
            break;
        case ScriptCommand::KeyBack: rt.keyRelease(kKeyBack); break;
        case ScriptCommand::Background: app.applicationDidEnterBackground(); break;
        case ScriptCommand::Foreground: app.applicationWillEnterForeground(); break;
        case ScriptCommand::Dump: Trace::emit(dumpScenes()); break;
        case ScriptCommand::Shot:
            if (!rt.renderer().saveScreenshot(c.file))
                std::fprintf(stderr, "morvane: line %d: shot %s skipped: this backend draws nothing\n", c.line,
                             c.file.c_str());
            break;
    }
}

// Plays until the autoplay finishes or gives up; then lets the next button come up.
int autoplay(HeadlessRuntime& rt, const Options& o) {
    auto& director = Director::instance();
    Autoplay player(o.character);
    while (!director.hasEnded() && player.state() == Autoplay::State::Playing) {
        player.step();
        rt.step();
    }
    if (player.state() == Autoplay::State::Stuck) {
        std::fprintf(stderr, "morvane: %s\n", player.message().c_str());
        return 1;
    }
    rt.advance(2.5);
    if (!player.message().empty()) std::printf("%s\n", player.message().c_str());
    return 0;
}

}  // namespace

int runHeadless(const Options& o, const std::vector<ScriptCommand>* script) {
    HeadlessRuntime rt({float(o.width), float(o.height)}, o.platform);
    traceSceneChanges();
    GameApp app;
    rt.launch(app);
    if (o.level) startInLevel(o.level, o.character);
    auto& director = Director::instance();
    int status = 0;
    if (o.autoplay) {
        status = autoplay(rt, o);
    } else if (script) {
        for (const auto& c : *script) {
            if (director.hasEnded()) break;
            perform(rt, app, c);
        }
    } else {
        rt.advance(o.seconds.value_or(30.0));
    }
    if (director.hasEnded()) Trace::emit({{"ev", "quit"}});
    return status;
}
