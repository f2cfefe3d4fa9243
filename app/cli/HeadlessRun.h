// Runs the game on the headless backend, driven by a script or by time.
#pragma once
#include <vector>

#include "app/cli/Options.h"
#include "app/cli/Script.h"

int runHeadless(const Options& options, const std::vector<ScriptCommand>* script);
