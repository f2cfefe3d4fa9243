// Runs the game in a desktop window in real time at 60 frames a second,
// optionally driven by a script whose waits count frames of 1/60 s, so a
// script does the same in the window as headless.
#pragma once
#include <vector>

#include "app/cli/Options.h"
#include "app/cli/Script.h"

// The exit status: 0, or 1 when no window can be opened (no display).
int runWindow(const Options& options, const std::vector<ScriptCommand>* script);
