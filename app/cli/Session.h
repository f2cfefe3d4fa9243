// What every run of `morvane` sets up before the game starts, whichever
// backend carries it: asset root, random seed, trace, and the ad service.
#pragma once
#include <memory>
#include <string>

#include "app/cli/Options.h"

namespace ads {
class SimulatedAdHost;
}

class Session {
public:
    // False (with `error` set) when the trace file cannot be written.
    Session();
    bool begin(const Options& options, const std::string& executablePath, std::string& error);
    // Closes the trace; false (with `error` set) when some of it could not be written.
    bool finish(std::string& error);
    ~Session();

private:
    std::unique_ptr<ads::SimulatedAdHost> ads_;
    std::string trace_;
};

// Records scene switches and the end of the game in the trace.
void traceSceneChanges();
