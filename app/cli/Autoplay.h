// The autoplay: plays by following what the game shows. In a treatment
// level it reads the hint on show (tag 101 on the level's layer) and makes
// its gesture with one finger through the engine's touch input, one input a
// frame: a tap for a tap hint; for a move hint a press on its start and a
// drag to its end, then, while the stage does not advance, a slide that
// lands the level's probe on the end and a rub across it; both legs of a
// two-target hint. With no hint it waits. Before a level it presses the
// menus' buttons, and for the whole game each level's next button. Wherever
// it finds the game it finds its way on: No on the leave popup and on the
// video offer over a level it wants, Yes under one it does not, the level
// button to leave a level it does not want, the page arrows to its tile. It
// gives up when nothing advances within a bound, and when a hint or a
// landing would take the finger off the screen. A landing just
// off the screen is made at its edge instead, as a child would, where the
// probe's box still covers the point; no rub leaves the screen.
#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"

class LevelScreen;
class TreatmentScene;
namespace engine {
class Node;
}

class Autoplay {
public:
    enum class State { Playing, Finished, Stuck };
    // One level ends the play when it is finished; the whole game goes on by
    // each level's next button and ends on the level select screen once every
    // level has been finished.
    enum class Scope { OneLevel, WholeGame };
    enum Phase { kBegan, kMoved, kEnded };
    // Where its one finger's touches go (world units); the director's input unless set.
    using Input = std::function<void(Phase phase, engine::Vec2 world)>;

    // `character` is the patient to choose on the character select screen (1
    // boy, 2 girl); `level` the one level to finish (0: whichever it is in, or level 1).
    explicit Autoplay(int character = 1, double boundSeconds = 120, Scope scope = Scope::OneLevel, int level = 0);
    void setInput(Input input) { input_ = std::move(input); }

    // Called once before every frame.
    void step();
    State state() const { return state_; }
    // Why it stopped, naming the level and the stage.
    const std::string& message() const { return message_; }
    // One line for each level finished, in order.
    const std::vector<std::string>& finished() const { return finished_; }
    // Once it has stopped: the levels finished on the standard output, then
    // the whole game's end there too, or where it stuck on the error output.
    void printOutcome() const;
    bool touching() const { return down_; }

private:
    struct Op {
        enum Kind { Down, Slide, Land, Rub, Hold, Up, Wait } kind;
        engine::Vec2 at{};  // layer units of the level (Down, Slide, Land, Rub, Hold)
        int frames = 1;
    };

    void playLevel(TreatmentScene& level);
    void levelComplete(TreatmentScene& level);
    void playMenu();
    // Whether it plays level `n` now: the one level, or in the whole game one not finished yet.
    bool wants(int n) const;
    // The level it goes to from the level select screen; 0 once the whole game is finished.
    int nextLevel() const;
    // A press and release on the middle of a node's picture.
    void press(const engine::Node* node);
    // What to press on the level select screen: the tile, or the arrow to its page.
    engine::Node* levelSelectTarget(const LevelScreen& screen, int n);
    void plan(TreatmentScene& level);
    void run(TreatmentScene& level);
    void lift();
    void touch(int phase, engine::Vec2 world);
    // Whether a point lies on the screen; if not, the autoplay stops and says where.
    bool onScreen(TreatmentScene& level, engine::Vec2 world);
    // A landing off the screen moved onto it, the rub's reach inside its
    // edge, when the probe's box there still covers the point; else unchanged.
    engine::Vec2 landingOnScreen(TreatmentScene& level, engine::Vec2 world) const;
    void progressed();

    int character_;
    double bound_;
    Scope scope_;
    int level_;
    Input input_;
    std::set<int> levelsFinished_;
    State state_ = State::Playing;
    std::string message_;
    std::vector<std::string> finished_;
    int lastFinished_ = 0;  // the level last reported finished
    std::deque<Op> ops_;
    int opFrame_ = 0;
    engine::Vec2 slideFrom_, landAt_;
    engine::Vec2 finger_;  // world units
    bool down_ = false;
    // What counts as progress: a menu on top, another level, or a stage further in it.
    const void* scene_ = nullptr;
    const void* levelPlayed_ = nullptr;
    int stage_ = 0, strokeStage_ = 0;
    int strokeCurrent_ = 0;  // the first stage not done when the stroke began
    double since_ = 0;
    double menuReadyAt_ = 0;
};

// Starts level `level` at once with the patient `character` (1 boy, 2
// girl), as the level select screen would, skipping the menus.
void startInLevel(int level, int character);
