/*
 * Sets up a three-stage treatment level and, apart from it, a looping preview for a level tile.
 * The constructor hands the frame its layout and an opening that brings in the first two tool
 * panels. createLevelNodes then makes the pictures, panels and tools before the stage table that
 * points to them. The last stage's hold completes the level itself through its callback.
 */
#include "tests/seventh_level/SprainedHand.h"

#include <limits>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/particle_system.h"
#include "levels/frame/Rows.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// Paired by index with the numbered images: entry 0 places red mark 1.
constexpr Vec2 kRedMarkAt[3] = {{478, 443}, {199, 670}, {383, 700}};
constexpr Vec2 kDustAt{116, 577};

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
                           meter().down(1.0f);
                           panels().enterLeft(icePackPanel);
                           panels().enterRight(vacuumPanel);
                       }}) {}

void SprainedHand::createLevelNodes() {
    hand = Gen->GetSprite(this, 1, "MVR_010421_V6Hand.png", {314, 456});
    for (int k = 0; k < 3; ++k)
        redMarks[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V6RedInj%i.png", k + 1), kRedMarkAt[k]);
    dust = Gen->GetSprite(this, 1, "MVR_010421_V6Dust2.png", kDustAt);
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    icePackPanel = trayIcon("MVR_010421_V1PnlTool1.png", 190);
    vacuumPanel = trayIcon("MVR_010421_V1PnlTool5.png", 540);
    // Given the same 190 as the ice pack's panel, so the opening leaves this one out.
    sprayPanel = trayIcon("MVR_010421_V1PnlTool10.png", 190);

    icePack = heldTool("MVR_010421_V1UseTool1.png", 0);
    vacuum = heldTool("MVR_010421_V1UseTool5.png", 0, {0.5f, 0.5f}, 10);
    vacuum->setAnchorPoint({0.55f, 0.85f});
    // The spray as level 1 holds it, its mist at the nozzle.
    spray = heldTool("MVR_010421_V1UseTool101.png", 0);
    // The stage table gets only the plain pointer from this local Ptr, so the mist has to live on
    // as the spray's child.
    Ptr<ParticleSystem> mist = ParticleSystem::create("Common_SprayPar.plist");
    mist->setPosition({30, 245});
    spray->addChild(mist.get());
    // Kept off until the hold's work callback resets it over the sprain.
    mist->stopSystem();

    using K = StageKind;
    using R = ReturnForm;
    // Filled last, since the rows copy node pointers that are null until set above. In stage 3 the
    // probe offset {-75, 115} means the tool must be at {390, 340} to put the probe on the
    // sprain's centre, {315, 455}.
    stages = {
        // 1 the ice pack on the red marks
        marksRow(*this,
                 {.kind = K::Rub, .icon = icePackPanel, .tool = icePack,
                  .targets = {redMarks[0], redMarks[1], redMarks[2]}, .back = R::Rubbing,
                  .finish = {.openAfter = 0.5f}},
                 {"Common_IcePackSnd.mp3", 0.66f, 5}),
        // 2 the vacuum over the speck of dust, which goes
        ontoRow(*this,
                {.kind = K::Drag, .icon = vacuumPanel, .tool = vacuum, .targets = {dust}, .probeOffset = {-35, 238}},
                {.target = dust, .at = kDustAt + Vec2{36, -255}, .then = [this] { dust->setVisible(false); },
                 .sound = "Common_DirtVaccumSnd.mp3"}),
        // 3 the cold spray held over the sprain; the level is complete after it
        holdRow(*this,
                {.kind = K::Rub, .icon = sprayPanel, .tool = spray, .probeOffset = {-75, 115}, .emitter = mist.get(),
                 .hintAt = Vec2{kSprain.midX(), kSprain.midY()}, .finish = {.openAfter = Finish::kByLevel}},
                {.area = kSprain, .seconds = kHoldSeconds, .loop = "Common_SpraySnd.mp3", .time = sprayTime,
                 .then = [this] { completeLevel(); }}),
    };
}

void icePackPreview(Sprite* tile) {
    Sprite* icePack = Gen->GetSprite(tile, 1, "MVR_010421LSL5IcePack.png", {84, 85});
    // One round takes 4 s: 0.5 s out, four dips of 0.5 s, 0.5 s back and a 1 s rest. Each dip
    // undoes its own move and the round ends where it began, so repeats neither drift nor jump.
    icePack->runAction(repeat(sequence(moveTo(0.5, {150, 200}),
                                       repeat(sequence(moveBy(0.25, {0, -30}), moveBy(0.25, {0, 30})), 4),
                                       moveTo(0.5, {84, 85}), delayTime(1.0)),
                              std::numeric_limits<uint32_t>::max()));
}
