/*
 * Runs a strip of design buttons from its slide-in to the touch on Done, with a popup that offers
 * a video for locked designs. The opacities of Done and the popup double as the panel's state, so
 * a change of opacity here also changes what `designChosen`, `isClosing` and `popupShowing`
 * answer. A press on a free design reskins at once; a press on a locked one goes through `offer`,
 * `popupTouch` and `closePopup`, which gives the strip back. Both `create` and `createVideoOffer`
 * must have run before `open`, since the resting hint reads the popup.
 */
#include "levels/frame/DesignPanel.h"

#include "ads/Quillop.h"
#include "common/ButtonPress.h"
#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "levels/frame/Panels.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

constexpr int kPopupZ = 100;

// Only designs 1, 3 and 5 are ever offered for a video.
bool videoLocked(int design) { return design % 2 == 1; }

}  // namespace

void DesignPanel::create(const DesignPanelData& data, std::function<void(int)> reskin, std::function<void()> toolBack) {
    reskin_ = std::move(reskin);
    toolBack_ = std::move(toolBack);
    doneButton = Gen->GetSprite(&layer_, 0, "UI_Done.png", {700, data.yDone}, 0, kNoChoice);

    Ptr<ScrollView> strip = ScrollView::create();
    designPanel = strip.get();
    designPanel->setViewSize({768, data.height});
    designPanel->setInnerContainerSize({1000, data.height});
    designPanel->setScrollBarEnabled(false);
    // `open` rises by 500 plus the same `hiddenDepth()`, so the strip comes to rest at `yPanel` +
    // 500 whatever that depth is.
    designPanel->setPosition({0, data.yPanel - hiddenDepth()});
    layer_.addChild(designPanel);
    designPanel->setEnabled(false);
    // Starting at the right end gives `open` something to scroll: the designs pass by on the way
    // to the left end.
    designPanel->jumpToRight();

    for (int n = 1; n <= kDesigns; ++n) {
        Ptr<Button> button = Button::create(numberedImage(data.buttonPattern, n));
        // Centres run from x 100 for design 1 to 900 for design 5, filling the 1000 wide
        // container, of which 768 show at a time.
        button->setPosition({100.0f + 200.0f * float(n - 1), data.yButton});
        button->addTouchEventListener([this](Button* sender, TouchEventType type) { BandageBtnPressed(sender, type); });
        designPanel->innerContainer()->addChild(button.get());
        designButtons[n] = button.get();
        designLocks[n] = Gen->GetSprite(button.get(), 1, "videoadbtn.png", Gen->GetCenter(button.get()));
        designLocks[n]->setVisible(false);
    }
    // A design bought with a video in this run stays free.
    for (int n = 1; n <= kDesigns; ++n)
        if (videoLocked(n) && VID_CHECK[LEVEL_NO][n] == 0) designLocks[n]->setVisible(true);
}

void DesignPanel::createVideoOffer(Vec2 middle) {
    videoShade = Gen->GetSprite(&layer_, 1, "BlackBg.png", middle, kPopupZ, 0);
    stretchToCover(videoShade);
    videoPopup = Gen->GetSprite(&layer_, 0, "WVidAdPopup.png", middle, kPopupZ);
    videoYes = Gen->GetSprite(videoPopup, 1, "WVidAdPopBtnY.png", {338, 100});
    videoNo = Gen->GetSprite(videoPopup, 1, "WVidAdPopBtnN.png", {138, 100});
}

void DesignPanel::open() {
    doneButton->runAction(sequence(delayTime(1.0), easeBackOut(scaleTo(0.25, 1.0f))));
    ScrollView* strip = designPanel;
    designPanel->runAction(sequence(delayTime(1.0), slideSound("entry_sfx.mp3"),
                                    easeBackOut(moveBy(0.5, {0, 500 + hiddenDepth()})),
                                    callback([this, strip] {
                                        // Runs after the rise, so the buttons take no touch while
                                        // the strip is still moving.
                                        strip->scrollToLeft(0.5f, false);
                                        strip->setEnabled(true);
                                        hintAtRest();
                                    })));
}

void DesignPanel::hintAtRest() {
    // The hint waits for the scroll, so that it points where the design has come to rest.
    if (designPanel->innerContainer()->numberOfRunningActions() > 0) {
        // Looks again with no delay, over and over, until the container has no action running.
        designPanel->scheduleOnce([this](float) { hintAtRest(); }, 0, "hintAtRest");
        return;
    }
    // A design chosen meanwhile has its hint on Done, and a closed panel none.
    if (!designChosen() && !isClosing() && !popupShowing()) hintFirstFreeDesign();
}

void DesignPanel::hintFirstFreeDesign() {
    for (int n = 1; n <= kDesigns; ++n) {
        // With 1, 3 and 5 locked the hint goes to design 2; once 1 is unlocked it goes there
        // instead. If all were locked, no hint would show.
        if (isLocked(n)) continue;
        Button* b = designButtons[n];
        // The button sits in the scrolled container, so its centre goes through world space to
        // reach the layer's coordinates.
        host_.showHint({HintKind::Tap, layer_.convertToNodeSpace(b->convertToWorldSpace(Gen->GetCenter(b)))});
        return;
    }
}

void DesignPanel::BandageBtnPressed(Button* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    int n = 1;
    while (n <= kDesigns && designButtons[n] != sender) ++n;
    // The search ends at 6 when the sender is none of the five buttons.
    if (n > kDesigns) return;
    host_.playSound("Other button.mp3");
    // Leaves before Done or `chosen_` is touched, so an earlier choice stands while a locked
    // design is offered.
    if (isLocked(n)) {
        offer(n);
        return;
    }
    doneButton->setOpacity(kChosen);
    // A second choice replaces the pulse of the first.
    doneButton->stopAllActions();
    // A pulse stopped midway leaves a scale between 0.9 and 1, and the new one should start from
    // full size.
    doneButton->setScale(1.0f);
    doneButton->runAction(repeatForever(sequence(scaleTo(0.1, 0.9f), scaleTo(0.15, 1.0f))));
    chosen_ = n;
    reskin_(n);
    hintDone();
}

void DesignPanel::hintDone() {
    Gen->ClearInstruction(&layer_);
    host_.showHint({HintKind::Tap, doneButton->position()});
}

void DesignPanel::offer(int design) {
    offered_ = design;
    designPanel->setEnabled(false);
    // The hand would point through the popup at a strip that cannot be touched.
    Gen->ClearInstruction(&layer_);
    videoShade->runAction(fadeIn(0.5));
    // The popup counts as showing from here on, but answers its buttons only when the growth ends
    // and sets `kPopupShown`.
    videoPopup->setOpacity(kPopupMoving);
    Sprite* popup = videoPopup;
    videoPopup->runAction(sequence(callback([this] { host_.playSound("ZoomIn2.mp3"); }),
                                   easeBackOut(scaleTo(0.5, 1.0f)),
                                   callback([popup] { popup->setOpacity(kPopupShown); })));
}

void DesignPanel::popupTouch(Vec2 world) {
    if (!popupAnswering()) return;
    // The two buttons are children of the popup, so their boxes are compared in its space.
    const Vec2 q = videoPopup->convertToNodeSpace(world);
    if (videoYes->boundingBox().containsPoint(q)) {
        Quillop::showRewardAds();
        // Unlocked at once: the video's outcome is never waited for.
        const int design = offered_;
        // This only unlocks: the design is not chosen or worn until its button is pressed. The
        // table is what `create` reads when it places the badges.
        VID_CHECK[LEVEL_NO][design] = 1;
        designLocks[design]->setVisible(false);
        host_.playSound("Other button.mp3");
        videoYes->runAction(sequence(pressDown(), pressUp()));
        closePopup();
    } else if (videoNo->boundingBox().containsPoint(q)) {
        host_.playSound("Other button.mp3");
        videoNo->runAction(sequence(pressDown(), pressUp()));
        closePopup();
    }
}

void DesignPanel::closePopup() {
    // Leaving `kPopupShown` at once makes `popupTouch` ignore a second touch during the shrink.
    videoPopup->setOpacity(kPopupMoving);
    ScrollView* strip = designPanel;
    videoShade->runAction(sequence(fadeOut(0.5), callback([this, strip] {
                                       strip->setEnabled(true);
                                       // A choice made before the popup opened still holds, so the
                                       // hint returns to Done rather than to a design.
                                       if (designChosen()) hintDone();
                                       else hintFirstFreeDesign();
                                   })));
    Sprite* popup = videoPopup;
    videoPopup->runAction(sequence(callback([this] { host_.playSound("ZoomOut1.mp3"); }),
                                   easeBackIn(scaleTo(0.5, 0.0f)),
                                   callback([popup] { popup->setOpacity(kPopupIdle); })));
}

bool DesignPanel::doneReady(Vec2 p) const {
    return designChosen() && doneButton->boundingBox().containsPoint(p);
}

void DesignPanel::close() {
    host_.playSound("Other button.mp3");
    Gen->ClearInstruction(&layer_);
    // The endless pulse must go first, or it would keep setting the scale against the shrink
    // below.
    doneButton->stopAllActions();
    // No longer `kChosen`, so `doneReady` refuses another touch and `close` isn't started twice.
    doneButton->setOpacity(kClosing);
    doneButton->runAction(easeBackIn(scaleTo(0.25, 0.0f)));
    designPanel->setEnabled(false);
    designPanel->runAction(spawn(slideSound("exit_sfx.mp3"), easeBackIn(moveBy(0.5, {0, -500 - hiddenDepth()}))));
    // The tool is called back while the panel still sinks; touches are asked for after 1 s, by
    // when the 0.5 s slide is over.
    toolBack_();
    host_.scheduleTouch(1.0f);
}
