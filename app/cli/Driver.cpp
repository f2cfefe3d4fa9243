/*
 * Turns commands into touches, keys, app events and frames of the headless runtime. Script
 * commands and single touches alike go through perform, which records the command, notes it for a
 * later undo, and then carries it out; a wait goes straight to frames instead. frames is where the
 * runtime steps, and a counter tells it whether a frame belongs to a command under way or must be
 * recorded by itself.
 */
#include "app/cli/Driver.h"

#include <cmath>
#include <cstdio>

#include "app/GameApp.h"
#include "app/cli/Recorder.h"
#include "app/cli/SceneDump.h"
#include "app/cli/StopSignal.h"
#include "app/cli/TimedShots.h"
#include "engine/events/listeners.h"
#include "engine/platform/headless/headless_runtime.h"
#include "engine/render/sdl/offscreen_target.h"
#include "engine/trace.h"

using namespace engine;

Driver::Driver(HeadlessRuntime& rt, GameApp& app, TimedShots& shots, OffscreenTarget* target, Recorder& recorder)
    : rt_(rt), app_(app), shots_(shots), target_(target), recorder_(recorder) {}

// The screen as it stands, drawn only now: other frames are not drawn at all.
bool Driver::capture(const std::string& path, std::string& why) {
    // Needs the offscreen target, which runHeadless creates when a shots folder is set or the
    // script holds a shot command.
    target_->renderer().setDrawing(true);
    Director::instance().drawScene();
    target_->renderer().setDrawing(false);
    return target_->renderer().saveScreenshot(path, why);
}

bool Driver::stopped() const { return Director::instance().hasEnded() || stopSignal() != 0; }

void Driver::frames(long n) {
    for (long i = 0; i < n && !stopped(); ++i) {
        rt_.step();
        // Replaying a tap or a drag runs its frames again, so recording them here as well would
        // play them twice.
        if (inCommand_ == 0) recorder_.frame();
        if (shots_.active())
            shots_.afterFrame([this](const std::string& path, std::string& why) { return capture(path, why); });
    }
}

// Rounds to the nearest frame, so a wait shorter than half a frame runs none.
void Driver::seconds(double s) { frames(std::lround(s / HeadlessRuntime::kFrame)); }

void Driver::touch(ScriptCommand::Kind kind, Vec2 world, int finger) {
    ScriptCommand c{};
    c.kind = kind;
    c.a = world;
    c.finger = finger;
    perform(c);
}

void Driver::undoLeftBehind() {
    for (const ScriptCommand& c : leftBehind_.undo()) perform(c);
}

void Driver::perform(const ScriptCommand& c) {
    // A wait is recorded frame by frame, so that a run stopped during one is recorded up to that frame.
    if (c.kind == ScriptCommand::Wait) {
        seconds(c.seconds);
        return;
    }
    recorder_.command(c);
    leftBehind_.note(c);
    ++inCommand_;
    auto px = [&](Vec2 world) { return rt_.toPixels(world); };
    switch (c.kind) {
        case ScriptCommand::Wait: break;
        case ScriptCommand::Tap:
            // The frame in between lets the game run once with the finger down.
            rt_.touchDown(px(c.a));
            frames(1);
            rt_.touchUp(px(c.a));
            break;
        // Commands count fingers from 1 and the runtime from 0: finger 1 goes in as 0.
        case ScriptCommand::Down: rt_.touchDown(px(c.a), c.finger - 1); break;
        case ScriptCommand::Move: rt_.touchMove(px(c.a), c.finger - 1); break;
        case ScriptCommand::Up: rt_.touchUp(px(c.a), c.finger - 1); break;
        case ScriptCommand::Drag:
            rt_.touchDown(px(c.a));
            // With 4 steps from x 0 to x 100 the moves land on 25, 50, 75 and 100, each after a
            // frame, and one more frame runs before the release. With 0 steps the loop is skipped,
            // so nothing divides by zero.
            for (int i = 1; i <= c.steps; ++i) {
                frames(1);
                const float k = float(i) / float(c.steps);
                rt_.touchMove(px(c.a + (c.b - c.a) * k));
            }
            frames(1);
            rt_.touchUp(px(c.b));
            break;
        case ScriptCommand::KeyBack: rt_.keyRelease(kKeyBack); break;
        case ScriptCommand::Background: app_.applicationDidEnterBackground(); break;
        case ScriptCommand::Foreground: app_.applicationWillEnterForeground(); break;
        case ScriptCommand::Dump: Trace::emit(dumpScenes()); break;
        case ScriptCommand::Shot: {
            std::string why;
            // A failed shot does not end the script; the flag turns an otherwise good run's exit
            // status to 1.
            if (capture(c.file, why)) break;
            shotFailed_ = true;
            std::fprintf(stderr, "morvane: line %d: cannot save the screenshot %s: %s\n", c.line, c.file.c_str(),
                         why.c_str());
            break;
        }
    }
    --inCommand_;
}
