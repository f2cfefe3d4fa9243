// The layout step every scene runs when it is created, after registering its
// listeners and before building its nodes: the squeeze of phone screens (or,
// in the square layout, a uniform scale with the extra length given to the
// edge items through BtnPosI5 and ToolPosI5) and room for the top banner.
#pragma once
#include "engine/scene.h"

void applyDeviceLayout(engine::Layer* layer);
// The title screen's form: the vertical squeeze whatever the orientation.
void applyTitleDeviceLayout(engine::Layer* layer);
// The popup's form: squeeze only, no banner fit.
void applySqueezeOnly(engine::Layer* layer);

// How much lower than the design's own places below its 1024-tall screen a
// node must wait to stay hidden: the square layout's extra height below the
// design; 0 in the exact layout, whose squeeze those places allow for.
float hiddenDepth();

// The square layout's numbers for a screen in pixels: the layer's scale on top
// of the view's stretch of the design to the screen, its vertical offset in
// design units, and the part of the layer that the screen below the banner
// shows. `shownHeight` is the height of the design the screen must hold (the
// design's own height when a scene is laid out).
struct SquareFit {
    float pixelsPerUnit = 1;
    engine::Vec2 scale{1, 1};
    float offsetY = 0;
    engine::Size shown;
};
SquareFit squareFit(engine::Size screen, engine::Size design, float shownHeight, float bannerPx);

// Makes room for the top banner on a vertically squeezed layer.
void GetBannerHeight(engine::Layer* layer);
