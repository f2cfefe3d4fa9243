// What the six treatment levels do alike: the background, corner buttons,
// patient and design panel, and the parts it gives the forms (the meter, the
// rub's loop sound, the panels, the zoom); the patient's moods; the back key;
// the touch dispatch with tool pick-up, `moveBack` and `setAllTouch`;
// `finish`; and the level-complete sequence. A level derives from it, builds
// its own nodes, fills `stages` (mostly with the rows of Rows.h) and
// `bandageSkins`, and writes a handler only for a stage that is its own.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "levels/frame/DesignPanel.h"
#include "levels/frame/DropperForm.h"
#include "levels/frame/FaceMirror.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/RubForms.h"
#include "levels/frame/StageTable.h"
#include "levels/frame/StitchForm.h"
#include "levels/frame/TapForms.h"
#include "levels/frame/BandageForms.h"

// What lifting the finger does to a looping rub sound.
enum class RubSoundOnReturn {
    Stopped,            // every return stops it, whatever the stage
    StoppedByRubbing,   // only the return of a rubbing stage stops it
    KeptOn,             // a return never stops it; the stage itself does
};

// The values that differ between levels in the common frame.
struct LevelData {
    int level;                      // its number in the level list
    engine::Vec2 boyAt, girlAt;     // patient placement
    bool hideSleeve;                // levels 2 and 4 hide the slot "L_slive"
    DesignPanelData panel;
    RubSoundOnReturn rubSound = RubSoundOnReturn::Stopped;
    PanelAfterUse panels = PanelAfterUse::Sinks;
    // The first tray icons or panel come in (and the meter, where the level's opening has it).
    std::function<void()> opening{};
    // Done on the design panel brings the bandage tool back.
    std::function<void()> bandageToolBack{};
};

class TreatmentScene : public engine::Layer, protected FormHost, protected PanelHost {
public:
    // Builds the scene of a level class: creates the layer, runs its set-up, adds it.
    template <class Level>
    static engine::Ptr<engine::Scene> makeScene(const char* name) {
        engine::Ptr<engine::Scene> scene = engine::Scene::create(name);
        engine::Ptr<Level> layer = engine::make<Level>();
        layer->setUp();
        scene->addChild(layer.get());
        return scene;
    }

    // --- the operations every level has ---
    void setAllTouch(float);
    void moveBack();
    void CharacterIdle(float);
    void CharacterSad(float);
    void CharacterAngry(float);
    void CharacterHappy(float);
    void BandageBtnPressed(engine::Button* sender, engine::TouchEventType type) {
        panel.BandageBtnPressed(sender, type);
    }

    // --- what the autoplay and the tests read ---
    int levelNumber() const { return data().level; }
    // The first stage not done, numbered from 1; 0 once every stage is done.
    int currentStage() const;
    // The stage last offered to the player (its hint shown).
    int stageReached() const { return tracedStage_; }
    const Stage& stage(int number) const { return stages[size_t(number - 1)]; }
    int stageCount() const { return int(stages.size()); }
    // The hint on show (tag 101 on this layer), or kind None.
    Hint shownHint();
    // The probe the current stage tests with, and where it lies in this layer.
    engine::Sprite* probeSprite() const;
    engine::Vec2 probePoint() const { return inLayer(probeSprite()); }
    // A node's position in this layer's space, whatever it is a child of
    // (a close-up picture, a tray, a panel).
    engine::Vec2 inLayer(const engine::Node* node) const override;
    // Where a finger takes up again a tool left lying: its own point, or the
    // nearest point of the part of it on the screen.
    engine::Vec2 withinReach(const engine::Node* tool) const override;
    bool isTouchLocked() const { return touchLocked; }
    bool isReturnPending() const { return returnPending; }
    bool isComplete() const { return complete_; }
    // The next button once it is up and ready for a touch, and the level button while ready; else none.
    const engine::Node* readyNextButton() const;
    const engine::Node* readyLevelButton() const;
    const DesignPanel& designPanel() const { return panel; }
    const FaceMirror* patientMirror() const { return faceMirror_; }

    void onEnter() override;

protected:
    explicit TreatmentScene(const LevelData& data) : panel(*this, *this), data_(data), panels_(data.panels) {}

    // The level's part of the set-up, in the order the common frame calls them.
    virtual void createLevelNodes() = 0;  // its nodes, `table`, `tray` and `stages`

    // --- helpers for the levels ---
    // A tool for the hand, parked until it is picked up, at z 5 above the
    // level's pictures, turned and held at its anchor.
    engine::Sprite* heldTool(const std::string& image, float turn, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 5);
    // A tray icon waiting below the table under its slot at `x`.
    engine::Sprite* trayIcon(const std::string& image, float x);
    // A stage table's handlers from a level's member functions: a move's
    // work, and a touch begin that needs only the point in the layer.
    template <class Level>
    std::function<void(Stage&, engine::Vec2)> on(void (Level::*handler)(Stage&)) {
        Level* level = static_cast<Level*>(this);
        return [level, handler](Stage& st, engine::Vec2) { (level->*handler)(st); };
    }
    template <class Level>
    std::function<void(Stage&, engine::Vec2, engine::Vec2)> tap(void (Level::*handler)(Stage&, engine::Vec2)) {
        Level* level = static_cast<Level*>(this);
        return [level, handler](Stage& st, engine::Vec2 p, engine::Vec2) { (level->*handler)(st, p); };
    }
    // The end of a stage, written once. It is done at once, and the meter
    // leaves where the row says; its tool runs `motion` (its own work: a
    // stroke, a squeeze, a few frames), then goes home or stays as the row's
    // `finish` says, and the touches open after the row's wait; then `then`
    // runs, the meter comes back where the row says, and the next row's icon
    // comes in as the level's panels do (its `entry`).
    void finish(Stage& stage, engine::ActionPtr motion = nullptr, std::function<void()> then = {}) override;
    // The row after `stage`, or none after the last; the row before it (not before the first).
    Stage* nextRow(const Stage& stage);
    Stage& rowBefore(const Stage& stage) { return stages[size_t(&stage - stages.data()) - 1]; }
    // The next row's icon comes in as the level's panels do: the finished
    // stage's panel sinks and the next one rises, or the tray hands its pair
    // over when the next tool is not on it. `finish` calls it, unless the row
    // says the level does so itself.
    void comeIn(const Stage& finished);
    void playSound(const std::string& name) const override;
    // Whether the current stage's probe box meets a node's box, or a fixed
    // rectangle of the layer, as the engine reports both (a close-up's probe
    // and its pictures share their space).
    bool probeMeets(const engine::Node* target) const;
    bool probeMeets(const engine::Rect& area) const;
    void burst(const engine::Node* at) override;
    void burst(engine::Vec2 at) override;
    void scheduleTouch(float delay) override;
    // Picks a stage's tool up: flags, hint cleared, sound, `hidden` hidden
    // (never the tool itself, when it is picked up where it lies), the
    // pick-up point kept, the tool at p and turned as the stage says.
    void pickUp(Stage& stage, engine::Vec2 p, engine::Node* hidden) override;
    // The return of a plain stage: the tool goes home (turning if the stage
    // says so), the hidden node shows again, the touches open after 0.5 s.
    void plainReturn(Stage& stage) override;
    // Nothing more is touched until the touches open again, and the hint goes.
    void lockTouches() override;
    // The small parts the forms are given.
    Meter& meter() override { return meter_; }
    LoopSound& loop() override { return loop_; }
    Panels& panels() override { return panels_; }
    Zoom& zoom() override { return zoom_; }
    void completeLevel() override;

    // --- common members ---
    engine::Sprite* probe = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* tray = nullptr;
    std::vector<Stage> stages;
    // The bandage's sprites, each with its pattern: a design chosen on the panel reskins them all.
    std::vector<Skin> bandageSkins;

private:
    const LevelData& data() const { return data_; }
    // What the forms and the design panel ask that the levels themselves do not.
    engine::Rect probeBox(const Stage& stage) const override;
    // A tool left lying where it was let go is moved in, if need be, so that a
    // fingertip's grip of it stays on the screen.
    void keepInReach(engine::Node* tool) override;
    void openDesigns() override { panel.open(); }
    void showHint(const Hint& hint) override;
    // The screen, and a node's box, in this layer's units.
    engine::Rect screenInLayer() const;
    engine::Rect boxInLayer(const engine::Node* node) const;

    void setUp();
    bool portrait() const;
    // The first row not done: the stage being played.
    Stage* current();
    bool onTouchBegan(engine::Vec2 world);
    void onTouchMoved(engine::Vec2 world);
    void onTouchEnded();
    void onKeyReleased(int code);
    void pushLeavePopup();
    void returnTool(Stage& stage);
    Hint hintFor(const Stage& stage) const;
    void traceStage();

    // The first later row with an icon.
    const Stage* nextWithIcon(const Stage& stage) const;

    bool touchLocked = true;
    bool returnPending = false;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::SkeletonAnimation* patient = nullptr;
    DesignPanel panel;
    const LevelData data_;
    Meter meter_;
    LoopSound loop_;
    Panels panels_;
    Zoom zoom_;
    FaceMirror* faceMirror_ = nullptr;
    Hint hint_;
    std::optional<int> finger_;  // the touch the level follows, while it is down
    bool popupPending_ = false;
    bool leaving_ = false;  // the next button was pressed: the scene is being replaced
    bool happy_ = false;
    bool complete_ = false;
    int tracedStage_ = 0;
};

// A level's class: its scene made by its name (`Level::kName`), which is
// also the class name the scene dump shows.
template <class Level>
class TreatmentLevel : public TreatmentScene {
public:
    static engine::Ptr<engine::Scene> scene() { return makeScene<Level>(Level::kName); }
    const char* className() const override { return Level::kName; }

protected:
    explicit TreatmentLevel(const LevelData& data) : TreatmentScene(data) {}
};
