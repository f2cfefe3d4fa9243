// The page's address as the game's options: `?autoplay&level=1&trace` starts
// in the page what `morvane --autoplay --level 1 --trace FILE` starts on the
// desktop, with the trace on the browser's console. The keys:
//   autoplay, trace                                   (no value)
//   level, character, seed, ads, size, platform, layout  (as the options of the same names)
//   speed=N                                           game frames for each frame of time, 1 to 100
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/Options.h"

struct PageStart {
    Options options;
    int speed = 1;
};

// `query` is the address's search part, with or without its '?'. On a
// mistake returns nothing and sets `error` to a one-line reason.
std::optional<PageStart> readPageAddress(std::string_view query, std::string& error);
