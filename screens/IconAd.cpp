/*
 * Shows and hides the icon ad and its frame together, provided an ad is loaded.
 */
#include "screens/IconAd.h"

#include "ads/Quillop.h"
#include "common/Globals.h"
#include "toolkit/GeneratorClass2.h"

engine::Sprite* showIconAdWithFrame(engine::Node* layer, float x) {
    if (!Quillop::isIconADLoaded()) return nullptr;
    engine::Sprite* frame = Gen->GetSprite(layer, 1, "AdIConPop.png", {x, -15}, 5);
    Quillop::showIconAd(x, 100, 90, 80);
    return frame;
}

void hideIconAdWithFrame(engine::Sprite* frame) {
    // A null frame means showing found no ad, so nothing needs hiding.
    if (!Quillop::isIconADLoaded() || !frame) return;
    Quillop::hideIconAd();
    frame->setPosition(kParked);
}
