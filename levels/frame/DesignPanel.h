// The bandage design panel: a strip of five designs that slides up before
// the bandage stage, a Done button, and the video offer for the designs
// that are locked. Designs unlocked by a video stay unlocked for the run.
#pragma once
#include <string>

#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

class TreatmentScene;

// The per-level look of the panel.
struct DesignPanelData {
    const char* buttonPattern;  // with %i for the design 1 to 5
    float yDone;
    float yPanel;
    float height;
    float yButton;
};

class DesignPanel {
public:
    static constexpr int kDesigns = 5;
    // Opacity states of the Done button and the video popup.
    static constexpr uint8_t kNoChoice = 150, kChosen = 255, kClosing = 254;
    static constexpr uint8_t kPopupIdle = 255, kPopupMoving = 254, kPopupShown = 253;

    explicit DesignPanel(TreatmentScene& scene) : scene_(scene) {}

    // Scene set-up: the strip, its buttons and lock badges; later the popup.
    void create(const DesignPanelData& data);
    void createVideoOffer();

    // The level's bandage stage opens the panel once.
    void open();
    // A design button's touch event; only a release chooses.
    void BandageBtnPressed(engine::Button* sender, engine::TouchEventType type);
    bool popupShowing() const { return videoPopup->opacity() != kPopupIdle; }
    void popupTouch(engine::Vec2 world);
    bool doneReady(engine::Vec2 p) const;
    void close();

    bool isLocked(int design) const { return designLocks[design]->isVisible(); }
    engine::Button* button(int design) const { return designButtons[design]; }

    engine::Sprite* doneButton = nullptr;
    engine::ScrollView* designPanel = nullptr;
    engine::Button* designButtons[kDesigns + 1] = {};  // 1 to 5
    engine::Sprite* designLocks[kDesigns + 1] = {};    // 1 to 5
    engine::Sprite* videoShade = nullptr;
    engine::Sprite* videoPopup = nullptr;
    engine::Sprite* videoYes = nullptr;
    engine::Sprite* videoNo = nullptr;

private:
    void offer(int design);
    void closePopup();
    // A child's hint for the panel: the first free design on view, then Done.
    void hintAtRest();
    void hintFirstFreeDesign();
    void hintDone();

    TreatmentScene& scene_;
    int offered_ = 0;  // the locked design whose video is offered
};
