// `--record FILE`: every input of a headless run (a script's, the monkey's,
// the autoplay's) written down as a script that replays the run exactly:
// points to the last bit of a float, waits to the frame. Lines are kept in
// memory and written in large pieces; if the run dies (a crash, a sanitizer
// report) what is held is still written, with the frames run since the last
// input, so the script reaches the moment of the fault.
#pragma once
#include <string>

#include "app/cli/Script.h"

class Recorder {
public:
    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Creates the file and writes `header` (comment lines) first; false with `error` set when it cannot.
    bool open(const std::string& path, const std::string& header, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    // The command as its own script line, after the frames that passed before it.
    void command(const ScriptCommand& c);
    // One frame ran outside any command.
    void frame();
    // Writes the rest; false with `error` set if any of the file could not be written.
    bool close(std::string& error);

    // The line a command is written as.
    static std::string line(const ScriptCommand& c);
    // Writes what the recording of the process holds; for a process that is dying.
    static void writeOnDeath();

private:
    void holdWait();
    void spill(bool all);

    int fd_ = -1;
    std::string held_;  // lines not written yet
    long frames_ = 0;   // frames since the last command
    std::string writeError_;
};
