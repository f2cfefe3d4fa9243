#include "levels/level4_screws/Morvane.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// From the right end of the cut to its left end.
constexpr Vec2 kStitchAt[Morvane::kStitches + 1] = {
    {},         {634, 469}, {605, 461}, {576, 451}, {548, 441}, {517, 432}, {490, 422}, {460, 411},
    {427, 403}, {393, 392}, {360, 382}, {324, 372}, {286, 363}, {249, 354}, {213, 345}, {181, 338}};
constexpr Vec2 kHoleAt[Morvane::kScrews + 1] = {{}, {317, 414}, {332, 369}, {478, 457}, {497, 406}};
// Each screw stands a little above its hole.
constexpr Vec2 kScrewAt[Morvane::kScrews + 1] = {{}, {316, 426}, {331, 380}, {476, 467}, {497, 417}};
constexpr Vec2 kTrayScrewAt[Morvane::kScrews + 1] = {{}, {125, 60}, {250, 60}, {125, 110}, {250, 110}};

}  // namespace

// Lifting the finger never stops the rub sound here: only the end of the rub does.
Morvane::Morvane()
    : TreatmentLevel({.level = 4,
                       .boyAt = {505, 135},
                       .girlAt = {543, 8},
                       .hideSleeve = true,
                       .panel = {"MVR_010421_V2BandagePanel%i.png", 360, -350, 100, 50},
                       .rubSound = RubSoundOnReturn::KeptOn,
                       .opening = [this] { rise(ointmentPanel, 1.0f); },
                       .reskinBandage = [this](int design) {
                           bandagePanel->setTexture(numberedImage("MVR_010421_V2BandagePanel%i.png", design));
                           bandageRoll->setTexture(numberedImage("MVR_010421_V2BandageU%i.png", design));
                           handBandage->setTexture(numberedImage("MVR_010421_V4Bandage%i.png", design));
                           for (int k = 1; k <= kTurns; ++k) {
                               bandageLayers[k]->setTexture(numberedImage("MVR_010421_V4Bandage%i%i.png", design, k));
                               zoomBandage[k]->setTexture(numberedImage("MVR_010421_V4Bandage%i%i.png", design, k));
                           }
                       },
                       .bandageToolBack = [this] { rise(bandagePanel, 0.5f); }}) {}

void Morvane::createLevelNodes() {
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});
    hand = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V4Hand%i.png", CharNo), {517, 302});
    wound = Gen->GetSprite(this, 1, "MVR_010421_V4RedDirt.png", {550, 200});
    wound->setRotation(50);
    woundCream = Gen->GetSprite(this, 0.25f, "MVR_010421_V4OintDrop1.png", {550, 194});
    woundCream->setVisible(false);
    handBandage = Gen->GetSprite(this, 1, "MVR_010421_V4Bandage1.png", hand->position());
    handBandage->setVisible(false);

    ointmentPanel = Gen->GetSprite(this, 1, "MVR_010421_V4PnlTool1.png", {135, -355});
    swabPanel = Gen->GetSprite(this, 1, "MVR_010421_V4PnlTool2.png", {135, -355});
    scannerPanel = Gen->GetSprite(this, 1, "MVR_010421_V4PnlTool3.png", {135, -355});
    ointmentTube = Gen->GetSprite(this, 1, "MVR_010421_V2OintmentU1.png", kParked, 5);
    swab = Gen->GetSprite(this, 1, "MVR_010421_V4UseTool2.png", kParked, 5);
    swabStain = Gen->GetSprite(swab, 1, "MVR_010421_V4UseTool2F.png", Gen->GetCenter(swab), 0, 0);

    xray = createXray(this, "MVR_010421_V4Skeleton.png", CharNo == 1 ? Vec2{130, 40} : Vec2{130, 0}, wound->position());

    // The close-up covers the hand from the zoom on; the operation is drawn over it.
    zoomView = Gen->GetSprite(this, 0, numberedImage("MVR_010421_V4ZBG%i.png", CharNo), background->position());
    for (int k = 1; k <= kTurns; ++k) {
        zoomBandage[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V4Bandage1%i.png", k), {381, 616});
        zoomBandage[k]->setVisible(false);
    }
    // The needle goes in on the marker line, where the cut will be made.
    injectionDot = Gen->GetSprite(this, 1, "MVR_010421_V2InjectionDot.png", {250, 383}, 0, 0);
    markerLine = Gen->GetHorizontalProgress(this, 1, "MVR_010421_V4MarkerLine.png", {385, 420});
    markerLine->setRotation(-15.5f);
    // The scalpel cuts from the right end of the line to its left.
    cutLine = Gen->GetHorizontalProgress(this, 1, "MVR_010421_V4CutOpn1.png", markerLine->position());
    cutLine->setMidpoint({1, 0.5f});
    incision = Gen->GetSprite(this, 1, "MVR_010421_V4CutOpn1.png", markerLine->position());
    incision->setVisible(false);
    for (int n = 1; n <= kScrews; ++n) plateHoles[n] = Gen->GetSprite(this, 0, "MVR_010421_V4PlateHoll.png", kHoleAt[n], 1);
    for (int n = 1; n <= kScrews; ++n) {
        screws[n] = Gen->GetSprite(this, 1, "MVR_010421_V4Screw1.png", kScrewAt[n], 1);
        screws[n]->setVisible(false);
    }
    for (int n = 1; n <= kStitches; ++n) {
        stitches[n] = Gen->GetSprite(this, 0, "MVR_010421_V4Stich.png", kParked);
        stitches[n]->setAnchorPoint({0.8f, 0.1f});
        stitches[n]->setPosition(kStitchAt[n]);
    }
    stitchCream = Gen->GetSprite(this, 0.1f, "MVR_010421_V4OintDrop2.png", {395, 420});
    stitchCream->setRotation(-13);
    stitchCream->setVisible(false);
    for (int k = 1; k <= kTurns; ++k)
        bandageLayers[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V4Bandage1%i.png", k), {381, 473}, 0, 0);

    syringePanel = Gen->GetSprite(this, 1, "CMN_PnlInj1.png", {595, -250});
    markerPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool2.png", {595, -250});
    scalpelPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool3.png", {555, -300});
    scissorsPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool4.png", {595, -250});
    platePanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool5.png", {595, -250});
    drillPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool6.png", {595, -250});
    screwdriverPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool8.png", {595, -250});
    needlePanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool9.png", {595, -250});
    creamPanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool10.png", {595, -250});
    bandagePanel = Gen->GetSprite(this, 1, "MVR_010421_V4ZPnlTool11.png", {595, -250});

    syringe = heldTool("MVR_010421_V2InjectionUAn1.png", -30);
    marker = heldTool("MVR_010421_V4Marker.png", 60);
    scalpel = heldTool("MVR_010421_V2KnifeU.png", 50);
    scissors = heldTool("MVR_010421_V4Scissor1.png", 0);
    plate = heldTool("MVR_010421_V4Plate.png", 0);
    // Drill and screwdriver are held so that their tips lie on the hole.
    drill = heldTool("MVR_010421_V4Drill11.png", 0, {0.75f, 0.75f});
    screwPiece = heldTool("MVR_010421_V4Screw1.png", 0);
    screwDriver = heldTool("MVR_010421_V4Drill21.png", 0, {0.75f, 0.75f});
    needle = heldTool("MVR_010421_V2NeedleU.png", 50, {0.2f, 0});
    creamTube = heldTool("MVR_010421_V2OintmentU1.png", 15);
    bandageRoll = heldTool("MVR_010421_V2BandageU1.png", 75);

    tray = Gen->GetSprite(this, 1, "CMN_Tray.png", kParked, 2);
    for (int n = 1; n <= kScrews; ++n) trayScrews[n] = Gen->GetSprite(tray, 1, "MVR_010421_V4ZPnlTool7.png", kTrayScrewAt[n]);

    createStages();
}

void Morvane::createStages() {
    using K = StageKind;
    using H = HintKind;
    using R = ReturnForm;
    cutScissors = {incision, frameList("MVR_010421_V4Scissor%i.png", 2, 7), frameList("MVR_010421_V4CutOpn%i.png", 3, 8),
                   frameList("MVR_010421_V4Scissor%i.png", 6, 1), frameList("MVR_010421_V4CutCls%i.png", 2, 8)};
    // The scan leads to the cream on the wound.
    Stage scan = xrayStage(*this, xray, scannerPanel);
    scan.hintTarget = woundCream;
    // The syringe's panel comes up as the close-up opens.
    // The syringe stops with its needle on the dot.
    Stage injection = injectionStage(*this, {syringePanel, syringe, injectionDot, {335, 248}});
    injection.entry.wait = 0.5f;
    stages = {
        // 1 cream onto the wound (the probe at the tube's nozzle, turned with it)
        {.kind = K::Drag, .icon = ointmentPanel, .tool = ointmentTube, .probeOffset = {75, 125},
         .hintTarget = woundCream, .pickUpTurn = 120, .returnTurn = 0, .work = on(&Morvane::creamOn)},
        // 2 rubbing it in with the swab
        {.kind = K::Rub, .icon = swabPanel, .tool = swab, .back = R::Rubbing, .hintTarget = woundCream,
         .work = on(&Morvane::swabRub)},
        // 3 the X-ray scan
        scan,
        // 4 the zoom
        {.kind = K::Tap, .hint = H::Tap, .hintTarget = wound, .finish = {.openAfter = 1.0f},
         .began = [this](Stage& st, Vec2 p, Vec2) { zoomTap(st, p, wound->boundingBox(), zoomView); }},
        // 5 the injection
        injection,
        // 6 the cutting line, drawn from its left end
        {.kind = K::Drag, .icon = markerPanel, .tool = marker, .probeOffset = {-135, -80},
         .hintTarget = stitches[kStitches], .work = on(&Morvane::markerDraw)},
        // 7 the cut, from its right end (the probe at the blade's point, turned with it)
        {.kind = K::Drag, .icon = scalpelPanel, .tool = scalpel, .probeOffset = {123, 108}, .hintTarget = stitches[1],
         .work = on(&Morvane::scalpelCut)},
        // 8 spreading the cut: the scissors stay in it, holding it open, until stage 15
        {.kind = K::Drag, .icon = scissorsPanel, .tool = scissors, .probeOffset = {170, 55}, .hintTarget = incision,
         .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f},
         .work = [this](Stage& st, Vec2) { spreadCut(*this, st, {216, 358}, cutScissors); }},
        // 9 the plate: it stays in the cut, under its holes and screws, to the end of stage 14
        {.kind = K::Drag, .icon = platePanel, .tool = plate, .hintTarget = incision,
         .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f}, .entry = {.wait = 0.5f},
         .work = on(&Morvane::plateIn)},
        // 10 the drill on the first hole
        {.kind = K::Drag, .icon = drillPanel, .tool = drill, .probeOffset = {-180, -240}, .hintTarget = plateHoles[1],
         .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f}, .entry = {.wait = 0.5f},
         .work = on(&Morvane::drillOn)},
        // 11 four holes, and the drill goes home
        {.kind = K::Tap, .icon = drillPanel, .tool = drill, .hint = H::Tap, .hintTarget = drill,
         .began = tap(&Morvane::drillTap)},
        // 12 four screws from the tray, one at a time (the screw is held 50 above the finger); the
        // screws come in on the tray, from above
        {.kind = K::Drag, .icon = tray, .tool = screwPiece, .toolOffset = {0, 50}, .probeOffset = {0, 50},
         .finish = {.tool = ToolAfter::Stays},
         .entry = {.motion = [](Node* onTray) { Gen->ObjEntryEffect(onTray, {635, 235}, 3, 0.5f, 1.0f, true); }},
         .work = on(&Morvane::screwOn), .began = [this](Stage& st, Vec2 p, Vec2 world) { screwTaken(st, p, world); },
         .customHint = [this](const Stage&) { return screwHint(); }},
        // 13 the screwdriver on the first screw
        {.kind = K::Drag, .icon = screwdriverPanel, .tool = screwDriver, .probeOffset = {-180, -240},
         .hintTarget = screws[1], .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f},
         .work = on(&Morvane::screwDriverOn)},
        // 14 four screws driven, and the screwdriver goes home
        {.kind = K::Tap, .icon = screwdriverPanel, .tool = screwDriver, .hint = H::Tap, .hintTarget = screwDriver,
         .began = tap(&Morvane::driveTap)},
        // 15 the scissors let go, and go home
        {.kind = K::Tap, .icon = scissorsPanel, .tool = scissors, .hint = H::Tap, .hintTarget = scissors,
         .began = [this](Stage& st, Vec2 p, Vec2) { letCutClose(*this, st, p, cutScissors); }},
        // 16 the needle on the first stitch
        needleStage(*this, needlePanel, needle, stitches[1]),
        // 17 fifteen stitches
        {.kind = K::Tap, .icon = needlePanel, .tool = needle, .hint = H::Tap, .hintTarget = needle,
         .began = tap(&Morvane::sewTap)},
        // 18 cream on the seam
        {.kind = K::Drag, .icon = creamPanel, .tool = creamTube, .probeOffset = {-140, 40}, .hintTarget = stitchCream,
         .returnTurn = 0, .work = on(&Morvane::seamCreamOn)},
        // 19 rubbing it in with the finger; the sound starts with the first stroke over the cream
        {.kind = K::Rub, .back = R::Stay, .work = on(&Morvane::seamRub),
         .began = [this](Stage& st, Vec2 p, Vec2) { fingerDown(st, p, stitchCream, nullptr); },
         .customHint = [](const Stage&) { return Hint{HintKind::Double, {332, 397}, {459, 436}, {332, 397}}; }},
        // 20 choosing and laying on the bandage (the probe at the roll's loose end, turned with it)
        {.kind = K::Drag, .icon = bandagePanel, .tool = bandageRoll, .probeOffset = {-26, 97},
         .finish = {.tool = ToolAfter::Stays, .openAfter = 0.5f}, .work = on(&Morvane::rollOn),
         .began = [this](Stage& st, Vec2 p, Vec2) { bandageTouch(st, p); },
         .customHint = [this](const Stage& st) { return bandageHint(*this, st, bandageLayers[1]->position()); }},
        // 21 five turns of the bandage
        {.kind = K::Tap, .icon = bandagePanel, .tool = bandageRoll, .hint = H::Tap, .hintTarget = bandageRoll,
         .began = tap(&Morvane::wrap)},
    };
}

