#include "common/DeviceLayout.h"

#include "ads/Quillop.h"
#include "common/Globals.h"
#include "engine/actions/actions.h"

using namespace engine;

void GetBannerHeight(Layer* layer) {
    const double sy = layer->scaleY();
    if (sy < 0.8 || sy > 0.81) return;
    // An unknown screen height leaves the layer alone, and a height from the
    // host outside 0 … half the screen is clamped, so the scale stays positive.
    if (Device_Resosultion_Height <= 0) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    layer->setPositionY(100);
    int h = Quillop::getBannerHeight();
    const int most = int(Device_Resosultion_Height / 2);
    if (h < 0) h = 0;
    if (h > most) h = most;
    layer->setScaleY(layer->scaleY() - float(h) / Device_Resosultion_Height);
}

namespace {

void squeeze(Layer* layer, bool alwaysVertical) {
    if (iPhone5) {
        if (!alwaysVertical && WinSize.width > WinSize.height) layer->setScaleX(0.8f);
        else layer->setScaleY(0.8f);
        BtnPosI5 = 120;
        ToolPosI5 = 120;
    } else {
        BtnPosI5 = 0;
        ToolPosI5 = 0;
    }
}

void fitBanner(Layer* layer) {
    GetBannerHeight(layer);
    // A banner that arrives late is still made room for, once.
    layer->runAction(repeatForever(sequence(delayTime(1.0), callback([layer] { GetBannerHeight(layer); }))));
}

}  // namespace

void applyDeviceLayout(Layer* layer) {
    squeeze(layer, false);
    fitBanner(layer);
}

void applyTitleDeviceLayout(Layer* layer) {
    squeeze(layer, true);
    fitBanner(layer);
}

void applySqueezeOnly(Layer* layer) { squeeze(layer, false); }
