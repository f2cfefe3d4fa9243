// The ad service of desktop and test runs: the simulated host, answering on
// the director's clock and placing the icon ad by the director's screen.
#pragma once
#include <memory>
#include <string>

#include "ads/simulated/simulated_ad_host.h"

// Connects Quillop to a simulated host for the ad list (already checked); keep the host alive while it runs.
std::unique_ptr<ads::SimulatedAdHost> connectSimulatedAds(const std::string& list);
// Quillop speaks to no host any more.
void disconnectAds();
