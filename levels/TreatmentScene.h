// What the six treatment levels do alike: the background, corner buttons,
// patient, meter and design panel; the patient's moods; the back key; the
// touch dispatch with tool pick-up, `moveBack` and `setAllTouch`; and the
// level-complete sequence. A level derives from it, builds its own nodes,
// fills `stages` and writes the handlers that make its stages special.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "levels/DesignPanel.h"
#include "levels/StageForms.h"
#include "levels/StageTable.h"

// What lifting the finger does to a looping rub sound.
enum class RubSoundOnReturn {
    Stopped,            // every return stops it, whatever the stage
    StoppedByRubbing,   // only the return of a rubbing stage stops it
    KeptOn,             // a return never stops it; the stage itself does
};

// The values that differ between levels in the common frame.
struct LevelData {
    int level;                      // 1 to 6
    engine::Vec2 boyAt, girlAt;     // patient placement
    bool hideSleeve;                // levels 2 and 4 hide the slot "L_slive"
    DesignPanelData panel;
    RubSoundOnReturn rubSound = RubSoundOnReturn::Stopped;
};

class TreatmentScene : public engine::Layer {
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
    // The furthest stage that has been offered to the player (its hint shown).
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
    engine::Vec2 inLayer(const engine::Node* node) const;
    bool isTouchLocked() const { return touchLocked; }
    bool isReturnPending() const { return returnPending; }
    bool isComplete() const { return complete_; }
    const DesignPanel& designPanel() const { return panel; }

    void onEnter() override;

protected:
    TreatmentScene() : panel(*this) {}

    // The level's part of the set-up, in the order the common frame calls them.
    virtual const LevelData& data() const = 0;
    virtual void createLevelNodes() = 0;  // its nodes, `table`, `tray` and `stages`
    virtual void startOpening() = 0;      // the first tray icons come in
    // A design was chosen on the panel; Done brings the bandage tool back.
    virtual void reskinBandage(int design) = 0;
    virtual void bandageToolBack() = 0;

    // --- helpers for the levels ---
    Stage* current();
    // Stage `n` of the table, numbered from 1 as the level's design counts them.
    Stage& stageNo(int n) { return stages[size_t(n - 1)]; }
    void playSound(const std::string& name) const;
    // Starts the stage's looping rub sound unless it already plays.
    void startLoop(const std::string& name);
    void stopLoop();
    // Whether the probe's box meets a node's box (both in this layer).
    bool probeMeets(const engine::Node* target) const;
    // Opacity down by `step`, not below 0.
    static void fade(engine::Node* node, int step);
    void addProgress(float percent) { progressBar->setPercentage(progressBar->percentage() + percent); }
    void burst(const engine::Node* at);
    void scheduleTouch(float delay);
    // Picks a stage's tool up: flags, hint cleared, sound, `hidden` hidden, the
    // pick-up point kept, the tool at p and turned as the stage says.
    void pickUp(Stage& stage, engine::Vec2 p, engine::Node* hidden);
    // The return of a plain stage: the tool goes home (turning if the stage
    // says so), the hidden node shows again, the touches open after 0.5 s.
    void plainReturn(Stage& stage);
    // The meter's leave: up and out, then empty; and its entry for a rubbing stage.
    void meterLeave();
    void meterEnter(float wait, bool withSound, bool eased = true);

    // --- the motions of tray icons and panels ---
    // Icons slide in from below into a slot and leave downwards, left or right.
    void enterLeft(engine::Node* icon, engine::Vec2 at = {190, 150});
    void enterRight(engine::Node* icon, engine::Vec2 at = {540, 150});
    void leave(engine::Node* icon, bool right);
    // Two icons leave and the next two come in; the touches open after 1.5 s.
    void handOver(engine::Node* outLeft, engine::Node* inLeft, engine::Vec2 leftAt, engine::Node* outRight,
                  engine::Node* inRight, engine::Vec2 rightAt);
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
    // A tap stage's touch: inside `target`'s box it locks the touches and clears the hint.
    bool tapped(engine::Vec2 p, const engine::Node* target);
    // A rub with the finger: a touch in `area` holds the stage, and starts `loop` if one is named.
    void fingerDown(Stage& stage, engine::Vec2 p, const engine::Node* area, const char* loop);
    // The end of a tool's run: it flies to its panel, is parked, the panel shows
    // again and the touches open after 1.5 s; then `then`.
    engine::ActionPtr returnsHome(engine::Sprite* tool, engine::Sprite* panel, std::function<void()> then);
    // The scanner's nodes, in drawing order; the bones at `bonesAt` in the clip.
    XrayScanner createXray(const std::string& bonesImage, engine::Vec2 bonesAt, engine::Vec2 spot);
    // The scan stage, from `panel`: the finger moves the scanner until its probe finds the break.
    Stage xrayStage(XrayScanner& xray, engine::Sprite* panel);
    // The injection stage; `next` runs when the syringe is home.
    Stage injectionStage(const Injection& shot, std::function<void()> next);
    // The tube reached its target: it squeezes, rests and goes home, then the
    // panel sinks and `next` runs.
    void squeeze(const Squeeze& squeeze, std::function<void()> next);
    // The needle's own box covers the first stitch: it is laid there.
    bool layNeedle(engine::Sprite* needle, engine::Sprite* firstStitch);
    // One tap on the needle: stitch `stepIndex` is drawn; after the last the
    // stage is done, the needle goes home, its panel sinks and `next` runs.
    void stitchTap(engine::Vec2 p, Stage& stage, const Stitching& sewing, std::function<void()> next);
    // The carrying stage of `carry`, whose nodes must live as long as the level.
    Stage carryStage(const Carrying& carry);
    // The bandage stage's touch on its icon: the first opens the design panel
    // (`opening` is the level's own part of it), later ones pick the roll up.
    void bandageTouch(Stage& stage, engine::Vec2 p, engine::Sprite* icon, const std::function<void()>& opening);
    // The roll's probe reached `target`: it is laid on by `move`, then a burst at `burstAt`.
    bool layBandage(const engine::Rect& target, engine::Sprite* roll, engine::ActionPtr move, const engine::Node* burstAt);
    // One tap on the roll: the next turn of `wrapping`.
    void wrapTap(engine::Vec2 p, Stage& stage, const Wrapping& wrapping);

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
    int32_t stepIndex = 1;
    int32_t loopSoundId = 0;
    int32_t loopSoundOn = 0;
    std::vector<Stage> stages;
    DesignPanel panel;

private:
    friend class DesignPanel;

    void setUp();
    bool portrait() const;
    bool onTouchBegan(engine::Vec2 world);
    void onTouchMoved(engine::Vec2 world);
    void onTouchEnded();
    void onKeyReleased(int code);
    void pushLeavePopup();
    void returnTool(Stage& stage);
    Hint hintFor(const Stage& stage) const;
    void traceStage();

    Hint hint_;
    std::optional<int> finger_;  // the touch the level follows, while it is down
    bool popupPending_ = false;
    bool leaving_ = false;  // the next button was pressed: the scene is being replaced
    bool happy_ = false;
    bool complete_ = false;
    int tracedStage_ = 0;
};
