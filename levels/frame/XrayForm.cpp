/*
 * Makes the scanner's nodes and wires them into a drag stage whose handlers share them by pointer.
 * A touch on the panel picks the scanner up, and each move takes the frame and the window along
 * and tests the probe against a square round the break. A hit finishes the stage and starts the
 * ring, the lights and a 3 s wait before the scanner goes home; a finger lifted before that goes
 * through `returned`.
 */
#include "levels/frame/XrayForm.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

constexpr uint32_t kEndless = 4294967295u;

}  // namespace

XrayScanner createXray(Node* layer, const std::string& bonesImage, Vec2 bonesAt, Vec2 spot) {
    XrayScanner x;
    x.spot = spot;
    x.burstAt = spot;
    x.scanner = Gen->GetSprite(layer, 1, "MVR_010421_V2XrayU.png", kParked, 5);
    // Held by the side of its head, so that its drawn window lies round the clip.
    x.scanner->setAnchorPoint({0.4f, 0.34f});
    const Vec2 lightAt[] = {{271, 37}, {293, 37}, {316, 37}};
    for (int k = 1; k <= 3; ++k) x.lights[k] = Gen->GetSprite(x.scanner, 1, "MVR_010421_V2XrayGreen.png", lightAt[k - 1]);
    x.frame = Gen->GetSprite(layer, 1, "MVR_010421_V2XrayFrame1.png", kParked, 0);
    x.frame->setAnchorPoint({0.4f, 0.34f});
    x.ring = Gen->GetSprite(layer, 0, "MVR_010421_V2XrayCircle.png", spot, 5);

    Ptr<DrawNode> window = DrawNode::create();
    window->drawSolidRect({245, 235}, {12, 10}, {0, 255, 0, 255});
    window->setPosition(kParked);
    x.window = window.get();
    Ptr<ClippingNode> clip = ClippingNode::create(window.get());
    // The bones and the window are placed in the clip's space: (0, 0) there is (384, 512) in the
    // layer.
    clip->setPosition({384, 512});
    x.clip = clip.get();
    x.bones = Gen->GetSprite(clip.get(), 1, bonesImage, bonesAt);
    layer->addChild(clip.get(), 0);
    return x;
}

Stage xrayStage(FormHost& host, XrayScanner& x, Sprite* panel) {
    // The handlers keep this address and the host's, so both must outlive the stage.
    XrayScanner* xray = &x;
    const Rect square{x.spot.x - x.square / 2, x.spot.y - x.square / 2, x.square, x.square};
    Stage st{.kind = StageKind::Drag, .icon = panel, .tool = x.scanner, .probeOffset = {150, -75}};
    st.began = [&host, xray, panel](Stage& s, Vec2 p, Vec2) {
        if (s.toolHeld || !panel->boundingBox().containsPoint(p)) return;
        host.pickUp(s, p, panel);
        xray->frame->setPosition(p);
    };
    st.work = [&host, xray, panel, square](Stage& s, Vec2 p) {
        xray->frame->setPosition(p);
        // The bone picture shows through the scanner's glass.
        xray->window->setPosition({p.x - 375, p.y - 700});
        if (!host.probeBox(s).intersectsRect(square)) return;
        Sprite* ring = xray->ring;
        ring->runAction(repeat(sequence(scaleTo(0.1, 0.9f), scaleTo(0.15, 1.0f)), kEndless));
        for (int k = 1; k <= 3; ++k) {
            Sprite* light = xray->lights[k];
            // The lights turn at 1.0, 1.5 and 2.0 s, all within the 3 s that the scanner stays
            // over the break.
            light->runAction(sequence(delayTime(0.5 + 0.5 * k), callback([&host, light] {
                                          light->setTexture("MVR_010421_V2XrayRed.png");
                                          host.playSound("Common_XRayDetectSnd.mp3");
                                      })));
        }
        // The frame is a node of its own, so it needs the same 3 s wait to leave together with the
        // scanner.
        xray->frame->runAction(sequence(delayTime(3.0), moveTo(0.5, panel->position()), place(kParked)));
        host.finish(s, sequence(delayTime(3.0), callback([&host, xray, ring] {
                               host.burst(xray->burstAt);
                               // The pulse repeats without end and must be stopped by hand.
                               ring->stopAllActions();
                               ring->setPosition(kParked);
                               xray->window->setPosition(kParked);
                           })),
                    {});
    };
    st.back = ReturnForm::Custom;
    st.returned = [&host, xray, panel](Stage& s) {
        // The window goes at once, or the bones would stay in view while the scanner flies back.
        xray->window->setPosition(kParked);
        xray->frame->runAction(sequence(moveTo(0.5, panel->position()), place(kParked)));
        host.plainReturn(s);
    };
    return st;
}
