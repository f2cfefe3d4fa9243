// The bandage design panel: a strip of five designs that slides up before
// the bandage stage, a Done button, and the video offer for the designs
// that are locked. Designs unlocked by a video stay unlocked for the run.
#pragma once
#include <functional>
#include <string>

#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "levels/frame/StageTable.h"

// What the panel asks of the level it opens over.
class PanelHost {
public:
    virtual void playSound(const std::string& name) const = 0;
    virtual void scheduleTouch(float delay) = 0;
    virtual void showHint(const Hint& hint) = 0;

protected:
    ~PanelHost() = default;
};

// A bandage sprite the chosen design reskins: its image is `pattern` with
// the design put in for its "%i".
struct Skin {
    engine::Sprite* node;
    std::string pattern;
};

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

    // The panel's nodes go on `layer`.
    DesignPanel(engine::Node& layer, PanelHost& host) : layer_(layer), host_(host) {}

    // Scene set-up: the strip, its buttons and lock badges; a chosen design
    // reskins the level's bandage, Done brings its tool back. Later the popup,
    // in the middle of the screen.
    void create(const DesignPanelData& data, std::function<void(int design)> reskin, std::function<void()> toolBack);
    void createVideoOffer(engine::Vec2 middle);

    // The level's bandage stage opens the panel once.
    void open();
    // A design button's touch event; only a release chooses.
    void BandageBtnPressed(engine::Button* sender, engine::TouchEventType type);
    bool popupShowing() const { return videoPopup->opacity() != kPopupIdle; }
    // The popup has come to rest and answers its buttons.
    bool popupAnswering() const { return videoPopup->opacity() == kPopupShown; }
    // A design was chosen and Done waits for its touch; Done is closing the panel.
    bool designChosen() const { return doneButton->opacity() == kChosen; }
    bool isClosing() const { return doneButton->opacity() == kClosing; }
    // The design last chosen, 1 to 5; 0 before any.
    int chosenDesign() const { return chosen_; }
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
    // A child's hint for the panel: the first free design, then Done.
    void hintAtRest();
    void hintFirstFreeDesign();
    void hintDone();

    engine::Node& layer_;
    PanelHost& host_;
    std::function<void(int design)> reskin_;
    std::function<void()> toolBack_;
    int offered_ = 0;  // the locked design whose video is offered
    int chosen_ = 0;
};
