// The small icon ad of the menu screens, with the decoration frame drawn
// beneath it.
#pragma once
#include "engine/sprite.h"

// When an icon ad is loaded: shows it centred at (x, 100), 90 × 80, with its
// frame at (x, −15) on `layer`; returns the frame, or null when none is loaded.
engine::Sprite* showIconAdWithFrame(engine::Node* layer, float x);
// When an icon ad is loaded and was shown: hides it and parks its frame.
void hideIconAdWithFrame(engine::Sprite* frame);
