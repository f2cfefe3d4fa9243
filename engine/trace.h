// The run trace: JSON Lines, one object an event, each stamped with the
// simulated time `t` in seconds. Off unless a file was opened, so emitting
// costs nothing in normal play.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // Opens (truncates) the trace file; false if it cannot be written.
    static bool open(const std::string& path);
    // Closes the file; false, with `why` set, if any of it could not be written (a full disk).
    static bool close(std::string& why);
    static void close();
    static bool enabled();
    // Where the time stamp comes from (the director's simulated clock).
    static void setClock(std::function<double()> clock);
    // Adds "t" and writes the event as one line. Does nothing when disabled.
    static void emit(nlohmann::ordered_json event);
    // Tests observe the trace without a file.
    static void setSink(std::function<void(const nlohmann::ordered_json&)> sink);
};

}  // namespace engine
