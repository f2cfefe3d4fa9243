// The layout step every scene runs when it is created, after registering its
// listeners and before building its nodes: the squeeze of phone screens and
// room for the top banner.
#pragma once
#include "engine/scene.h"

void applyDeviceLayout(engine::Layer* layer);
// The title screen's form: the vertical squeeze whatever the orientation.
void applyTitleDeviceLayout(engine::Layer* layer);
// The popup's form: squeeze only, no banner fit.
void applySqueezeOnly(engine::Layer* layer);
// Makes room for the top banner on a vertically squeezed layer.
void GetBannerHeight(engine::Layer* layer);
