#include "tests/seventh_level/SprainedHand.h"

#include <limits>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/particle_system.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

constexpr Vec2 kRedMarkAt[3] = {{478, 443}, {199, 670}, {383, 700}};
constexpr const char* kSpraySound = "Common_SpraySnd.mp3";

}  // namespace

// The frame's values are level 6's: the same picture, patient and panels.
SprainedHand::SprainedHand()
    : TreatmentLevel({.level = 7,
                       .boyAt = {590, 25},
                       .girlAt = {590, -50},
                       .hideSleeve = false,
                       .panel = {"MVR_010421_V6BandageP%i.png", 320, -440, 175, 87.5f},
                       .panels = PanelAfterUse::Stays,
                       .opening = [this] {
                           meterDown(1.0f);
                           enterLeft(icePackPanel);
                           enterRight(vacuumPanel);
                       }}) {}

void SprainedHand::createLevelNodes() {
    hand = Gen->GetSprite(this, 1, "MVR_010421_V6Hand.png", {314, 456});
    for (int k = 0; k < 3; ++k)
        redMarks[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V6RedInj%i.png", k + 1), kRedMarkAt[k]);
    dust = Gen->GetSprite(this, 1, "MVR_010421_V6Dust2.png", {116, 577});
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    icePackPanel = trayIcon("MVR_010421_V1PnlTool1.png", 190);
    vacuumPanel = trayIcon("MVR_010421_V1PnlTool5.png", 540);
    sprayPanel = trayIcon("MVR_010421_V1PnlTool10.png", 190);

    icePack = heldTool("MVR_010421_V1UseTool1.png", 0);
    vacuum = heldTool("MVR_010421_V1UseTool5.png", 0, {0.5f, 0.5f}, 10);
    vacuum->setAnchorPoint({0.55f, 0.85f});
    // The spray as level 1 holds it, its mist at the nozzle.
    spray = heldTool("MVR_010421_V1UseTool101.png", 0);
    Ptr<ParticleSystem> mist = ParticleSystem::create("Common_SprayPar.plist");
    mist->setPosition({30, 245});
    spray->addChild(mist.get());
    mist->stopSystem();
    sprayMist = mist.get();
    hold.emplace(this, kHoldSeconds, [this] { sprayHeldLongEnough(); });

    using K = StageKind;
    using R = ReturnForm;
    stages = {
        // 1 the ice pack on the red marks
        {.kind = K::Rub, .icon = icePackPanel, .tool = icePack, .targets = {redMarks[0], redMarks[1], redMarks[2]},
         .back = R::Rubbing, .finish = {.openAfter = 0.5f}, .work = on(&SprainedHand::iceRub)},
        // 2 the vacuum over the speck of dust
        {.kind = K::Drag, .icon = vacuumPanel, .tool = vacuum, .targets = {dust}, .probeOffset = {-35, 238},
         .work = on(&SprainedHand::vacuumOn)},
        // 3 the cold spray held over the sprain; the level is complete after it
        {.kind = K::Rub, .icon = sprayPanel, .tool = spray, .back = R::Custom, .probeOffset = {-75, 115},
         .emitter = sprayMist, .hintAt = Vec2{kSprain.midX(), kSprain.midY()},
         .finish = {.openAfter = Finish::kByLevel}, .work = on(&SprainedHand::sprayOver),
         .returned = [this](Stage& st) { sprayLifted(st); }},
    };
}

void SprainedHand::iceRub(Stage& st) {
    if (!rubMarks(st, st.targets, "Common_IcePackSnd.mp3", 0.66f, 5)) return;
    stopLoop();
    meterLeave();
    finish(st);
}

void SprainedHand::vacuumOn(Stage& st) {
    if (!probeMeets(dust)) return;
    playSound("Common_DirtVaccumSnd.mp3");
    finish(st, nullptr, [this] {
        dust->setVisible(false);
        burst(dust);
    });
}

void SprainedHand::sprayOver(Stage& st) {
    const bool inside = probeMeets(kSprain);
    if (inside && loopSoundOn == 0) {
        startLoop(kSpraySound);
        st.emitter->resetSystem();
    } else if (!inside && loopSoundOn != 0) {
        stopLoop();
        st.emitter->stopSystem();
    }
    hold->over(inside);
}

void SprainedHand::sprayLifted(Stage& st) {
    hold->lifted();
    stopLoop();
    st.emitter->stopSystem();
    plainReturn(st);
}

void SprainedHand::sprayHeldLongEnough() {
    Stage& st = stages.back();
    stopLoop();
    st.emitter->stopSystem();
    finish(st, nullptr, [this] {
        burst(Vec2{kSprain.midX(), kSprain.midY()});
        completeLevel();
    });
}

void icePackPreview(Sprite* tile) {
    Sprite* icePack = Gen->GetSprite(tile, 1, "MVR_010421LSL5IcePack.png", {84, 85});
    icePack->runAction(repeat(sequence(moveTo(0.5, {150, 200}),
                                       repeat(sequence(moveBy(0.25, {0, -30}), moveBy(0.25, {0, 30})), 4),
                                       moveTo(0.5, {84, 85}), delayTime(1.0)),
                              std::numeric_limits<uint32_t>::max()));
}
