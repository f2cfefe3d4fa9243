#include "levels/level4_screws/Morvane.h"

#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V2BandagePanel%i.png";
// From the right end of the cut to its left end.
constexpr Vec2 kStitchAt[Morvane::kStitches + 1] = {
    {},         {634, 469}, {605, 461}, {576, 451}, {548, 441}, {517, 432}, {490, 422}, {460, 411},
    {427, 403}, {393, 392}, {360, 382}, {324, 372}, {286, 363}, {249, 354}, {213, 345}, {181, 338}};
constexpr Vec2 kHoleAt[Morvane::kScrews + 1] = {{}, {317, 414}, {332, 369}, {478, 457}, {497, 406}};
// Each screw stands a little above its hole.
constexpr Vec2 kScrewAt[Morvane::kScrews + 1] = {{}, {316, 426}, {331, 380}, {476, 467}, {497, 417}};
constexpr Vec2 kTrayScrewAt[Morvane::kScrews + 1] = {{}, {125, 60}, {250, 60}, {125, 110}, {250, 110}};
// Where the drill and the screwdriver stand over hole n, so that their tips
// (anchored at (0.75, 0.75)) lie on it.
constexpr Vec2 kDrillOverHole{178, 245};
constexpr Vec2 kDriverOverHole{178, 265};
// Where the roll waits before turn n: each turn starts further right and up the hand.
Vec2 rollAt(int n) { return {float((n - 1) * 130 + 125), float((n - 1) * 50 + 285)}; }
constexpr const char* kRubSound = "Common_Ointment2Snd.mp3";

}  // namespace

// Lifting the finger never stops the rub sound here: only the end of the rub does.
Morvane::Morvane()
    : TreatmentLevel({.level = 4,
                       .boyAt = {505, 135},
                       .girlAt = {543, 8},
                       .hideSleeve = true,
                       .panel = {kDesignButtons, 360, -350, 100, 50},
                       .rubSound = RubSoundOnReturn::KeptOn,
                       .opening = [this] { panels().rise(ointmentPanel, 1.0f); },
                       .bandageToolBack = [this] { panels().rise(bandagePanel, 0.5f); }}) {}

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
    drawEdgesOut(zoomView);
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

    bandageSkins = {{bandagePanel, kDesignButtons},
                    {bandageRoll, "MVR_010421_V2BandageU%i.png"},
                    {handBandage, "MVR_010421_V4Bandage%i.png"}};
    for (int k = 1; k <= kTurns; ++k)
        for (Sprite* layer : {bandageLayers[k], zoomBandage[k]})
            bandageSkins.push_back({layer, numberedImage("MVR_010421_V4Bandage%%i%i.png", k)});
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
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = ointmentPanel, .tool = ointmentTube, .probeOffset = {75, 125},
                    .hintTarget = woundCream, .pickUpTurn = 120, .returnTurn = 0, .finish = {.meterBack = 1.0f}},
                   {woundCream, {475, 70}, 0.5f, 0.5, false, 0.75}, [this] { burst(woundCream); }),
        // 2 rubbing it in with the swab: the cream spreads as it fades
        wipeRow(*this,
                {.kind = K::Rub, .icon = swabPanel, .tool = swab, .back = R::Rubbing, .hintTarget = woundCream},
                {.mark = woundCream, .stain = swabStain, .over = wound, .loop = kRubSound,
                 .each = [this] { woundCream->setScale(woundCream->scale() + 0.004f); }}),
        // 3 the X-ray scan
        scan,
        // 4 the zoom
        {.kind = K::Tap, .hint = H::Tap, .hintTarget = wound, .finish = {.openAfter = 1.0f},
         .began = [this](Stage& st, Vec2 p, Vec2) { zoomTap(*this, st, p, wound->boundingBox(), zoomView); }},
        // 5 the injection
        injection,
        // 6 the cutting line, drawn from its left end to its right: the stroke and the line both take 3 s
        strokeRow(*this,
                  {.kind = K::Drag, .icon = markerPanel, .tool = marker, .probeOffset = {-135, -80},
                   .hintTarget = stitches[kStitches]},
                  markerLine, {markerLine, 0.03, "Common_DrawSnd.mp3", {259, 436}, {{3.0, {762, 559}}}, 0.5},
                  [this] { burst(markerLine); }),
        // 7 the cut (the probe at the blade's point, turned with it): wherever it
        // met the line, the scalpel cuts from the right end to the left, and the
        // cut line fills the same way behind it
        strokeRow(*this,
                  {.kind = K::Drag, .icon = scalpelPanel, .tool = scalpel, .probeOffset = {123, 108},
                   .hintTarget = stitches[1]},
                  markerLine,
                  {.line = cutLine,
                   .step = 0.03,
                   .sound = "Common_DrawSnd.mp3",
                   .start = {511, 388},
                   .path = {{3.0, {35, 251}}},
                   .pause = 0.5,
                   .begins = [this] { markerLine->runAction(fadeOut(3.0)); }},
                  [this] {
                      cutLine->setVisible(false);
                      incision->setVisible(true);
                      burst(markerLine);
                  }),
        // 8 spreading the cut: the scissors stay in it, holding it open, until stage 15
        {.kind = K::Drag, .icon = scissorsPanel, .tool = scissors, .probeOffset = {170, 55}, .hintTarget = incision,
         .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f},
         .work = [this](Stage& st, Vec2) { spreadCut(*this, st, {216, 358}, cutScissors); }},
        // 9 the plate: it stays in the cut, under its holes and screws, to the end of stage 14
        ontoRow(*this,
                {.kind = K::Drag, .icon = platePanel, .tool = plate, .hintTarget = incision,
                 .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f}, .entry = {.wait = 0.5f}},
                {.target = incision, .at = {402, 412}, .burst = false, .then = [this] {
                     plate->setLocalZOrder(0);
                     playSound("Common_TackSnd.mp3");
                     burst(incision);
                 }}),
        // 10 the drill on the first hole
        ontoRow(*this,
                {.kind = K::Drag, .icon = drillPanel, .tool = drill, .probeOffset = {-180, -240},
                 .hintTarget = plateHoles[1], .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f},
                 .entry = {.wait = 0.5f}},
                {plateHoles[1], plateHoles[1]->position() + kDrillOverHole}),
        // 11 four holes, and the drill goes home
        tapRow(*this, {.kind = K::Tap, .icon = drillPanel, .tool = drill, .hint = H::Tap, .hintTarget = drill},
               {{std::begin(plateHoles) + 1, std::end(plateHoles)}, kDrillOverHole},
               [this](Node* hole, int) {
                   playSound("Tap Button.mp3");
                   playSound("Common_Drill1Snd.mp3");
                   hole->runAction(scaleTo(1.0, 1.0f));
                   ActionPtr spin = sequence(animate(frameList("MVR_010421_V4Drill1%i.png", {2, 1}), 0.1),
                                             moveBy(0.1, {0, -3}), moveBy(0.1, {0, 3}));
                   return repeat(std::move(spin), 5);
               }),
        // 12 four screws from the tray, one at a time (the screw is held 50 above the finger); the
        // screws come in on the tray, from above
        {.kind = K::Drag, .icon = tray, .tool = screwPiece, .toolOffset = {0, 50}, .probeOffset = {0, 50},
         .finish = {.tool = ToolAfter::Stays},
         .entry = {.motion = [](Node* onTray) {
             Gen->ObjEntryEffect(onTray, {635, 235}, {.side = ScreenSide::Top, .delay = 1.0f, .flag = true});
         }},
         .work = on(&Morvane::screwOn), .began = [this](Stage& st, Vec2 p, Vec2 world) { screwTaken(st, p, world); },
         .customHint = [this](const Stage&) { return screwHint(); }},
        // 13 the screwdriver on the first screw
        ontoRow(*this,
                {.kind = K::Drag, .icon = screwdriverPanel, .tool = screwDriver, .probeOffset = {-180, -240},
                 .hintTarget = screws[1], .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f}},
                {screws[1], plateHoles[1]->position() + kDriverOverHole}),
        // 14 four screws driven, three turns each, the screwdriver dropping 10
        // with each turn as the screw goes in; then the skin covers the plate
        // and its screws, and the screwdriver goes home
        tapRow(*this,
               {.kind = K::Tap, .icon = screwdriverPanel, .tool = screwDriver, .hint = H::Tap,
                .hintTarget = screwDriver},
               {.items = {std::begin(screws) + 1, std::end(screws)},
                .waitAt = kDriverOverHole,
                .waitBy = {std::begin(plateHoles) + 1, std::end(plateHoles)},
                .last =
                    [this] {
                        incision->setTexture("MVR_010421_V4CutCls1.png");
                        plate->setVisible(false);
                        for (int k = 1; k <= kScrews; ++k) {
                            plateHoles[k]->setVisible(false);
                            screws[k]->setVisible(false);
                        }
                    }},
               [this](Node* screw, int) {
                   playSound("Tap Button.mp3");
                   playSound("Common_Drill1Snd.mp3");
                   screw->runAction(animate(frameList("MVR_010421_V4Screw%i.png", 1, 3), 0.4));
                   ActionPtr turn = spawn(animate(frameList("MVR_010421_V4Drill2%i.png", {2, 1, 2, 1}), 0.1),
                                          sequence(delayTime(0.4), moveBy(0, {0, -10})));
                   return repeat(std::move(turn), 3);
               }),
        // 15 the scissors let go, and go home
        {.kind = K::Tap, .icon = scissorsPanel, .tool = scissors, .hint = H::Tap, .hintTarget = scissors,
         .began = [this](Stage& st, Vec2 p, Vec2) { letCutClose(*this, st, p, cutScissors); }},
        // 16 the needle on the first stitch
        needleStage(*this, needlePanel, needle, stitches[1]),
        // 17 fifteen stitches
        stitchRow(*this,
                  {.kind = K::Tap, .icon = needlePanel, .tool = needle, .hint = H::Tap, .hintTarget = needle},
                  {.seam = incision,
                   .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                   .pull = [](int) { return Vec2{-9, 28}; },
                   .drawn = {},
                   .tapSound = true}),
        // 18 cream on the seam
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = creamPanel, .tool = creamTube, .probeOffset = {-140, 40},
                    .hintTarget = stitchCream, .returnTurn = 0, .finish = {.meterBack = 1.0f}},
                   {stitchCream, {542, 381}, 0.25f, 1.0, true}),
        // 19 rubbing it in with the finger; the sound starts with the first stroke over the cream
        creamInRow(*this, {.kind = K::Rub},
                   {stitchCream, nullptr, stitchCream, stitchCream, kRubSound, 0.0075f, 1, {332, 397}, {459, 436}}),
        // 20 choosing and laying on the bandage (the probe at the roll's loose end, turned with it)
        layRow(*this,
               {.kind = K::Drag, .icon = bandagePanel, .tool = bandageRoll, .probeOffset = {-26, 97},
                .finish = {.tool = ToolAfter::Stays, .openAfter = 0.5f}},
               {.onto = bandageLayers[1]->boundingBox(),
                .move = [] { return moveTo(0.5, rollAt(1)); },
                .burstAt = bandageLayers[1],
                .hintAt = [this] { return bandageLayers[1]->position(); }}),
        // 21 five turns of the bandage, each marking the stage done while it is
        // laid; then the way back out of the close-up to the bandaged hand
        wrapRow(*this,
                {.kind = K::Tap, .icon = bandagePanel, .tool = bandageRoll, .hint = H::Tap, .hintTarget = bandageRoll},
                {.roll = bandageRoll,
                 .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                 .lay = [](int) { return moveBy(1.0, {50, -150}); },
                 .toStart = [](int n) { return moveTo(0.5, rollAt(n)); },
                 .reopens = true},
                {.closeUp = zoomView, .dressed = handBandage, .tidy = [this] {
                     markerLine->setVisible(false);
                     // The panel's exit effect and its sink run together, with a sound each.
                     Gen->ObjExitEffect(bandagePanel, {.side = ScreenSide::Bottom, .delay = 0.5f, .flag = true});
                     incision->setVisible(false);
                     stitchCream->setVisible(false);
                     for (int n = 1; n <= kStitches; ++n) stitches[n]->setVisible(false);
                     for (int k = 1; k <= kTurns; ++k) bandageLayers[k]->setVisible(false);
                     // The finished bandage is drawn on the close-up itself.
                     for (int k = 1; k <= kTurns; ++k) zoomBandage[k]->setVisible(true);
                 }}),
    };
}

