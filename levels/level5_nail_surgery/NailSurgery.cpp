#include "levels/level5_nail_surgery/NailSurgery.h"

#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V2BandagePanel%i.png";
// Where the roll waits before turn n (from 1).
Vec2 turnStart(int n) { return {475, 780.0f - 70.0f * float(n)}; }

}  // namespace

// Every return stops the rub sound.
NailSurgery::NailSurgery()
    : TreatmentLevel({.level = 5,
                       .boyAt = {590, 25},
                       .girlAt = {590, -50},
                       .hideSleeve = false,
                       .panel = {kDesignButtons, 300, -400, 100, 50},
                       .rubSound = RubSoundOnReturn::Stopped,
                       .panels = PanelAfterUse::Stays,
                       .opening = [this] {
                           panels().enterLeft(applicatorPanel, {190, 150});
                           panels().enterRight(dropperPanel, {540, 150});
                       },
                       .bandageToolBack = [this] { panels().rise(bandagePanel, 0.5f); }}) {}

void NailSurgery::createLevelNodes() {
    hand = Gen->GetSprite(this, 1, "MVR_010421_V5Hand1.png", {235, 465});
    injuredFinger = Gen->GetSprite(this, 1, "MVR_010421_V5HandF.png", hand->position());
    const Vec2 dirtAt[] = {{128, 397}, {328, 531}, {227, 417}, {354, 353}};
    for (int k = 1; k <= 4; ++k)
        dirtSpots[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V5HandDirt%i.png", k), dirtAt[k - 1]);
    const Vec2 dropAt[] = {{190, 532}, {171, 672}, {348, 625}, {396, 484}};
    for (int k = 1; k <= 4; ++k) dropSpots[k] = Gen->GetSprite(this, 1, "MVR_010421_V5HandDirt5.png", dropAt[k - 1]);
    handBandage = Gen->GetSprite(this, 1, "MVR_010421_V5Bandage1.png", {266, 718});
    handBandage->setVisible(false);

    // The close-up of the nail: its children are pictures in its own space.
    zoomView = Gen->GetSprite(this, 0, "MVR_010421_V5ZBG.png", background->position());
    drawEdgesOut(zoomView);
    nailBase = Gen->GetSprite(zoomView, 1, "MVR_010421_V5NailRedB.png", {370, 838});
    nailRed = Gen->GetSprite(zoomView, 1, "MVR_010421_V5NailRedF.png", {370, 838});
    nailCream = Gen->GetSprite(zoomView, 0, "MVR_010421_V5TubeOn.png", {370, 838});
    swelling = Gen->GetSprite(zoomView, 1, "MVR_010421_V5RedInjury.png", {370, 838});
    rasiSpot = Gen->GetSprite(zoomView, 1, "MVR_010421_V5Rasi.png", {417, 856});
    for (int k = 1; k <= 2; ++k)
        nailPieces[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V5Nail%i.png", k + 1), {370, 838});
    looseNail = Gen->GetSprite(zoomView, 1, "MVR_010421_V5Nail1.png", {370, 838});
    injectionDot = Gen->GetSprite(this, 1, "MVR_010421_V5InjDot.png", {435, 655}, 0, 0);
    // The cutting line is drawn from the top down.
    cutGuide = Gen->GetVerticalProgress(this, 1, "MVR_010421_V5Line.png", {379, 717});
    cutGuide->setMidpoint({0.5f, 1});
    for (int k = 1; k <= 5; ++k)
        bandageLayers[k] =
            Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V5Bandage1%i.png", k), {383, 715}, 1, 0);
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    applicatorPanel = trayIcon("MVR_010421_V1PnlTool13.png", 190);
    dropperPanel = trayIcon("MVR_010421_V5DropperP.png", 540);
    icePackPanel = trayIcon("MVR_010421_V1PnlTool1.png", 190);
    suctionPanel = trayIcon("MVR_010421_V5RasiP.png", 540);
    syringePanel = trayIcon("CMN_PnlInj1.png", 190);
    markerPanel = trayIcon("MVR_010421_V2PnlTool5.png", 540);
    scalpelPanel = trayIcon("MVR_010421_V2PnlTool6.png", 190);
    tweezersPanel = trayIcon("MVR_010421_V2PnlTool9.png", 540);
    swabPanel = trayIcon("MVR_010421_V2PnlTool2.png", 190);
    tubePanel = trayIcon("MVR_010421_V5TubeP.png", 540);
    bandagePanel = trayIcon("MVR_010421_V4ZPnlTool11.png", 190);

    applicator = heldTool("MVR_010421_V3UseTool7.png", -60);
    // Its drops leave 125 below the glass and fall 45 onto their spot.
    dropper = createDropper(this, {0, -125}, {0, -45});
    icePack = heldTool("MVR_010421_V1UseTool1.png", 0);
    suctionTool = heldTool("MVR_010421_V5RasiU1.png", 0, {0.5f, 0.8f});
    syringe = heldTool("MVR_010421_V2InjectionUAn1.png", -30);
    marker = heldTool("MVR_010421_V2MarkerU.png", 150);
    scalpel = heldTool("MVR_010421_V2KnifeU.png", -30);
    tweezers = heldTool("MVR_010421_V5TwizzerU.png", 0, {0.75f, 0.75f});
    swab = heldTool("MVR_010421_V4UseTool2.png", 0);
    swabStain = Gen->GetSprite(swab, 1, "MVR_010421_V4UseTool2F.png", Gen->GetCenter(swab), 0, 0);
    tube = heldTool("MVR_010421_V5TubeU.png", -30);
    bandageRoll = Gen->GetSprite(this, 1.2f, "MVR_010421_V5BandageU1.png", kParked, 5);

    tray = Gen->GetSprite(this, 1, "CMN_Tray.png", kParked, 2);
    for (int k = 1; k <= 2; ++k) {
        trayPieces[k] = Gen->GetSprite(tray, 1, numberedImage("MVR_010421_V5NailInTray%i.png", k), {185, 80});
        trayPieces[k]->setVisible(false);
    }

    bandageSkins = {{bandagePanel, kDesignButtons},
                    {bandageRoll, "MVR_010421_V5BandageU%i.png"},
                    {handBandage, "MVR_010421_V5Bandage%i.png"}};
    for (int k = 1; k <= 5; ++k)
        bandageSkins.push_back({bandageLayers[k], numberedImage("MVR_010421_V5Bandage%%i%i.png", k)});
    createStages();
}

void NailSurgery::createStages() {
    using K = StageKind;
    using H = HintKind;
    using T = ToolAfter;
    carry = {.tweezers = tweezers,
             .icon = tweezersPanel,
             .items = {nailPieces[1], nailPieces[2]},
             .drop = {55, 265, 100, 100},
             .dropHint = tray,
             .emptyImage = "MVR_010421_V5TwizzerU.png",
             .heldImage = [](int n) { return numberedImage("MVR_010421_V5TwizzerU%i.png", n); },
             .takeArea = Rect{330, 665, 100, 100},
             .takeHint = {380, 715},
             .inTray = {trayPieces[1], trayPieces[2]},
             .done = [this] { Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true}); }};
    // The tweezers take and let go with their jaws, 180 left of and 140 below the grip.
    Stage pieces = carryStage(*this, carry);
    pieces.probeOffset = {-180, -140};
    stages = {
        // 1 the applicator set on the first dirty spot
        ontoRow(*this,
                {.kind = K::Drag, .icon = applicatorPanel, .tool = applicator, .probeOffset = {-132, 88},
                 .hintTarget = dirtSpots[1], .finish = {.tool = T::Stays, .openAfter = 0}},
                {.target = dirtSpots[1], .at = {260, 305}, .burst = false}),
        // 2 cream on four spots, each blob turned its own way
        tapRow(*this,
               {.kind = K::Tap, .icon = applicatorPanel, .tool = applicator, .hint = H::Tap, .hintTarget = applicator,
                .finish = {.openAfter = 0.5f}},
               {{std::begin(dirtSpots) + 1, std::end(dirtSpots)}, {135, -85}},
               [this](Node* spot, int n) {
                   playSound("Tap Button.mp3");
                   playSound("Common_Ointment1Snd.mp3");
                   static constexpr float kBlobTurn[5] = {0, -15, 10, -25, 5};
                   Sprite* blob = Gen->GetSprite(this, 0, "MVR_010421_V5Oint.png", spot->position());
                   blob->setRotation(kBlobTurn[n]);
                   blob->runAction(sequence(scaleTo(1.0, 1.0f), delayTime(0.5), fadeOut(1.0)));
                   spot->runAction(sequence(delayTime(1.5), fadeOut(1.0)));
                   applicator->setTexture("MVR_010421_V3UseTool7F.png");
                   return sequence(delayTime(1.0),
                                   callback([this] { applicator->setTexture("MVR_010421_V3UseTool7.png"); }));
               }),
        // 3 the dropper over the first spot (its own box must meet it)
        ontoRow(*this,
                {.kind = K::Drag, .icon = dropperPanel, .tool = dropper.glass, .hintTarget = dropSpots[1],
                 .finish = {.tool = T::Stays, .openAfter = 0}, .byOwnBox = true},
                {.target = dropSpots[1], .at = {195, 700}, .burst = false}),
        // 4 four drops; the pair of panels leaves, and the next comes with the close-up
        tapRow(
            *this,
            {.kind = K::Tap, .icon = dropperPanel, .tool = dropper.glass, .hint = H::Tap, .hintTarget = dropper.glass,
             .returnTurn = 0, .finish = {.openAfter = 1.0f, .nextByLevel = true}},
            {{std::begin(dropSpots) + 1, std::end(dropSpots)}, {5, 168}},
            [this](Node* spot, int) {
                playSound("Tap Button.mp3");
                return drip(*this, dropper, spot);
            },
            [this] {
                panels().leave(applicatorPanel, false);
                panels().leave(dropperPanel, true);
            }),
        // 5 the nail tapped: the close-up opens
        {.kind = K::Tap, .hint = H::Tap, .hintAt = Vec2{270, 780}, .finish = {.openAfter = 1.0f},
         .began = tap(&NailSurgery::zoomTap)},
        // 6 the ice pack on the swelling
        wipeRow(*this,
                {.kind = K::Rub, .icon = icePackPanel, .tool = icePack, .hintAt = Vec2{325, 670},
                 .finish = {.openAfter = 0.5f}, .entry = {.wait = 0.5f}},
                {.mark = swelling,
                 .stain = nullptr,
                 .over = nullptr,
                 .loop = "Common_IcePackSnd.mp3",
                 .area = Rect{275, 620, 100, 100},
                 .burstAt = Vec2{325, 670}}),
        // 7 the suction on the spot
        {.kind = K::Drag, .icon = suctionPanel, .tool = suctionTool, .probeOffset = {-92, 275},
         .hintAt = Vec2{421, 719}, .work = on(&NailSurgery::suctionOn)},
        // 8 the injection
        injectionStage(*this, {syringePanel, syringe, injectionDot, {522, 520}}),
        // 9 the cutting line
        strokeRow(*this,
                  {.kind = K::Drag, .icon = markerPanel, .tool = marker, .probeOffset = {-80, 135},
                   .hintTarget = cutGuide},
                  cutGuide, {cutGuide, 0.01, "Common_DrawSnd1.mp3", {460, 630}, {{1.0, {460, 530}}}, 0.5},
                  [this] { burst(cutGuide); }),
        // 10 the cut: it takes the line and the loose nail away as it goes
        strokeRow(*this,
                  {.kind = K::Drag, .icon = scalpelPanel, .tool = scalpel, .probeOffset = {-80, 135},
                   .hintTarget = cutGuide, .finish = {.openAfter = 1.0f}},
                  cutGuide,
                  {.line = nullptr,
                   .step = 0,
                   .sound = "Common_DrawSnd1.mp3",
                   .start = {457, 629},
                   .path = {{2.0, {457, 543}}},
                   .pause = 0.5,
                   .begins =
                       [this] {
                           cutGuide->runAction(fadeOut(2.0));
                           looseNail->runAction(fadeOut(2.0));
                       }},
                  [this] {
                      cutGuide->setVisible(false);
                      burst(cutGuide);
                      Gen->ObjEntryEffect(tray, {105, 315}, {.side = ScreenSide::Left, .delay = 0.5f});
                  }),
        // 11 the two nail pieces into the tray
        pieces,
        // 12 wiping the nail; the meter comes in with its panel
        wipeRow(*this,
                {.kind = K::Rub, .icon = swabPanel, .tool = swab, .hintAt = Vec2{395, 710},
                 .finish = {.openAfter = 0.5f}, .entry = {.with = [this] { meter().enter(1.0f, true, false); }}},
                {.mark = nailRed,
                 .stain = swabStain,
                 .over = nullptr,
                 .loop = "Common_Ointment2Snd.mp3",
                 .area = Rect{320, 635, 150, 150},
                 .burstAt = Vec2{395, 710}}),
        // 13 cream on the nail
        {.kind = K::Drag, .icon = tubePanel, .tool = tube, .probeOffset = {-90, 165}, .hintAt = Vec2{395, 710},
         .work = on(&NailSurgery::tubeOn)},
        // 14 choosing the design, then laying the roll on; its panel comes alone, in the middle
        // (the burst goes to the layers' own place, in the close-up's units; its
        // panel sinks away for the designs, as a rising panel would)
        layRow(*this,
               {.kind = K::Drag, .icon = bandagePanel, .tool = bandageRoll, .probeOffset = {-100, 0},
                .finish = {.tool = T::Stays, .openAfter = 0.5f}, .entry = {.at = Vec2{384, 150}}},
               {.onto = Rect{370, 685, 50, 50},
                .move = [] { return moveTo(0.5, turnStart(1)); },
                .burstAt = bandageLayers[1],
                .hintAt = [] { return Vec2{395, 710}; },
                .opening = [this] { panels().sink(bandagePanel, 0.5f); }}),
        // 15 five turns of the bandage, and the way back out of the close-up to
        // the bandaged finger; the panel is sent away twice over: out of the
        // screen and 500 lower
        wrapRow(*this,
                {.kind = K::Tap, .icon = bandagePanel, .tool = bandageRoll, .hint = H::Tap, .hintTarget = bandageRoll},
                {.roll = bandageRoll,
                 .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                 .lay = [](int) { return moveBy(1.0, {155, 0}); },
                 .toStart = [](int n) { return moveTo(0.5, turnStart(n)); },
                 .reopens = true},
                {.closeUp = zoomView, .dressed = handBandage, .tidy = [this] {
                     panels().leave(bandagePanel, true);
                     injuredFinger->setVisible(false);
                 }}),
    };
}

