// What a headless run does to the game, whoever asks (a script, the monkey,
// the autoplay): each input as a script command, frames run one by one with
// the timed screenshots taken when due, and every command and frame written
// down when the run is being recorded.
#pragma once
#include <string>

#include "app/cli/Script.h"
#include "engine/math.h"

namespace engine {
class HeadlessRuntime;
class OffscreenTarget;
}  // namespace engine
class GameApp;
class Recorder;
class TimedShots;

class Driver {
public:
    Driver(engine::HeadlessRuntime& rt, GameApp& app, TimedShots& shots, engine::OffscreenTarget* target,
           Recorder& recorder);

    void perform(const ScriptCommand& c);
    // Frame by frame, so timed screenshots fall on their frames; stops once the run has stopped.
    void frames(long n);
    void seconds(double s);

    // The single inputs the autoplay and the monkey make, as commands.
    void down(engine::Vec2 world, int finger = 1) { touch(ScriptCommand::Down, world, finger); }
    void move(engine::Vec2 world, int finger = 1) { touch(ScriptCommand::Move, world, finger); }
    void up(engine::Vec2 world, int finger = 1) { touch(ScriptCommand::Up, world, finger); }

    // Brings back to the front the game the commands so far left in the
    // background and lifts every finger they left pressed, as commands of its own.
    void undoLeftBehind();
    int fingersHeld() const { return leftBehind_.fingersDown(); }
    // The game has ended, or a signal asked the run to stop: no more frames run.
    bool stopped() const;

    // A script's shot could not be saved.
    bool shotFailed() const { return shotFailed_; }

private:
    void touch(ScriptCommand::Kind kind, engine::Vec2 world, int finger);
    bool capture(const std::string& path, std::string& why);

    engine::HeadlessRuntime& rt_;
    GameApp& app_;
    TimedShots& shots_;
    engine::OffscreenTarget* target_;
    Recorder& recorder_;
    LeftBehind leftBehind_;
    int inCommand_ = 0;  // frames inside a command are the command's, not waits of their own
    bool shotFailed_ = false;
};
