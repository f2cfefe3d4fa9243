// The page's address as the game's options: `?autoplay&level=1&trace` starts
// in the page what `morvane --autoplay --level 1 --trace FILE` starts on the
// desktop, with the trace on the browser's console. The keys:
//   autoplay, trace                                   (no value)
//   level, character, seed, ads, size, platform, layout  (as the options of the same names)
//   speed=N                                           game frames for each frame of time, 1 to 100
// Without size, platform or layout the page plays the device's own screen and
// platform in the fit layout.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/Options.h"

struct PageStart {
    Options options;
    int speed = 1;
};

// The device the page runs on, as the browser tells it at start: its window
// in device pixels and its platform ("android", "ios" or "desktop").
struct PageDevice {
    int width = 768, height = 1024;
    std::string platform = "desktop";
};

// The screen the page plays where its address names none: the window in
// device pixels, kept portrait (a landscape or square window gets a 3:4
// portrait screen of its height, shown with bars), within the sizes a
// screen may have.
std::string ownScreen(const PageDevice& device);

// `query` is the address's search part, with or without its '?'. What it
// does not name comes from the device: the screen (ownScreen), the platform,
// and the square layout. On a mistake returns nothing and sets `error` to a
// one-line reason.
std::optional<PageStart> readPageAddress(std::string_view query, const PageDevice& device, std::string& error);
