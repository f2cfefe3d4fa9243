#include "app/cli/Session.h"

#include <chrono>
#include <filesystem>

#include "ads/Quillop.h"
#include "ads/simulated/simulated_ad_host.h"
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
    if (!o.trace.empty() && !Trace::open(o.trace)) {
        error = "cannot write the trace file '" + o.trace + "'";
        return false;
    }

    ads::SimulatedAdList list;
    ads::parseSimulatedAdList(o.ads, list);
    ads_ = std::make_unique<ads::SimulatedAdHost>(list, [] { return Director::instance().time(); });
    Quillop::setBridge(ads_.get());
    Quillop::setScreenMetrics([] {
        auto& d = Director::instance();
        const View* v = d.view();
        const Size frame = d.frameSize(), design = d.visibleSize();
        return ads::ScreenMetrics{frame.width, frame.height, design.width, design.height, v ? v->scaleX() : 1.0f,
                                  v ? v->scaleY() : 1.0f};
    });
    return true;
}

Session::Session() = default;

Session::~Session() {
    Quillop::setBridge(nullptr);
    Trace::close();
}

void traceSceneChanges() {
    Director::instance().setSceneObserver([](Scene* scene) { Trace::emit({{"ev", "scene"}, {"scene", scene->name()}}); });
}
