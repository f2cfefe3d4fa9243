/*
 * Builds the simulated ad host from the list text and connects it and the director's screen to
 * Quillop.
 */
#include "app/DesktopAds.h"

#include "ads/Quillop.h"
#include "engine/director.h"

using namespace engine;

std::unique_ptr<ads::SimulatedAdHost> connectSimulatedAds(const std::string& text) {
    ads::SimulatedAdList list;
    ads::parseSimulatedAdList(text, list);
    auto host = std::make_unique<ads::SimulatedAdHost>(list, [] { return Director::instance().time(); });
    // Quillop keeps only this raw pointer, so call disconnectAds before the returned host is
    // destroyed.
    Quillop::setBridge(host.get());
    Quillop::setScreenMetrics([] {
        auto& d = Director::instance();
        const View* v = d.view();
        const Size frame = d.frameSize(), design = d.visibleSize();
        return ads::ScreenMetrics{frame.width, frame.height, design.width, design.height, v ? v->scaleX() : 1.0f,
                                  v ? v->scaleY() : 1.0f};
    });
    return host;
}

void disconnectAds() { Quillop::setBridge(nullptr); }
