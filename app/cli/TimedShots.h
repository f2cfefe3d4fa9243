// The screenshots of `--shots DIR`: shot-0001.png, shot-0002.png, … one every
// `--shot-every` seconds of game frames, the same in the window and headless.
#pragma once
#include <functional>
#include <string>

class TimedShots {
public:
    TimedShots(std::string folder, double everySeconds);
    bool active() const { return !folder_.empty(); }
    // Makes the folder; false (with `error` set) when it cannot be made.
    bool prepare(std::string& error);
    // Counts one frame and, when a shot is due, asks `save` to write it to the
    // path given (false, with the reason, when it cannot).
    void afterFrame(const std::function<bool(const std::string& path, std::string& why)>& save);
    // Whether a shot could not be saved: the run then ends with a failure.
    bool failed() const { return failed_; }

private:
    std::string folder_;
    long interval_;
    long frames_ = 0;
    int saved_ = 0;
    bool failed_ = false;
};
