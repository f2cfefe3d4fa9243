#include "app/cli/HeadlessRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/GameApp.h"
#include "app/cli/Autoplay.h"
#include "app/cli/Driver.h"
#include "app/cli/Monkey.h"
#include "app/cli/Recorder.h"
#include "app/cli/Session.h"
#include "app/cli/TimedShots.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/render/sdl/offscreen_target.h"
#include "engine/trace.h"

using namespace engine;

namespace {

bool wantsPictures(const Options& o, const std::vector<ScriptCommand>* script) {
    if (!o.shotsDir.empty()) return true;
    return script && std::any_of(script->begin(), script->end(),
                                 [](const ScriptCommand& c) { return c.kind == ScriptCommand::Shot; });
}

// The record's first lines: the command that replays it.
std::string replayHeader(const Options& o) {
    return "# The input of a headless run, written as it was played. Replay it with\n#   " + replayCommand(o) +
           " --script " + o.record + "\n# and add --autoplay to let the autoplay go on from where it ends.\n";
}

// Plays until the autoplay finishes or gives up; then lets the next button come up.
// With a monkey beside it, the monkey's events go between its gestures and bend them.
int autoplay(Driver& driver, const Options& o, Monkey* monkey) {
    auto& director = Director::instance();
    Autoplay player(o.character, 120, o.level ? Autoplay::Scope::OneLevel : Autoplay::Scope::WholeGame, o.level);
    if (monkey) player.setInput([monkey](Autoplay::Phase phase, Vec2 world) { monkey->autoplayInput(phase, world); });
    else
        player.setInput([&driver](Autoplay::Phase phase, Vec2 world) {
            if (phase == Autoplay::kBegan) driver.down(world);
            else if (phase == Autoplay::kMoved) driver.move(world);
            else driver.up(world);
        });
    while (!director.hasEnded() && player.state() == Autoplay::State::Playing) {
        player.step();
        if (monkey) monkey->beforeFrame(player.touching());
        driver.frames(1);
    }
    if (player.state() == Autoplay::State::Stuck) {
        player.printOutcome();
        return 1;
    }
    if (player.state() != Autoplay::State::Finished) {
        std::fprintf(stderr, "morvane: autoplay: the game ended before it was finished\n");
        return 1;
    }
    driver.seconds(2.5);
    player.printOutcome();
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
    Recorder recorder;
    if (!o.record.empty() && !recorder.open(o.record, replayHeader(o), error)) {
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
    app.setLayout(o.layout);
    rt.launch(app);
    if (o.level) startInLevel(o.level, o.character);
    Driver driver(rt, app, shots, target.get(), recorder);
    auto& director = Director::instance();
    int status = 0;
    // A script first, then the monkey, then the autoplay from wherever they left the game.
    if (script)
        for (const auto& c : *script) {
            if (director.hasEnded()) break;
            driver.perform(c);
        }
    std::optional<Monkey> monkey;
    if (o.monkey) monkey.emplace(driver, o.seed.value_or(1), o.monkey);
    int leftDown = -1;  // the fingers the random play left pressed, when it plays first
    if (monkey && !o.interleave) {
        while (monkey->left() > 0 && !director.hasEnded()) monkey->event();
        leftDown = driver.fingersHeld();
    }
    if (o.autoplay) {
        // It plays with no finger down: what the script or the monkey left pressed is let go first.
        driver.liftHeld();
        status = autoplay(driver, o, o.interleave ? &*monkey : nullptr);
    }
    else if (!script && !monkey) driver.seconds(o.seconds.value_or(30.0));
    if (monkey) {
        std::printf("monkey: %ld random events\n", monkey->played());
        nlohmann::ordered_json e{{"ev", "monkey"}, {"events", monkey->played()}};
        if (leftDown >= 0) e["fingersDown"] = leftDown;
        Trace::emit(e);
    }
    if (director.hasEnded()) Trace::emit({{"ev", "quit"}});
    if (!recorder.close(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        if (status == 0) status = 1;
    }
    // Pictures asked for and not saved make a failed run, whatever else went well.
    if (status == 0 && (driver.shotFailed() || shots.failed())) status = 1;
    return status;
}
