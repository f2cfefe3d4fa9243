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

// What becomes of a tool's panel once the tool is home from its work.
enum class PanelAfterUse {
    Sinks,  // a panel that rose from below the table sinks away again
    Stays,  // a tray icon stays in its slot until the level hands the tray over
};

// The values that differ between levels in the common frame.
struct LevelData {
    int level;                      // 1 to 6
    engine::Vec2 boyAt, girlAt;     // patient placement
    bool hideSleeve;                // levels 2 and 4 hide the slot "L_slive"
    DesignPanelData panel;
    RubSoundOnReturn rubSound = RubSoundOnReturn::Stopped;
    PanelAfterUse panels = PanelAfterUse::Sinks;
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
    // Where a finger takes up again a tool left lying: its own point, or the
    // nearest point of the part of it on the screen.
    engine::Vec2 withinReach(const engine::Node* tool) const;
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
    // A tool for the hand, parked until it is picked up, at z 5 above the
    // level's pictures, turned and held at its anchor.
    engine::Sprite* heldTool(const std::string& image, float turn, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 5);
    // A tray icon waiting below the table under its slot at `x`.
    engine::Sprite* trayIcon(const std::string& image, float x);
    // A stage table's handlers from a level's member functions: a move's
    // work, and a touch begin that needs only the point in the layer.
    template <class Level>
    std::function<void(engine::Vec2)> on(void (Level::*handler)()) {
        Level* level = static_cast<Level*>(this);
        return [level, handler](engine::Vec2) { (level->*handler)(); };
    }
    template <class Level>
    std::function<void(engine::Vec2, engine::Vec2)> tap(void (Level::*handler)(engine::Vec2)) {
        Level* level = static_cast<Level*>(this);
        return [level, handler](engine::Vec2 p, engine::Vec2) { (level->*handler)(p); };
    }
    Stage* current();
    // Stage `n` of the table, numbered from 1 as the level's design counts them.
    Stage& stageNo(int n) { return stages[size_t(n - 1)]; }
    void playSound(const std::string& name) const;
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
    void burst(const engine::Node* at);
    void scheduleTouch(float delay);
    // A tool left lying where it was let go is moved in, if need be, so that a
    // fingertip's grip of it stays on the screen.
    void keepInReach(engine::Node* tool);
    // Picks a stage's tool up: flags, hint cleared, sound, `hidden` hidden
    // (never the tool itself, when it is picked up where it lies), the
    // pick-up point kept, the tool at p and turned as the stage says.
    void pickUp(Stage& stage, engine::Vec2 p, engine::Node* hidden);
    // The return of a plain stage: the tool goes home (turning if the stage
    // says so), the hidden node shows again, the touches open after 0.5 s.
    void plainReturn(Stage& stage);
    // The meter's leave: up and out, then empty; and its entry for a rubbing stage.
    void meterLeave();
    void meterEnter(float wait, bool withSound, bool eased = true);

    // --- the motions of tray icons and panels ---
    // Icons slide in from below into a slot after `delay` and leave downwards, left or right.
    void enterLeft(engine::Node* icon, engine::Vec2 at = {190, 150}, float delay = 1.0f);
    void enterRight(engine::Node* icon, engine::Vec2 at = {540, 150}, float delay = 1.0f);
    void leave(engine::Node* icon, bool right);
    // Two icons leave and the next two come in; the touches open after 1.5 s.
    void handOver(engine::Node* outLeft, engine::Node* inLeft, engine::Vec2 leftAt, engine::Node* outRight,
                  engine::Node* inRight, engine::Vec2 rightAt);
    // A panel below the screen rises into view, or sinks away, by `distance` after `wait`.
    void rise(engine::Node* panel, float wait, float distance = 500);
    void sink(engine::Node* panel, float wait, float distance = 500);
    // A shared form's tool is home: its panel sinks, where the level's panels do.
    void panelAfterUse(engine::Node* panel);
    // The tool flies to `home` in 0.5 s, then `then` runs.
    void flyHome(engine::Node* tool, const engine::Node* home, std::function<void()> then);
    // The close-up grows over the scene, or shrinks away, with its sound.
    void zoomIn(engine::Node* view, const char* sound = "ZoomIn2.mp3");
    void zoomOut(engine::Node* view, const char* sound = "ZoomOut1.mp3");
    void showHint(const Hint& hint);
    // The celebration, the next button and the happy patient.
    void completeLevel();

    // --- stage forms (StageForms.cpp) ---
    // A tap stage's touch: inside `target`'s box, or a fixed rectangle of the
    // layer, it locks the touches and clears the hint.
    bool tapped(engine::Vec2 p, const engine::Node* target);
    bool tapped(engine::Vec2 p, const engine::Rect& area);
    // A rub with the finger: a touch in `area` holds the stage, and starts `loop` if one is named.
    void fingerDown(Stage& stage, engine::Vec2 p, const engine::Node* area, const char* loop);
    // A line drawn by a hundred small steps of `step` seconds (a marker's stroke, a cut).
    static engine::ActionPtr drawLine(engine::ProgressTimer* line, double step);
    // The end of a tool's run: it flies to its panel, is parked, the panel shows
    // again and the touches open after `openAfter`; then `then`.
    engine::ActionPtr returnsHome(engine::Sprite* tool, engine::Sprite* panel, std::function<void()> then,
                                  float openAfter = 1.5f);
    // A tool dragged onto its place glides to `at` and stays there for the tap
    // stage that follows: a burst on `burstAt`, and the touches open after `touchAfter`.
    void settle(engine::Sprite* tool, engine::Vec2 at, const engine::Node* burstAt, float touchAfter);
    // One move of a rub over a list of marks: each visible mark the probe meets
    // fades by `step` and adds `percent` to the meter, and one faded to 5 or
    // less bursts, hides and counts in `stepIndex`. True once every mark is gone.
    bool rubMarks(const std::vector<engine::Node*>& marks, const char* loop, float percent, int step);
    // A tap on a tool lying on the hand: `work` sets item `stepIndex` going and
    // gives what the tool does meanwhile; then a burst on the item, and the tool
    // moves on to wait by the next one, the touches open after 0.5 s; after the
    // last item the stage is done, `stepIndex` is 1 again and `last` runs.
    void tapStep(engine::Vec2 p, Stage& stage, const TapSteps& steps,
                 const std::function<engine::ActionPtr(engine::Node* item)>& work, std::function<void()> last);
    // The scanner's nodes, in drawing order; the bones at `bonesAt` in the clip.
    XrayScanner createXray(const std::string& bonesImage, engine::Vec2 bonesAt, engine::Vec2 spot);
    // The scan stage, from `panel`: the finger moves the scanner until its
    // probe finds the break; `xray.done` runs when the scanner is home.
    Stage xrayStage(XrayScanner& xray, engine::Sprite* panel);
    // The injection stage; `next` runs when the syringe is home.
    Stage injectionStage(const Injection& shot, std::function<void()> next);
    // The tube reached its target: it squeezes, rests and goes home, then the
    // panel goes as the level's panels go and `next` runs.
    void squeeze(const Squeeze& squeeze, std::function<void()> next);
    // The needle's own box covers the first stitch: it is laid there.
    bool layNeedle(engine::Sprite* needle, engine::Sprite* firstStitch);
    // One tap on the needle: stitch `stepIndex` is drawn; after the last the
    // stage is done, the needle goes home, its panel goes as the level's
    // panels go and `next` runs.
    void stitchTap(engine::Vec2 p, Stage& stage, const Stitching& sewing, std::function<void()> next);
    // The carrying stage of `carry`, whose nodes must live as long as the level.
    Stage carryStage(const Carrying& carry);
    // The bandage stage's touch on its icon: the first opens the design panel
    // (`opening` is the level's own part of it), later ones pick the roll up.
    void bandageTouch(Stage& stage, engine::Vec2 p, engine::Sprite* icon, const std::function<void()>& opening);
    // The roll's probe reached `target`: it is laid on by `move`, then a burst at `burstAt`.
    bool layBandage(const engine::Rect& target, engine::Sprite* roll, engine::ActionPtr move, const engine::Node* burstAt);
    // The dropper of levels 3, 5 and 6, parked, its liquid at 55 %.
    Dropper createDropper(engine::Vec2 dropFrom, engine::Vec2 fall);
    // One drop onto `spot`, which fades; the liquid goes down. Gives the
    // glass's squeeze (1.5 s) for the level to run with what follows.
    engine::ActionPtr drip(const Dropper& dropper, engine::Node* spot);
    // The bandage stage's hint: a tap on the icon until the designs were
    // opened, then a move from the icon to the first layer.
    Hint bandageHint(const Stage& stage, engine::Vec2 firstLayer) const;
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
