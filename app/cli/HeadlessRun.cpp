#include "app/cli/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/GameApp.h"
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

}  // namespace

int runHeadless(const Options& o, const std::vector<ScriptCommand>* script) {
    HeadlessRuntime rt({float(o.width), float(o.height)}, o.platform);
    traceSceneChanges();
    GameApp app;
    rt.launch(app);
    auto& director = Director::instance();
    if (script) {
        for (const auto& c : *script) {
            if (director.hasEnded()) break;
            perform(rt, app, c);
        }
    } else {
        rt.advance(o.seconds.value_or(30.0));
    }
    if (director.hasEnded()) Trace::emit({{"ev", "quit"}});
    return 0;
}
