// The X-ray scan of levels 2, 3 and 4, as a unit: its nodes, made on the
// level's layer, and the stage that moves the scanner until it finds the
// break, asking of its level only what `FormHost` offers.
#pragma once
#include <string>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// The scanner of levels 2 and 4: three lights that turn red one by one over
// the break, its frame, a ring that pulses on the break, and the bone picture
// seen only through a window that follows the scanner.
struct XrayScanner {
    engine::Sprite* scanner = nullptr;
    engine::Sprite* lights[4] = {};  // 1 to 3
    engine::Sprite* frame = nullptr;
    engine::Sprite* ring = nullptr;
    engine::DrawNode* window = nullptr;
    engine::ClippingNode* clip = nullptr;
    engine::Sprite* bones = nullptr;
    engine::Vec2 spot{};    // the break: the middle of the square the probe must reach
    float square = 100;     // that square's side
    engine::Vec2 burstAt{}; // where the burst goes once the break is found (the spot, unless the level says)
};

// The scanner's nodes on `layer`, in drawing order; the bones at `bonesAt` in the clip.
XrayScanner createXray(engine::Node* layer, const std::string& bonesImage, engine::Vec2 bonesAt, engine::Vec2 spot);
// The scan stage, from `panel`: the finger moves the scanner until its
// probe finds the break, and the stage is finished.
Stage xrayStage(FormHost& host, XrayScanner& xray, engine::Sprite* panel);
