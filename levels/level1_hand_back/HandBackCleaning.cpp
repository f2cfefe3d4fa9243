// Level 1, stages 1 to 10: ice pack, laser, pimples, the germ game, vacuum,
// loose skin and glass splinters.
#include <algorithm>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "levels/level1_hand_back/HandBack.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {


// How far a germ falls, and in what time.
float germFall() { return 1500.0f + float(ToolPosI5); }
constexpr float kGermFallSeconds = 12;

}  // namespace

// ---------------------------------------------------------------- 1 ice pack

void HandBack::iceRub() {
    if (!rubMarks(stageNo(1).targets, "Common_IcePackSnd.mp3", 1, 5)) return;
    stageNo(1).stepDone = true;
    stepIndex = 1;
    stopLoop();
    meterLeave();
    flyHome(toolSprites[1], toolIcons[1], [this] {
        toolSprites[1]->setPosition(kParked);
        toolIcons[1]->setVisible(true);
        // The meter comes straight back for the laser.
        progressBar->runAction(easeBackOut(moveBy(0.5, {0, -500})));
        scheduleTouch(0.5f);
    });
}

// ---------------------------------------------------------------- 2 laser

void HandBack::laserRub() {
    for (int k = 1; k <= 4; ++k) {
        Sprite* spot = dirtSpots[k];
        if (!spot->isVisible() || !probeMeets(spot)) continue;
        if (loopSoundOn == 0) {
            startLoop("Common_LesserSnd.mp3");
            laserParticles->resetSystem();
        }
        addProgress(1);
        fade(spot, 10);
        spot->setScale(spot->scale() - 0.005f);
        if (spot->opacity() < 6) {
            burst(spot);
            ++stepIndex;
            spot->setVisible(false);
        }
    }
    if (stepIndex < 5) return;
    stageNo(2).stepDone = true;
    stepIndex = 1;
    stopLoop();
    laserParticles->stopSystem();
    meterLeave();
    flyHome(toolSprites[2], toolIcons[2], [this] { nextToolPair(2); });
}

// ---------------------------------------------------------------- 3, 4 pimples

void HandBack::pimpleToolOn() {
    if (!probeMeets(pimples[1])) return;
    stageNo(3).stepDone = true;
    toolSprites[3]->runAction(sequence(moveTo(0.5, {120, 295}), callback([this] {
                                           burst(pimples[1]);
                                           scheduleTouch(1.0f);
                                       })));
}

void HandBack::squeezePimple(Vec2 p) {
    Sprite* squeezer = toolSprites[3];
    if (!squeezer->boundingBox().containsPoint(p)) return;
    Stage& st = stageNo(4);
    st.stepDone = true;
    touchLocked = true;
    Gen->ClearInstruction(this);
    playSound("Tap Button.mp3");
    pimples[stepIndex]->runAction(scaleTo(1.4, 0.0f));
    squeezer->runAction(sequence(animate(frameList("MVR_010421_V1UseTool3An%i.png", {1, 2, 3, 4, 5, 6, 0}), 0.2), delayTime(0.5), callback([this, squeezer] {
                                     burst(pimples[stepIndex]);
                                     if (stepIndex == 4) {
                                         flyHome(squeezer, toolIcons[3], [this, squeezer] {
                                             squeezer->setPosition(kParked);
                                             toolIcons[3]->setVisible(true);
                                             stepIndex = 1;
                                             setAllTouch(0);
                                         });
                                         return;
                                     }
                                     stageNo(4).stepDone = false;
                                     scheduleTouch(0.5f);
                                     ++stepIndex;
                                     const Vec2 next = pimples[stepIndex]->position();
                                     squeezer->runAction(moveTo(0.5, {next.x - 3, next.y - 84}));
                                 })));
}

// ---------------------------------------------------------------- 5, 6 germs

void HandBack::viewerOn() {
    if (!probeMeets(germSpots[1])) return;
    stageNo(5).stepDone = true;
    stepIndex = 1;
    toolSprites[4]->runAction(sequence(moveTo(0.5, {433, 448}), callback([this] { openGermGame(); })));
}

void HandBack::openGermGame() {
    progressBar->setLocalZOrder(10);
    meterEnter(0.5f, true);
    miniView->runAction(spawn(callback([this] { playSound("ZoomIn2.mp3"); }), easeBackOut(scaleTo(0.5, 1.0f))));
    const Vec2 bottom{384, float(82 - ToolPosI5)};
    Gen->ObjEntryEffect(tray, bottom, 4, 0.5f, 0.5f, false);
    Gen->ObjEntryEffect(miniToolIcon, bottom, 4, 0.5f, 0.5f, true);
    scheduleTouch(1.0f);
    schedule([this](float dt) { GermSpawn(dt); }, 2.0f, Scheduler::kRepeatForever, 1.0f, "GermSpawn");
}

void HandBack::GermSpawn(float) {
    auto& random = Random::shared();
    const int g = random.intIn(1, 5);
    const int x = random.intIn(100, 668);
    Sprite* germ = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V1MiniGerm%i.png", g),
                                  {float(x), float(ToolPosI5 + 1300)}, 10);
    Sprite* eyes = Gen->GetSprite(germ, 1, numberedImage("MVR_010421_V1MiniGerm%iEb.png", g), Gen->GetCenter(germ), 2);
    eyes->runAction(repeatForever(sequence(hide(), delayTime(1.0), show(), delayTime(0.2))));
    if (g == 3) {
        Gen->GetSprite(germ, 1, "MVR_010421_V1MiniGerm3Up.png", Gen->GetCenter(germ));
        Gen->GetSprite(germ, 1, "MVR_010421_V1MiniGerm3Toung.png", Gen->GetCenter(germ));
    }
    // A germ that falls through is gone: the game may be left running for as long as a child likes.
    germ->runAction(sequence(moveBy(kGermFallSeconds, {0, -germFall()}),
                             callback([this, germ] { std::erase(fallingGerms, germ); }), removeSelf()));
    fallingGerms.push_back(germ);
}

void HandBack::swatGerms() {
    const Rect swatter = probe->boundingBox();
    // Swatted germs leave the list as we walk it, so the walk keeps its own index.
    for (size_t i = 0; i < fallingGerms.size();) {
        Sprite* germ = fallingGerms[i];
        if (!swatter.containsPoint(germ->position())) {
            ++i;
            continue;
        }
        Sprite* blast = Gen->GetSprite(this, 1, "MVR_010421_V1MiniBlastAn1.png", germ->position(), 10);
        playSound("Common_GermKillSnd.mp3");
        blast->runAction(
            sequence(spawn(animate(frameList("MVR_010421_V1MiniBlastAn%i.png", 1, 4), 0.15), rotateBy(0.6, 180)), fadeOut(0.25), removeSelf()));
        fallingGerms.erase(fallingGerms.begin() + long(i));
        germ->removeFromParent();
        addProgress(5);
        if (progressBar->percentage() == 100) {
            // The game is won: no later germ of this move counts.
            endGermGame();
            return;
        }
    }
}

void HandBack::endGermGame() {
    stageNo(6).stepDone = true;
    meterLeave();
    flyHome(miniTool, miniToolIcon, [this] {
        unschedule("GermSpawn");
        for (Sprite* germ : fallingGerms) germ->removeFromParent();
        fallingGerms.clear();
        miniTool->setPosition(kParked);
        miniToolIcon->setVisible(true);
        leave(miniToolIcon, false);
        leave(tray, true);
        miniView->runAction(sequence(
            delayTime(1.0), spawn(callback([this] { playSound("ZoomOut1.mp3"); }), easeBackIn(scaleTo(0.5, 0.0f))),
            callback([this] {
                burst(germSpots[1]);
                for (int k = 1; k <= 5; ++k) germSpots[k]->setVisible(false);
                flyHome(toolSprites[4], toolIcons[4], [this] { nextToolPair(4); });
            })));
    });
}

// The germs do not wait, so the hint shows where the lowest germ still well
// above the tray will be a moment from now; with none in reach, the swatter.
Hint HandBack::germHint() const {
    constexpr float kLead = 0.6f, kLowest = 350, kHighest = 850;
    const float speed = germFall() / kGermFallSeconds;
    const Sprite* chosen = nullptr;
    float chosenY = 0;
    for (const Sprite* germ : fallingGerms) {
        const float y = germ->position().y - speed * kLead;
        if (y < kLowest || y > kHighest) continue;
        if (!chosen || y < chosenY) {
            chosen = germ;
            chosenY = y;
        }
    }
    if (!chosen) return {HintKind::Tap, miniToolIcon->position()};
    return {HintKind::Move, miniToolIcon->position(), {chosen->position().x, chosenY}};
}

// ---------------------------------------------------------------- 7, 8 dust

void HandBack::vacuumOn() {
    if (!probeMeets(dustSpecks[1])) return;
    stageNo(7).stepDone = true;
    toolSprites[5]->runAction(sequence(moveTo(0.5, {297, 443}), callback([this] {
                                           burst(dustSpecks[1]);
                                           scheduleTouch(1.0f);
                                       })));
}

void HandBack::vacuumSpeck(Vec2 p) {
    Sprite* vacuum = toolSprites[5];
    const TapSteps specks{vacuum, {std::begin(dustSpecks) + 1, std::end(dustSpecks)}, {34, -245}};
    tapStep(
        p, stageNo(8), specks,
        [this](Node* speck) {
            speck->runAction(scaleTo(2.0, 0.0f));
            playSound("Common_DirtVaccumSnd.mp3");
            return delayTime(2.0);
        },
        [this, vacuum] {
            flyHome(vacuum, toolIcons[5], [this, vacuum] {
                vacuum->setPosition(kParked);
                toolIcons[5]->setVisible(true);
                setAllTouch(0);
            });
        });
}

// ---------------------------------------------------------------- 9 loose skin

void HandBack::skinToolOn() {
    Sprite* flap = skinFlaps[stepIndex];
    if (!probeMeets(flap)) return;
    stageNo(9).stepDone = true;
    const bool first = stepIndex == 1;
    const Vec2 wiggle = first ? Vec2{-25, 25} : Vec2{-25, -25};
    Sprite* skinTool = toolSprites[6];
    skinTool->runAction(sequence(
        spawn(moveTo(0.5, first ? Vec2{283, 329} : Vec2{320, 367}), rotateBy(0.5, first ? -35.0f : -125.0f)),
        callback([this, flap] {
            playSound("Common_SkinRubSnd.mp3");
            flap->setLocalZOrder(10);
            flap->runAction(sequence(delayTime(2.0), hide(), callback([this, flap] { burst(flap); })));
        }),
        repeat(sequence(moveBy(0.5, wiggle), moveBy(0.5, Vec2{0, 0} - wiggle)), 2),
        spawn(moveTo(0.5, toolIcons[6]->position()), rotateTo(0.5, 0.0f)), callback([this, skinTool] {
            skinTool->setPosition(kParked);
            toolIcons[6]->setVisible(true);
            if (stepIndex == 2) {
                leave(toolIcons[5], false);
                enterLeft(toolIcons[7]);
                leave(toolIcons[6], true);
                Gen->ObjEntryEffect(toolIcons[8], {540, 150}, 4, 0.5f, 1.0f, false);
                Gen->ObjEntryEffect(tray, {105, 315}, 1, 0.5f, 1.0f, true);
                stepIndex = 1;
                scheduleTouch(1.5f);
                return;
            }
            // The same stage again, for the second flap.
            stageNo(9).stepDone = false;
            stageNo(9).toolHeld = false;
            stepIndex = 2;
            setAllTouch(0);
        })));
}

// ---------------------------------------------------------------- 10 glass

void HandBack::glassInTray() {
    trayGlass[stepIndex]->setVisible(true);
    ++stepIndex;
    if (stepIndex < 4) return;
    stageNo(10).stepDone = true;
    stepIndex = 1;
    burst(tray);
    Sprite* tweezers = toolSprites[7];
    flyHome(tweezers, toolIcons[7], [this, tweezers] {
        progressBar->runAction(easeBackOut(moveBy(0.5, {0, -500})));
        tweezers->setPosition(kParked);
        Gen->ObjExitEffect(tray, 1, 0.5f, 0, true);
        toolIcons[7]->setVisible(true);
        scheduleTouch(0.5f);
    });
}
