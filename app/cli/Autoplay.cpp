#include "app/cli/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/cli/GameView.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "levels/frame/TreatmentScene.h"
#include "screens/Ad_Popup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "screens/SubLevelScreen.h"

using namespace engine;

namespace {

// Gesture sizes, in frames and layer units; the work at a target lasts as its hint says.
constexpr int kDragFrames = 10, kLandFrames = 8, kRestFrames = 6;
constexpr float kFramesPerSecond = 60;
constexpr float kRubReach = 12;
// A menu button is pressed once the screen has settled.
constexpr double kMenuSettle = 1.5;
constexpr double kMenuRetry = 1.0;

int framesOf(float seconds) { return std::max(1, int(std::lround(seconds * kFramesPerSecond))); }

Vec2 middleInWorld(const Node* node) {
    const Size s = node->contentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

Autoplay::Autoplay(int character, double boundSeconds, Scope scope, int level)
    : character_(character), bound_(boundSeconds), scope_(scope), level_(level) {
    since_ = Director::instance().time();
}

bool Autoplay::wants(int n) const {
    if (scope_ == Scope::OneLevel) return level_ == 0 || n == level_;
    return levelsFinished_.count(n) == 0;
}

int Autoplay::nextLevel() const {
    if (scope_ == Scope::OneLevel) return level_ == 0 ? 1 : level_;
    for (const LevelEntry& level : gameLevels())
        if (!levelsFinished_.count(level.number)) return level.number;
    return 0;
}

void Autoplay::press(const Node* node) {
    const Vec2 at = middleInWorld(node);
    touch(kBegan, at);
    touch(kEnded, at);
}

void Autoplay::step() {
    if (state_ != State::Playing) return;
    auto& director = Director::instance();
    // In the background nothing runs, and no finger touches the screen.
    if (!director.isAnimating() || director.isInTransition()) return;

    Scene* scene = director.runningScene();
    if (scene != scene_) {
        lift();
        scene_ = scene;
        ops_.clear();
        menuReadyAt_ = director.time() + kMenuSettle;
        // The leave popup over a level, and that level again beneath it, are
        // still its stage's time: only a level's own progress counts there.
        if (!runningLevel() && !levelIn(sceneBeneath())) progressed();
    }
    TreatmentScene* level = runningLevel();
    if (level && level->isComplete()) {
        levelComplete(*level);
        return;
    }
    if (director.time() - since_ > bound_) {
        lift();
        state_ = State::Stuck;
        // Over the leave popup, it is the level beneath that did not advance.
        const TreatmentScene* stuck = level ? level : levelIn(sceneBeneath());
        const std::string where = stuck ? "level " + std::to_string(stuck->levelNumber()) + " stage " +
                                              std::to_string(stuck->currentStage())
                                        : "scene " + (scene ? scene->name() : std::string("(none)"));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.0f", bound_);
        message_ = "autoplay: " + where + " did not advance within " + seconds + " s";
        return;
    }
    if (level) playLevel(*level);
    else playMenu();
}

void Autoplay::progressed() {
    since_ = Director::instance().time();
    menuReadyAt_ = since_ + kMenuSettle;
    ops_.clear();
}

void Autoplay::printOutcome() const {
    for (const std::string& line : finished_) std::printf("%s\n", line.c_str());
    if (state_ == State::Stuck) std::fprintf(stderr, "morvane: %s\n", message_.c_str());
    else if (finished_.empty() || message_ != finished_.back()) std::printf("%s\n", message_.c_str());
}

// ---------------------------------------------------------------- levels

void Autoplay::levelComplete(TreatmentScene& level) {
    lift();
    if (level.levelNumber() != lastFinished_) {
        lastFinished_ = level.levelNumber();
        levelsFinished_.insert(lastFinished_);
        message_ = "autoplay: level " + std::to_string(lastFinished_) + " finished";
        finished_.push_back(message_);
        progressed();
    }
    if (scope_ == Scope::OneLevel && wants(level.levelNumber())) {
        state_ = State::Finished;
        return;
    }
    // On to the next level by the next button, once it is up and ready.
    const Node* next = level.readyNextButton();
    if (!next) return;
    const Vec2 at = middleInWorld(next);
    touch(kBegan, at);
    touch(kEnded, at);
}

void Autoplay::playLevel(TreatmentScene& level) {
    auto& director = Director::instance();
    // A level it does not want is left by the level button and the popup's Yes.
    if (!wants(level.levelNumber())) {
        if (down_) lift();
        const Node* leave = level.readyLevelButton();
        if (director.time() < menuReadyAt_ || !leave) return;
        press(leave);
        menuReadyAt_ = director.time() + kMenuRetry;
        return;
    }
    // The video offer over the design strip is declined.
    const DesignPanel& panel = level.designPanel();
    if (panel.popupShowing()) {
        if (down_) lift();
        if (panel.popupAnswering()) press(panel.videoNo);
        return;
    }
    if (&level != levelPlayed_ || level.stageReached() != stage_) {
        levelPlayed_ = &level;
        stage_ = level.stageReached();
        progressed();
    }
    // The stage advanced under the finger, or was done by it: this stroke is
    // over (the next stage's probe no longer follows the finger).
    if (down_ && (stage_ != strokeStage_ || level.currentStage() != strokeCurrent_)) {
        lift();
        ops_.push_back({Op::Wait, {}, kRestFrames});
    }
    if (ops_.empty()) plan(level);
    if (!ops_.empty()) run(level);
}

void Autoplay::plan(TreatmentScene& level) {
    const Hint hint = level.shownHint();
    strokeStage_ = stage_;
    strokeCurrent_ = level.currentStage();
    const std::vector<Vec2> points = hint.points();
    for (const Vec2 point : points)
        if (!onScreen(level, level.convertToWorldSpace(point))) return;
    if (points.empty()) return;
    // Down on the first point; a tap lifts at once, a move takes the tool to
    // each target in turn and works there as long as the hint says.
    ops_ = {{Op::Down, points[0]}};
    const Op::Kind work = hint.gesture.work == Gesture::Work::Hold ? Op::Hold : Op::Rub;
    for (size_t k = 1; k < points.size(); ++k) {
        const bool last = k + 1 == points.size();
        if (k == 1) ops_.push_back({Op::Slide, points[k], kDragFrames});
        ops_.push_back({Op::Land, points[k], k == 1 ? kLandFrames : kDragFrames});
        ops_.push_back({work, points[k], framesOf(last ? hint.gesture.seconds : hint.gesture.firstSeconds)});
    }
    ops_.push_back({Op::Up});
    ops_.push_back({Op::Wait, {}, kRestFrames});
}

void Autoplay::run(TreatmentScene& level) {
    Op& op = ops_.front();
    const int frame = opFrame_++;
    auto toWorld = [&level](Vec2 p) { return level.convertToWorldSpace(p); };
    bool done = true;
    switch (op.kind) {
        case Op::Down: touch(kBegan, toWorld(op.at)); break;
        case Op::Up: touch(kEnded, finger_); break;
        // A tool held still on its target: the finger stays where it landed.
        case Op::Hold:
        case Op::Wait: done = frame + 1 >= op.frames; break;
        case Op::Slide:
        case Op::Land: {
            // Only a held tool's probe follows the finger: a land whose stroke lost
            // its tool (the finger taken away, say) starts again.
            const int now = level.currentStage();
            const bool held = now != 0 && level.stage(now).toolHeld;
            if (frame == 0) {
                slideFrom_ = finger_;
                landAt_ = toWorld(op.at);
                if (op.kind == Op::Land && !held) {
                    lift();
                    ops_.push_back({Op::Wait, {}, kRestFrames});
                    return;
                }
                // The probe as this finger places it: another finger may have moved it last.
                if (held) touch(kMoved, finger_);
            }
            // The finger goes where the probe then lies on the point, as a child aims
            // a tool by its working end: all the way, and again each frame while the
            // tool turns in the hand (a finger put on the point itself would carry a
            // tool held far from its working end off the screen). Where that would take
            // the finger itself off the screen (a tool turned in the hand by other
            // fingers), the slide goes on towards the point. The land corrects what is left.
            if (held && (op.kind == Op::Slide || frame == 0)) {
                const Vec2 probe = toWorld(level.probePoint());
                const Vec2 aimed = landingOnScreen(level, toWorld(op.at) - (probe - finger_));
                if (op.kind == Op::Land || screenArea().containsPoint(aimed)) landAt_ = aimed;
            }
            if (frame == 0 && !onScreen(level, landAt_)) return;
            const float k = float(frame + 1) / float(op.frames);
            touch(kMoved, slideFrom_ + (landAt_ - slideFrom_) * k);
            done = frame + 1 >= op.frames;
            break;
        }
        case Op::Rub: {
            // Across the point where the finger landed, back and forth.
            const float side = (frame % 4 < 2 ? 1.0f : -1.0f) * kRubReach;
            const float lift = (frame % 2 == 0 ? 0.5f : -0.5f) * kRubReach;
            touch(kMoved, clampInto(screenArea(), landAt_ + Vec2{side, lift}));
            done = frame + 1 >= op.frames;
            break;
        }
    }
    if (done) {
        ops_.pop_front();
        opFrame_ = 0;
    }
}

void Autoplay::lift() {
    if (down_) touch(kEnded, finger_);
    ops_.clear();
    opFrame_ = 0;
}

Vec2 Autoplay::landingOnScreen(TreatmentScene& level, Vec2 world) const {
    if (screenArea().containsPoint(world)) return world;
    const Vec2 edge = clampInto(screenArea(kRubReach, kRubReach / 2), world);
    // The probe's box in world units: the finger may stop short of the landing
    // by as much, where the probe's box still meets a target as large around the
    // point (a hand's shake on the way, too, is taken up so).
    const Sprite* probe = level.probeSprite();
    const Rect box = probe->boundingBox();
    const Vec2 lo = probe->parent()->convertToWorldSpace(box.origin);
    const Vec2 hi = probe->parent()->convertToWorldSpace(box.origin + Vec2{box.size.width, box.size.height});
    const Vec2 shift = edge - world;
    if (std::abs(shift.x) > std::abs(hi.x - lo.x) || std::abs(shift.y) > std::abs(hi.y - lo.y)) return world;
    return edge;
}

bool Autoplay::onScreen(TreatmentScene& level, Vec2 world) {
    const Vec2 px = Director::instance().worldToScreen(world);
    const Size frame = Director::instance().frameSize();
    if (px.x >= 0 && px.y >= 0 && px.x <= frame.width && px.y <= frame.height) return true;
    // A gesture no finger could make: the level leads off the screen.
    const Vec2 at = level.convertToNodeSpace(world);
    char point[64];
    std::snprintf(point, sizeof point, "(%.0f, %.0f)", at.x, at.y);
    lift();
    state_ = State::Stuck;
    message_ = "autoplay: level " + std::to_string(level.levelNumber()) + " stage " +
               std::to_string(level.currentStage()) + " leads to " + point + ", off the screen";
    return false;
}

void Autoplay::touch(int phase, Vec2 world) {
    auto& director = Director::instance();
    finger_ = world;
    auto send = [&](Phase p) {
        if (input_) {
            input_(p, world);
            return;
        }
        const Vec2 px = director.worldToScreen(world);
        if (p == kBegan) director.touchBegan(0, px);
        else if (p == kMoved) director.touchMoved(0, px);
        else director.touchEnded(0, px);
    };
    switch (phase) {
        case kBegan:
            send(kBegan);
            down_ = true;
            break;
        case kMoved:
            if (down_) send(kMoved);
            break;
        case kEnded:
            if (down_) send(kEnded);
            down_ = false;
            break;
    }
}

// ---------------------------------------------------------------- menus

void Autoplay::playMenu() {
    // A popup over a level, or a menu: no finger stays down on it.
    if (down_) lift();
    auto& director = Director::instance();
    Scene* scene = director.runningScene();
    if (!scene || director.time() < menuReadyAt_) return;
    Node* target = nullptr;
    Vec2 at;
    Node* screen = scene->children().empty() ? nullptr : scene->children().front().get();
    if (auto* loading = dynamic_cast<LoadingScreen*>(screen)) {
        target = loading->readyPlayButton();
        if (!target) return;
        at = middleInWorld(target);
    } else if (auto* title = dynamic_cast<MainScreen*>(screen)) {
        target = title->readyPlayButton();
        if (!target) return;
        at = middleInWorld(target);
    } else if (dynamic_cast<SubLevelScreen*>(screen)) {
        // The patient's own rectangle: the boy's on the left, the girl's on the right.
        const Rect area = SubLevelScreen::patientArea(character_);
        at = screen->convertToWorldSpace({area.midX(), area.midY()});
        target = scene;
    } else if (auto* levelSelect = dynamic_cast<LevelScreen*>(screen)) {
        // Back here with every level finished, the whole game has been played.
        const int n = nextLevel();
        if (n == 0) {
            state_ = State::Finished;
            message_ = "autoplay: the whole game finished";
            return;
        }
        target = levelSelectTarget(*levelSelect, n);
        if (!target) return;
        at = middleInWorld(target);
    } else if (auto* popup = dynamic_cast<Ad_Popup*>(screen)) {
        // Back to a level it wants, away from one it does not.
        TreatmentScene* beneath = levelIn(sceneBeneath());
        const bool stay = beneath && wants(beneath->levelNumber()) && !beneath->isComplete();
        target = popup->readyAnswer(!stay);
        if (!target) return;
        at = middleInWorld(target);
    }
    if (!target) return;
    touch(kBegan, at);
    touch(kEnded, at);
    menuReadyAt_ = director.time() + kMenuRetry;
}

Node* Autoplay::levelSelectTarget(const LevelScreen& screen, int n) {
    Node* tile = screen.tile(n);
    if (!tile) return nullptr;
    // The other page's tiles lie a page width to one side: its arrow turns to them.
    const float x = Director::instance().worldToScreen(middleInWorld(tile)).x;
    if (x > Director::instance().frameSize().width) return screen.pageArrow(true);
    if (x < 0) return screen.pageArrow(false);
    return tile;
}

void startInLevel(int level, int character) {
    CharNo = character;
    LevelScreen::openLevel(level);
}
