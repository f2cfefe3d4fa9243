// A stand-in for the host app's Java ad service, for desktop runs and tests.
// It answers the same class, methods and signatures as the real one; the
// show and hide calls change nothing (the run trace records them), and the
// queries answer from the ad list and the game's simulated clock.
#pragma once
#include <functional>

#include "ads/java_bridge.h"
#include "ads/simulated/simulated_ad_list.h"

namespace ads {

class SimulatedAdHost final : public JavaBridge {
public:
    // `clock` gives the simulated time in seconds since start.
    SimulatedAdHost(SimulatedAdList ads, std::function<double()> clock);

    bool callStaticVoid(const char* className, const char* method, const char* signature,
                        std::span<const int> args) override;
    std::optional<std::string> callStaticString(const char* className, const char* method,
                                                const char* signature) override;

private:
    SimulatedAdList ads_;
    std::function<double()> clock_;
};

}  // namespace ads
