// Which ads the simulated ad service has ready, as given on the command
// line: comma-separated items
//   icon           an icon ad is loaded
//   overlay        an overlay ad is loaded
//   banner=H@S     the top banner is H pixels high from S seconds of game
//                  time on (height 0 before)
// Empty text means no ad is ever loaded.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ads {

struct SimulatedBanner {
    int height = 0;           // pixels
    double fromSeconds = 0;   // simulated time it arrives
};

struct SimulatedAdList {
    bool icon = false;
    bool overlay = false;
    std::optional<SimulatedBanner> banner;
};

// Fills `list` from `text`; on a malformed item returns a message naming it
// and leaves `list` unchanged.
std::optional<std::string> parseSimulatedAdList(std::string_view text, SimulatedAdList& list);

}  // namespace ads
