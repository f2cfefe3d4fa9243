#include "levels/level3_finger/Finger.h"

#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V1PnlTool14%i.png";
constexpr Vec2 kGlassAt[4] = {{}, {180, 677}, {182, 629}, {200, 588}};
constexpr Vec2 kStitchAt[8] = {{}, {185, 673}, {187, 656}, {190, 638}, {191, 621}, {194, 603}, {197, 585}, {200, 566}};
constexpr Vec2 kTrayGlassAt[4] = {{}, {125, 75}, {250, 80}, {185, 110}};
constexpr Vec2 kTrayBoneAt[5] = {{}, {130, 95}, {178, 95}, {226, 95}, {274, 95}};
// In the close-up's own space.
constexpr Vec2 kGuideAt[5] = {{}, {338, 920}, {358, 767}, {388, 591}, {416, 390}};
constexpr Vec2 kOldBoneAt[5] = {{}, {331, 924}, {355, 768}, {375, 590}, {405, 388}};
constexpr Vec2 kNewBoneAt[5] = {{}, {338, 920}, {357, 768}, {389, 592}, {416, 390}};
// The first spot low enough that the dropper waiting above it (67 left, 14
// up, taken on the table, tilted) shows its bulb whole below the screen's top.
constexpr Vec2 kSpotAt[8] = {{}, {602, 885}, {543, 886}, {537, 712}, {684, 397}, {72, 524}, {227, 351}, {396, 245}};
constexpr Vec2 kSpeckAt[8] = {{}, {553, 308}, {577, 511}, {195, 396}, {566, 960}, {567, 1048}, {553, 760}, {704, 556}};

}  // namespace

Finger::Finger()
    : TreatmentLevel({.level = 3,
                       .boyAt = {590, 25},
                       .girlAt = {590, -50},
                       .hideSleeve = false,
                       .panel = {kDesignButtons, 320, -390, 100, 50},
                       .rubSound = RubSoundOnReturn::Stopped,
                       .panels = PanelAfterUse::Stays,
                       .opening = [this] {
                           Gen->ObjEntryEffect(tray, {105, 315},
                               {.side = ScreenSide::Left, .delay = 1.0f, .flag = true});
                           panels().enterLeft(tweezersPanel);
                           panels().enterRight(swabPanel);
                       },
                       .bandageToolBack = [this] { panels().enterRight(bandagePanel, {540, 175}, 0.5f); }}) {}

void Finger::createLevelNodes() {
    hand = Gen->GetSprite(this, 1, "MVR_010421_V3Hand.png", {236, 448});
    cutBlood = Gen->GetSprite(this, 1, "MVR_010421_V3CutRed.png", {175, 620});
    cut = Gen->GetSprite(this, 1, "MVR_010421_V3Cut1.png", {175, 620});
    for (int k = 1; k <= 3; ++k)
        glassPieces[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V3Glass%i.png", k), kGlassAt[k]);
    injectionDot = Gen->GetSprite(this, 1, "MVR_010421_V3UseTool3Dot.png", {200, 575}, 0, 0);
    for (int k = 1; k <= 7; ++k) {
        stitches[k] = Gen->GetSprite(this, 0, "MVR_010421_V3UseTool6Stich.png", kStitchAt[k]);
        stitches[k]->setAnchorPoint({1, 0.5f});
    }
    ointmentBlob = Gen->GetSprite(this, 0.1f, "MVR_010421_V3UseTool7Drop.png", {180, 620});
    ointmentBlob->setVisible(false);
    for (int k = 1; k <= 5; ++k)
        bandageLayers[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V3Bandage1%i.png", k), {180, 620}, 0, 0);
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    // Tray icons 1, 3, 5, 7 wait under the left slot, 2, 4, 6, 8 under the right.
    auto icon = [this](const char* image, bool left) {
        return Gen->GetSprite(this, 1, image, {left ? 190.0f : 540.0f, -350});
    };
    tweezersPanel = icon("MVR_010421_V3PnlTool1.png", true);
    swabPanel = icon("MVR_010421_V3PnlTool2.png", false);
    syringePanel = icon("CMN_PnlInj1.png", true);
    scannerPanel = icon("MVR_010421_V3PnlTool4.png", false);
    magnifierPanel = icon("MVR_010421_V3PnlTool5.png", true);
    needlePanel = icon("MVR_010421_V3PnlTool6.png", false);
    ointmentPanel = icon("MVR_010421_V3PnlTool7.png", true);
    bandagePanel = icon("MVR_010421_V1PnlTool141.png", false);

    tray = Gen->GetSprite(this, 1, "CMN_Tray.png", kParked, 2);
    for (int k = 1; k <= 3; ++k) {
        trayGlass[k] = Gen->GetSprite(tray, 1, numberedImage("MVR_010421_V3GlassInTray%i.png", k), kTrayGlassAt[k]);
        trayGlass[k]->setVisible(false);
    }
    for (int k = 1; k <= 4; ++k) {
        trayBones[k] = Gen->GetSprite(tray, 1, numberedImage("MVR_010421_V3BoneInTray1%i.png", k), kTrayBoneAt[k]);
        trayBones[k]->setVisible(false);
    }

    tweezers = heldTool("MVR_010421_V3UseTool1.png", 0);
    swab = heldTool("MVR_010421_V3UseTool2.png", 0);
    syringe = heldTool("MVR_010421_V3UseTool3An1.png", -30);
    magnifier = heldTool("MVR_010421_V3UseTool5.png", 0, {0.5f, 0.25f});
    needle = heldTool("MVR_010421_V2NeedleU.png", 50, {0.2f, 0});
    ointmentTube = heldTool("MVR_010421_V2OintmentU1.png", 15);
    bandageRoll = heldTool("MVR_010421_V1UseTool141.png", 0);
    bandageRoll->setScale(0.5f);
    swabStain = Gen->GetSprite(swab, 1, "MVR_010421_V3UseTool2F.png", Gen->GetCenter(swab), 0, 0);

    xray = createXray(this, "MVR_010421_V3Skeleton.png", {-150, -70}, {180, 610});
    xray.square = 50;
    xray.burstAt = ointmentBlob->position();

    // The close-up's pictures and its own probe stand in its own space.
    zoomView = Gen->GetSprite(this, 0, "MVR_010421_V3ZBG.png", background->position(), 1);
    drawEdgesOut(zoomView);
    zoomProbe = Gen->GetSprite(zoomView, 1, "CloseNormal.png", kParked, -100);
    for (int k = 1; k <= 4; ++k) {
        boneGuides[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V3BoneLine%i.png", k), kGuideAt[k]);
        boneGuides[k]->setVisible(false);
    }
    for (int k = 1; k <= 4; ++k)
        oldBones[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V3Bone1%i.png", k), kOldBoneAt[k]);
    for (int k = 1; k <= 4; ++k) {
        newBones[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V3Bone2%i.png", k), kNewBoneAt[k]);
        newBones[k]->setVisible(false);
    }
    for (int k = 1; k <= 7; ++k) dropSpots[k] = Gen->GetSprite(zoomView, 1, "MVR_010421_V3Dust0.png", kSpotAt[k]);
    for (int k = 1; k <= 7; ++k)
        dustSpecks[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V3Dust%i.png", k), kSpeckAt[k]);
    // Its drops leave 55 right of and 100 below the glass and fall onto their spot.
    dropper = createDropper(this, {55, -100}, {10, -55});
    dustRemover = heldTool("MVR_010421_V3DustRemover.png", 0, {0.45f, 0.9f});
    plucker = heldTool("MVR_010421_V3Plucker.png", 70, {0.8f, 0.2f});

    bandageSkins = {{bandagePanel, kDesignButtons}, {bandageRoll, "MVR_010421_V1UseTool14%i.png"}};
    for (int k = 1; k <= 5; ++k)
        bandageSkins.push_back({bandageLayers[k], numberedImage("MVR_010421_V3Bandage%%i%i.png", k)});
    createStages();
}

void Finger::createStages() {
    using K = StageKind;
    using H = HintKind;
    using T = ToolAfter;
    glassCarry = {.tweezers = tweezers,
                  .icon = tweezersPanel,
                  .items = {glassPieces[1], glassPieces[2], glassPieces[3]},
                  .drop = {55, 265, 100, 100},
                  .dropHint = tray,
                  .emptyImage = "MVR_010421_V3UseTool1.png",
                  .heldImage = [](int c) { return numberedImage("MVR_010421_V3UseTool1In%i.png", c); },
                  .inTray = {trayGlass[1], trayGlass[2], trayGlass[3]},
                  // The meter comes in for the swab.
                  .done =
                      [this] {
                          meter().down();
                          Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true});
                      }};
    // The plucker lies on the table and is taken where it lies; the tray's
    // place in the close-up is where the tray stands on the table.
    boneCarry = {.tweezers = plucker,
                 .icon = nullptr,
                 .items = {oldBones[1], oldBones[2], oldBones[3], oldBones[4]},
                 .drop = {55, 365, 150, 50},
                 .dropHint = tray,
                 .emptyImage = "MVR_010421_V3Plucker.png",
                 .heldImage = [](int b) { return numberedImage("MVR_010421_V3Plucker2%i.png", b); },
                 .dropped = [this](Stage& st, int b) { boneInTray(st, b); }};

    // From the injection on, the tray icons stand a little higher.
    const Vec2 leftHigh{190, 165}, rightHigh{540, 175};
    Stage glass = carryStage(*this, glassCarry);
    glass.probeOffset = {-142, -45};
    glass.finish.openAfter = 0.5f;
    Stage injection = injectionStage(*this, {syringePanel, syringe, injectionDot, {276, 449}, "MVR_010421_V3UseTool3An%i.png"});
    injection.entry.at = leftHigh;
    Stage scan = xrayStage(*this, xray, scannerPanel);
    scan.hintTarget = ointmentBlob;
    scan.entry.at = rightHigh;
    Stage needleOn = needleStage(*this, needlePanel, needle, stitches[1]);
    needleOn.entry.at = rightHigh;
    Stage bonesOut = carryStage(*this, boneCarry);
    bonesOut.probe = zoomProbe;
    bonesOut.probeOffset = {-220, 225};
    bonesOut.home = Home::PickUpPoint;
    bonesOut.pickUpTurn = 0;
    bonesOut.returnTurn = 70;
    bonesOut.finish = {.tool = T::Stays, .openAfter = 1.0f};
    // The new bones are taken up and let go as the old ones were.
    Stage bonesIn = bonesOut;
    bonesIn.work = on(&Finger::newBoneMove);
    bonesIn.customHint = [this](const Stage& st) { return newBoneHint(st); };
    bonesIn.finish.openAfter = 2.0f;

    stages = {
        // 1 the glass into the tray
        glass,
        // 2 the swab on the blood
        {.kind = K::Rub, .icon = swabPanel, .tool = swab, .targets = {cutBlood},
         .finish = {.meterLeaves = true, .meterFull = true}, .work = on(&Finger::swabRub)},
        // 3 the injection
        injection,
        // 4 the X-ray scan
        scan,
        // 5 the magnifier: the close-up opens
        // (it stays on the finger, under the close-up)
        ontoRow(*this,
                {.kind = K::Drag, .icon = magnifierPanel, .tool = magnifier, .probeOffset = {0, 150},
                 .hintTarget = ointmentBlob, .finish = {.tool = T::Stays, .openAfter = 1.0f},
                 .entry = {.at = leftHigh}},
                {.target = ointmentBlob, .at = {188, 475}, .burst = false, .then = [this] {
                     magnifier->setLocalZOrder(0);
                     zoom().into(zoomView);
                 }}),
        // 6 the dropper onto the first spot (its own box meets the spot's); it comes onto the table
        ontoRow(*this,
                {.kind = K::Drag, .icon = dropper.glass, .tool = dropper.glass, .hintTarget = dropSpots[1],
                 .home = Home::PickUpPoint, .pickUpTurn = -30, .returnTurn = 0,
                 .finish = {.tool = T::Stays, .openAfter = Finish::kAtOnce},
                 .entry = {.motion = [](Node* glass) {
                     Gen->ObjEntryEffect(glass, {100, 690}, {.side = ScreenSide::Left, .delay = 0.5f, .flag = true});
                 }},
                 .byOwnBox = true},
                {.target = dropSpots[1], .at = {535, 899}, .burst = false}),
        // 7 seven drops, and the dropper goes back where it was taken
        {.kind = K::Tap, .tool = dropper.glass, .hint = H::Tap, .hintTarget = dropper.glass,
         .finish = {.tool = T::Stays}, .began = tap(&Finger::dripTap)},
        // 8 the dust remover onto the first speck; it comes onto the table
        {.kind = K::Drag, .icon = dustRemover, .tool = dustRemover, .probeOffset = {-60, 320},
         .hintTarget = dustSpecks[1], .probe = zoomProbe, .home = Home::PickUpPoint,
         .finish = {.tool = T::Stays, .openAfter = 0.5f},
         .entry = {.motion = [](Node* remover) {
             Gen->ObjEntryEffect(remover, {100, 690}, {.side = ScreenSide::Left, .delay = 1.0f, .flag = true});
         }},
         .work = on(&Finger::removerOn)},
        // 9 the other six specks, and the dust remover goes back where it was taken
        {.kind = K::Tap, .tool = dustRemover, .hint = H::Tap, .hintTarget = dustRemover,
         .finish = {.tool = T::Stays}, .began = tap(&Finger::vacuumTap)},
        // 10 the broken pieces into the tray
        bonesOut,
        // 11 the new bones into their places
        bonesIn,
        // 12 the needle on the first stitch
        needleOn,
        // 13 seven stitches
        // (each stitch draws the cut a little narrower)
        stitchRow(*this,
                  {.kind = K::Tap, .icon = needlePanel, .tool = needle, .hint = H::Tap, .hintTarget = needle},
                  {.seam = cut,
                   .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                   .pull = [](int) { return Vec2{-40, -9}; },
                   .drawn = [this](int) { cut->runAction(scaleTo(0.25, cut->scaleX() - 0.1f, 1.0f)); },
                   .tapSound = true}),
        // 14 a drop of ointment on the cut; the meter comes in for the finger
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = ointmentPanel, .tool = ointmentTube, .probeOffset = {-140, 40},
                    .hintTarget = ointmentBlob, .returnTurn = 0, .finish = {.openAfter = 1.0f, .meterBack = 0.5f},
                    .entry = {.at = leftHigh}},
                   {ointmentBlob, {325, 580}, 0.25f, 1.0, true}),
        // 15 spreading it with the finger: the end is the blob's size, not the
        // meter, which is full a move earlier
        creamInRow(*this, {.kind = K::Rub, .finish = {.openAfter = 1.0f}},
                   {hand, nullptr, ointmentBlob, ointmentBlob, "Common_Ointment2Snd.mp3", 0.0075f, 1, {184, 591},
                    {173, 654}}),
        // 16 choosing and laying on the bandage
        layRow(*this,
               {.kind = K::Drag, .icon = bandagePanel, .tool = bandageRoll, .probeOffset = {-100, 0},
                .finish = {.tool = T::Stays, .openAfter = 0.5f}, .entry = {.at = rightHigh}},
               {.onto = bandageLayers[1]->boundingBox(),
                .move = [] { return moveTo(0.5, {215, 685}); },
                .burstAt = cut,
                .hintAt = [this] { return inLayer(bandageLayers[1]); }}),
        // 17 five turns of the bandage: each sweeps 70 to the right, the next starts 30 lower
        wrapRow(*this,
                {.kind = K::Tap, .icon = bandagePanel, .tool = bandageRoll, .hint = H::Tap, .hintTarget = bandageRoll},
                {.roll = bandageRoll,
                 .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                 .lay = [](int) { return moveBy(1.0, {70, 0}); },
                 .toStart = [this](int) { return moveTo(0.5, {215, bandageRoll->position().y - 30}); },
                 .reopens = true},
                {}),
    };
}

