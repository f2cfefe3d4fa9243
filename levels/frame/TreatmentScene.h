// What the six treatment levels do alike: the background, corner buttons,
// patient, meter and design panel; the patient's moods; the back key; the
// touch dispatch with tool pick-up, `moveBack` and `setAllTouch`; and the
// level-complete sequence. A level derives from it, builds its own nodes,
// fills `stages` and writes the handlers that make its stages special.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "levels/frame/DesignPanel.h"
#include "levels/frame/DropperForm.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageForms.h"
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

// How a level's tool panels come and go.
enum class PanelAfterUse {
    Sinks,  // a panel rises from below the table for its stage and sinks away again once the tool is home
    Stays,  // a tray icon stays in its slot until the level hands the tray over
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
    // A design was chosen on the panel: the bandage's pictures take it. Done brings the bandage tool back.
    std::function<void(int design)> reskinBandage{};
    std::function<void()> bandageToolBack{};
};

class TreatmentScene : public engine::Layer, protected FormHost {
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
    const DesignPanel& designPanel() const { return panel; }

    void onEnter() override;

protected:
    explicit TreatmentScene(const LevelData& data) : panel(*this), data_(data) {}

    const LevelData& data() const { return data_; }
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
    // The end of a stage, written once. It is done at once; its tool runs
    // `motion` (its own work: a stroke, a squeeze, a few frames), then goes
    // home or stays as the row's `finish` says, and the touches open after
    // the row's wait; then `then` runs and the next row's icon comes in as
    // the level's panels do (its `entry`).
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
    engine::Rect probeBox(const Stage& stage) const override;
    // Starts the stage's looping rub sound unless it already plays.
    void startLoop(const std::string& name);
    void stopLoop();
    // Whether the current stage's probe box meets a node's box, or a fixed
    // rectangle of the layer, as the engine reports both (a close-up's probe
    // and its pictures share their space).
    bool probeMeets(const engine::Node* target) const;
    bool probeMeets(const engine::Rect& area) const;
    // The screen, and a node's box, in this layer's units.
    engine::Rect screenInLayer() const;
    engine::Rect boxInLayer(const engine::Node* node) const;
    // Opacity down by `step`, not below 0.
    static void fade(engine::Node* node, int step);
    void addProgress(float percent) { progressBar->setPercentage(progressBar->percentage() + percent); }
    void burst(const engine::Node* at) override;
    void burst(engine::Vec2 at) override;
    void scheduleTouch(float delay) override;
    // A tool left lying where it was let go is moved in, if need be, so that a
    // fingertip's grip of it stays on the screen.
    void keepInReach(engine::Node* tool) override;
    // Picks a stage's tool up: flags, hint cleared, sound, `hidden` hidden
    // (never the tool itself, when it is picked up where it lies), the
    // pick-up point kept, the tool at p and turned as the stage says.
    void pickUp(Stage& stage, engine::Vec2 p, engine::Node* hidden) override;
    // The return of a plain stage: the tool goes home (turning if the stage
    // says so), the hidden node shows again, the touches open after 0.5 s.
    void plainReturn(Stage& stage) override;
    // The meter's leave: up and out, then empty; and its entry for a rubbing stage.
    void meterLeave();
    void meterEnter(float wait, bool withSound, bool eased = true);
    // The meter comes down without its sound, eased, after `wait`.
    void meterDown(float wait = 0) { meterEnter(wait, false); }
    // Nothing more is touched until the touches open again, and the hint goes.
    void lockTouches() override;

    // --- the motions of tray icons and panels ---
    // Icons slide in from below into a slot after `delay` and leave downwards, left or right.
    void enterLeft(engine::Node* icon, engine::Vec2 at = {190, 150}, float delay = 1.0f);
    void enterRight(engine::Node* icon, engine::Vec2 at = {540, 150}, float delay = 1.0f);
    void leave(engine::Node* icon, bool right);
    // A panel below the screen rises into view, or sinks away, by `distance` after `wait`.
    void rise(engine::Node* panel, float wait, float distance = 500);
    void sink(engine::Node* panel, float wait, float distance = 500);
    // The tool flies to `home` in 0.5 s, then `then` runs.
    void flyHome(engine::Node* tool, const engine::Node* home, std::function<void()> then);
    // The close-up grows over the scene, or shrinks away, with its sound.
    void zoomIn(engine::Node* view, const char* sound = "ZoomIn2.mp3");
    void zoomOut(engine::Node* view, const char* sound = "ZoomOut1.mp3");
    void showHint(const Hint& hint);
    // The celebration, the next button and the happy patient.
    void completeLevel();

    // --- stage forms (StageForms.cpp) ---
    // A rub with the finger: a touch in `area` holds the stage, and starts `loop` if one is named.
    void fingerDown(Stage& stage, engine::Vec2 p, const engine::Node* area, const char* loop);
    // One move of a rub over a list of marks: each visible mark the probe meets
    // starts `loop` (if named and not on yet) with the stage's emitter, fades
    // by `step`, adds `percent` to the meter and has `each` done to it, and
    // one faded to 5 or less bursts, hides and counts in the stage's `step`. True
    // once every mark is gone.
    bool rubMarks(Stage& stage, const std::vector<engine::Node*>& marks, const char* loop, float percent, int step,
                  const std::function<void(engine::Node* mark)>& each = {});
    // The bandage stage's touch on its icon: the first opens the design panel
    // as the icon goes the level's panels' way (or as `opening` says), later
    // ones pick the roll up.
    void bandageTouch(Stage& stage, engine::Vec2 p, const std::function<void()>& opening = {});
    // A tap on `area` opens the close-up `view`.
    void zoomTap(Stage& stage, engine::Vec2 p, const engine::Rect& area, engine::Node* view);
    // One tap on the roll: the next of the `turns`; after the last the level
    // is complete as `dressing` says, its burst on the first turn unless it names one.
    void wrapDressing(Stage& stage, engine::Vec2 p, Wrapping turns, Dressing dressing);
    // One stroke of a finger rubbing `cream` in where the probe meets `over`:
    // `loop` starts (if named) and the cream grows (`CreamRub`); grown to its
    // full size, a burst on it, the loop stops, the meter leaves and the stage is finished.
    void rubCreamIn(Stage& stage, engine::Node* cream, const engine::Node* over, const char* loop, float growth,
                    float percent);
    // A mark rubbed away ends its stage: it hides, the rub sound stops, a
    // burst on it, the meter leaves and the stage is finished.
    void wipedAway(Stage& stage, engine::Node* mark);

    // --- common members ---
    bool touchLocked = true;
    bool returnPending = false;
    engine::Sprite* probe = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::SkeletonAnimation* patient = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* tray = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Sprite* progressCap = nullptr;
    int32_t loopSoundId = 0;
    int32_t loopSoundOn = 0;
    std::vector<Stage> stages;
    DesignPanel panel;

private:
    friend class DesignPanel;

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
    // The last turn of the stage's roll is laid: the level is complete.
    void dressingDone(Stage& stage, const Dressing& dressing);

    // The first later row with an icon.
    const Stage* nextWithIcon(const Stage& stage) const;

    const LevelData data_;
    Hint hint_;
    engine::Node* slots_[2] = {};  // the tray icons in the left and right slots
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
