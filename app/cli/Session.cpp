/*
 * Prepares the state that a run shares: asset root, random numbers, trace and ads, and takes the
 * trace and ads down again. begin comes first; finish reports trace errors, which the destructor
 * cannot.
 */
#include "app/cli/Session.h"

#include <chrono>
#include <filesystem>

#include "app/DesktopAds.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/trace.h"

using namespace engine;

bool Session::begin(const Options& o, const std::string& executablePath, std::string& error) {
    if (!o.assets.empty()) {
        Assets::setRoot(o.assets);
    } else {
        std::error_code ec;
        // Resolving symbolic links lets a link to the executable still find the assets beside the
        // real one.
        auto exe = std::filesystem::canonical(executablePath, ec);
        if (ec) exe = std::filesystem::absolute(executablePath);
        Assets::setRoot((exe.parent_path() / "assets").string());
    }

    // Headless runs repeat exactly unless told otherwise; played games differ each time.
    uint32_t seed = 1;
    if (o.seed) seed = *o.seed;
    else if (!o.headless) seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::shared().seed(seed);

    Trace::setClock([] { return Director::instance().time(); });
    // Kept only so that finish can name the file in its message.
    trace_ = o.trace;
    if (!o.trace.empty() && !Trace::open(o.trace)) {
        error = "cannot write the trace file '" + o.trace + "'";
        return false;
    }

    ads_ = connectSimulatedAds(o.ads);
    return true;
}

bool Session::finish(std::string& error) {
    std::string why;
    if (Trace::close(why)) return true;
    error = "cannot write the trace file '" + trace_ + "': " + why;
    return false;
}

// Defined here because the header only declares SimulatedAdHost, and a unique_ptr needs the full
// type to delete it.
Session::Session() = default;

Session::~Session() {
    // Runs before the member ads_ is destroyed, since members go after the destructor's body.
    disconnectAds();
    Trace::close();
}

void traceSceneChanges() {
    Director::instance().setSceneObserver([](Scene* scene) { Trace::emit({{"ev", "scene"}, {"scene", scene->name()}}); });
}
