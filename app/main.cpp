// morvane: starts the game. See `morvane --help`.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/cli/CheckAssets.h"
#include "app/cli/HeadlessRun.h"
#include "app/cli/Options.h"
#include "app/cli/Script.h"
#include "app/cli/Session.h"
#include "app/cli/StopSignal.h"
#include "app/cli/WindowRun.h"
#include "common/SceneTable.h"
#include "engine/assets.h"

int main(int argc, char** argv) {
    keepSignalsFromSdl();
    // The options name the levels the game holds.
    registerScenes();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "morvane: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("morvane " MORVANE_VERSION);
        return 0;
    }
    if (options->level && !hasLevel(options->level)) {
        std::fprintf(stderr, "morvane: level %d is not in this game yet\n%s", options->level, usageText());
        return 2;
    }
    std::optional<std::vector<ScriptCommand>> script;
    if (!options->script.empty()) {
        script = loadScript(options->script, error);
        if (!script) {
            std::fprintf(stderr, "morvane: %s\n", error.c_str());
            return 2;
        }
    }
    // From here a run of the game ends on SIGTERM and SIGINT by its own hand, writing what it holds.
    if (!options->checkAssets) catchStopSignals();
    Session session;
    if (!session.begin(*options, argv[0], error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 2;
    }
    if (options->checkAssets) return checkAssets(engine::Assets::root());
    int status = options->headless ? runHeadless(*options, script ? &*script : nullptr)
                                   : runWindow(*options, script ? &*script : nullptr);
    // What was asked to be written and could not be is a failed run.
    if (!session.finish(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        if (status == 0) status = 1;
    }
    return status;
}
