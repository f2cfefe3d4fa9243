#include "common/DeviceLayout.h"

#include <algorithm>
#include <cmath>

#include "ads/Quillop.h"
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/director.h"

using namespace engine;

namespace {

// The banner's height in pixels as the ad service reports it, kept between
// 0 and half the screen.
float bannerPixels() {
    const int most = int(Device_Resosultion_Height / 2);
    return float(std::clamp(Quillop::getBannerHeight(), 0, std::max(most, 0)));
}

Size designSize() {
    const View* view = Director::instance().view();
    return view ? view->designResolutionSize() : Size{768, 1024};
}

}  // namespace

void GetBannerHeight(Layer* layer) {
    const double sy = layer->scaleY();
    if (sy < 0.8 || sy > 0.81) return;
    // An unknown screen height leaves the layer alone, and a height from the
    // host outside 0 … half the screen is clamped, so the scale stays positive.
    if (Device_Resosultion_Height <= 0) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    layer->setPositionY(100);
    const float h = bannerPixels();
    layer->setScaleY(layer->scaleY() - h / Device_Resosultion_Height);
}

float hiddenDepth() { return Layout == ScreenLayout::Fit ? float(ToolPosI5) : 0.0f; }

SquareFit squareFit(Size screen, Size design, float shownHeight, float bannerPx) {
    SquareFit fit;
    fit.shown = design;
    const float below = screen.height - bannerPx;
    // A screen not known yet leaves the layer as it is.
    if (screen.width <= 0 || below <= 0 || design.width <= 0 || design.height <= 0 || shownHeight <= 0) return fit;
    fit.pixelsPerUnit = std::min(screen.width / design.width, below / shownHeight);
    fit.shown = {screen.width / fit.pixelsPerUnit, below / fit.pixelsPerUnit};
    // The layer's scale is taken on top of the view's stretch of the design to the screen.
    fit.scale = {fit.pixelsPerUnit * design.width / screen.width, fit.pixelsPerUnit * design.height / screen.height};
    // The design's centre sits in the middle of the screen below the banner.
    fit.offsetY = -bannerPx / 2 * design.height / screen.height;
    return fit;
}

namespace {

void placeFit(Layer* layer, const SquareFit& fit) {
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({0, fit.offsetY});
    layer->setScaleX(fit.scale.x);
    layer->setScaleY(fit.scale.y);
}

// The square layout: the whole design width (or, on a screen wider than 3:4,
// its whole height) on the screen, and the extra length on the other axis given
// to the edge items, half at each end.
SquareFit fitSquare(Layer* layer, float banner) {
    const Size design = designSize();
    const SquareFit fit = squareFit(WinSize, design, design.height, banner);
    placeFit(layer, fit);
    BtnPosI5 = int32_t(std::floor((fit.shown.width - design.width) / 2));
    ToolPosI5 = int32_t(std::floor((fit.shown.height - design.height) / 2));
    return fit;
}

// A banner that comes after the scene was laid out: the part of the design the
// scene shows is shrunk, units still square, into the screen below it.
void refitForBanner(Layer* layer, float shownHeight, float laidOutBanner) {
    const float banner = bannerPixels();
    if (banner <= laidOutBanner) return;
    placeFit(layer, squareFit(WinSize, designSize(), shownHeight, banner));
}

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

// The square layout below the banner the ad service reports now, and again
// every second for a banner still to come.
void fitSquareBelowBanner(Layer* layer) {
    const float laidOut = bannerPixels();
    const float shown = fitSquare(layer, laidOut).shown.height;
    layer->runAction(repeatForever(
        sequence(delayTime(1.0), callback([layer, shown, laidOut] { refitForBanner(layer, shown, laidOut); }))));
}

}  // namespace

void applyDeviceLayout(Layer* layer) {
    if (Layout == ScreenLayout::Fit) return fitSquareBelowBanner(layer);
    squeeze(layer, false);
    fitBanner(layer);
}

void applyTitleDeviceLayout(Layer* layer) {
    if (Layout == ScreenLayout::Fit) return fitSquareBelowBanner(layer);
    squeeze(layer, true);
    fitBanner(layer);
}

// The popup hides the banner, so it makes no room for one.
void applySqueezeOnly(Layer* layer) {
    if (Layout == ScreenLayout::Fit) fitSquare(layer, 0);
    else squeeze(layer, false);
}
