#include "levels/level2_elbow/Elbow.h"

#include <algorithm>

#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V2BandagePanel%i.png";
constexpr Vec2 kStitchAt[13] = {{},         {541, 702}, {534, 656}, {521, 610}, {499, 561}, {469, 513}, {436, 471},
                                {400, 440}, {362, 415}, {327, 394}, {280, 376}, {234, 362}, {195, 353}};
// Turn t of the bandage: where the roll waits for its tap, and where it goes while the turn is laid.
constexpr Vec2 kTurnStart[7] = {{}, {485, 750}, {474, 678}, {439, 588}, {405, 530}, {334, 489}, {250, 459}};
// A swab soaks up a little more with every dab, until its stain is full.
constexpr uint8_t kSoaked = 254;
void soak(Sprite* stain, int step) {
    if (stain->opacity() != kSoaked) stain->setOpacity(uint8_t(std::min(255, stain->opacity() + step)));
}
constexpr Vec2 kTurnEnd[7] = {{}, {768, 721}, {755, 585}, {702, 464}, {624, 364}, {497, 323}, {374, 271}};

}  // namespace

Elbow::Elbow()
    : TreatmentLevel({.level = 2,
                       .boyAt = {505, 135},
                       .girlAt = {543, 8},
                       .hideSleeve = true,
                       .panel = {kDesignButtons, 360, -350, 100, 50},
                       .opening = [this] {
                           meter().down(1.0f);
                           panels().rise(iodinePanel, 1.0f);
                       },
                       .bandageToolBack = [this] { panels().rise(bandagePanel, 0.5f); }}) {}

void Elbow::createLevelNodes() {
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});
    armShadow = Gen->GetSprite(this, 1, "MVR_010421_V2HandShd.png", {517, 302});
    arm = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V2Hand%i.png", CharNo), {517, 302});
    redDirt = Gen->GetSprite(this, 1, "MVR_010421_V2RedDirt.png", {627, 255});
    rashes = Gen->GetSprite(this, 1, "MVR_010421_V2Rashes.png", {675, 279});
    const Vec2 greenAt[] = {{646, 292}, {678, 248}, {629, 214}};
    for (int k = 1; k <= 3; ++k)
        greenDirt[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V2GreenDirt%i.png", k), greenAt[k - 1]);
    woundCream = Gen->GetSprite(this, 0.25f, "MVR_010421_V2OintmentDrop1.png", {644, 249});
    woundCream->setVisible(false);
    armBandage = Gen->GetSprite(this, 1, "MVR_010421_V2Bandage1.png", {517, 302});
    armBandage->setVisible(false);

    // The swab panels carry their swab as a child: only the swab is taken.
    iodinePanel = Gen->GetSprite(this, 1, "MVR_010421_V2LodineP.png", {135, -285});
    iodineIcon = Gen->GetSprite(iodinePanel, 1, "MVR_010421_V2LodineP1.png", {125, 110});
    iodineIconStain = Gen->GetSprite(iodineIcon, 1, "MVR_010421_V2LodineP2.png", Gen->GetCenter(iodineIcon), 0, 0);
    alcoholPanel = Gen->GetSprite(this, 1, "MVR_010421_V2AlcoholP.png", {135, -285});
    alcoholIcon = Gen->GetSprite(alcoholPanel, 1, "MVR_010421_V2AlcoholP1.png", {125, 110});
    alcoholIconStain =
        Gen->GetSprite(alcoholIcon, 1, "MVR_010421_V2AlcoholP2.png", Gen->GetCenter(alcoholIcon), 0, 0);
    ointmentPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool1.png", {135, -355});
    swabPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool2.png", {135, -355});
    scannerPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool3.png", {135, -355});

    iodineSwab = Gen->GetSprite(this, 1, "MVR_010421_V2LodineU1.png", kParked, 5);
    iodineSwabStain = Gen->GetSprite(iodineSwab, 1, "MVR_010421_V2LodineU2.png", Gen->GetCenter(iodineSwab), 0, 0);
    alcoholSwab = Gen->GetSprite(this, 1, "MVR_010421_V2AlcoholU1.png", kParked, 5);
    alcoholSwabStain =
        Gen->GetSprite(alcoholSwab, 1, "MVR_010421_V2AlcoholU2.png", Gen->GetCenter(alcoholSwab), 0, 0);
    ointmentTube = Gen->GetSprite(this, 1, "MVR_010421_V2OintmentU1.png", kParked, 5);
    swab = Gen->GetSprite(this, 1, "MVR_010421_V2CottonU.png", kParked, 5);
    swabStain = Gen->GetSprite(swab, 1, "MVR_010421_V2CottonUF.png", Gen->GetCenter(swab), 0, 0);

    xray = createXray(this, numberedImage("MVR_010421_V2Sceletone%i.png", CharNo), CharNo == 1 ? Vec2{130, 40} : Vec2{130, 0},
                      {670, 240});

    // The close-up covers the arm from the zoom on; the operation is drawn over it.
    zoomView = Gen->GetSprite(this, 0, numberedImage("MVR_010421_V2ZBG%i.png", CharNo), background->position());
    drawEdgesOut(zoomView);
    for (int k = 1; k <= 6; ++k) {
        zoomBandage[k] = Gen->GetSprite(zoomView, 1, numberedImage("MVR_010421_V2ZBandage1%i.png", k), {348, 724});
        zoomBandage[k]->setVisible(false);
    }
    injectionDot = Gen->GetSprite(this, 1, "MVR_010421_V2InjectionDot.png", {518, 711}, 0, 0);
    markerLine = Gen->GetVerticalProgress(this, 1, "MVR_010421_V2Line1.png", {359, 552});
    // The scalpel cuts from the top down.
    incisionLine = Gen->GetVerticalProgress(this, 1, "MVR_010421_V2ZCutClsAn6.png", {359, 552});
    incisionLine->setMidpoint({0.5f, 1});
    incisionLine->setPercentage(10);
    incision = Gen->GetSprite(this, 1, "MVR_010421_V2ZCutOpnAn1.png", {359, 552});
    incision->setVisible(false);
    boneLine = Gen->GetHorizontalProgress(this, 1, "MVR_010421_V2Line2.png", {460, 530});
    drillHole = Gen->GetSprite(this, 0.3f, "MVR_010421_V2ZHall.png", {458, 526});
    drillHole->setVisible(false);
    boneCrack = Gen->GetSprite(this, 1, "MVR_010421_V2ZBoneCreck.png", {455, 530});
    boneCrack->setVisible(false);
    for (int i = 1; i <= 12; ++i) {
        stitches[i] = Gen->GetSprite(this, 0, "MVR_010421_V2ZStich.png", kParked);
        stitches[i]->setAnchorPoint({1, 0.5f});
        stitches[i]->setRotation(5.0f * float(i - 1));
        stitches[i]->setPosition(kStitchAt[i]);
    }
    stitchCream = Gen->GetSprite(this, 0.1f, "MVR_010421_V2OintmentDrop2.png", {440, 510});
    stitchCream->setAnchorPoint({0.7f, 0.4f});
    stitchCream->setVisible(false);
    for (int k = 1; k <= 6; ++k)
        bandageLayers[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V2ZBandage1%i.png", k), {345, 580}, 0, 0);

    syringePanel = Gen->GetSprite(this, 1, "CMN_PnlInj1.png", {595, -230});
    markerPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool5.png", {595, -230});
    scalpelPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool6.png", {575, -270});
    scissorsPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool7.png", {575, -270});
    cutterPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool8.png", {545, -270});
    tweezersPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool9.png", {575, -270});
    drillPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool10.png", {595, -340});
    boltPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool11.png", {575, -270});
    hammerPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool12.png", {575, -270});
    needlePanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool13.png", {545, -270});
    creamPanel = Gen->GetSprite(this, 1, "MVR_010421_V2PnlTool1.png", {575, -270});
    bandagePanel = Gen->GetSprite(this, 1, "MVR_010421_V2BandagePanel1.png", {575, -270});

    syringe = heldTool("MVR_010421_V2InjectionUAn1.png", -30);
    marker = heldTool("MVR_010421_V2MarkerU.png", 60);
    scalpel = heldTool("MVR_010421_V2KnifeU.png", -30);
    scissors = heldTool("MVR_010421_V2ScissorUAn1.png", 0);
    cutter = heldTool("MVR_010421_V2CutterUAn1.png", 120);
    tweezers = heldTool("MVR_010421_V2TwizzerU1.png", 30, {0.5f, 0.8f});
    drill = heldTool("MVR_010421_V2DrillU.png", -45, {0.3f, 0.3f});
    bolt = heldTool("MVR_010421_V2BoltAn1.png", 30);
    hammer = heldTool("MVR_010421_V2HammerU.png", -60, {0.5f, 0.3f});
    needle = heldTool("MVR_010421_V2NeedleU.png", 50, {0.2f, 0});
    creamTube = heldTool("MVR_010421_V2OintmentU1.png", 15);
    bandageRoll = heldTool("MVR_010421_V2BandageU1.png", 0);
    cutterButton = Gen->GetSprite(cutter, 1, "MVR_010421_V2CutterUBtn.png", {65, 170});
    drillTip = Gen->GetSprite(drill, 1, "MVR_010421_V2DrillFAn1.png", {368, 285}, -1);

    tray = Gen->GetSprite(this, 1, "CMN_Tray.png", kParked, 2);
    trayPiece = Gen->GetSprite(tray, 1, "MVR_010421_V2ZBoneCreck.png", {185, 110});
    trayPiece->setVisible(false);

    bandageSkins = {{bandagePanel, kDesignButtons},
                    {bandageRoll, "MVR_010421_V2BandageU%i.png"},
                    {armBandage, "MVR_010421_V2Bandage%i.png"}};
    for (int k = 1; k <= 6; ++k)
        for (Sprite* layer : {bandageLayers[k], zoomBandage[k]})
            bandageSkins.push_back({layer, numberedImage("MVR_010421_V2ZBandage%%i%i.png", k)});
    createStages();
}

void Elbow::createStages() {
    using K = StageKind;
    using H = HintKind;
    carry = {.tweezers = tweezers,
             .icon = tweezersPanel,
             .items = {boneCrack},
             .drop = {55, 265, 100, 100},
             .dropHint = tray,
             .emptyImage = "MVR_010421_V2TwizzerU1.png",
             .heldImage = [](int) { return std::string("MVR_010421_V2TwizzerU2.png"); },
             .inTray = {trayPiece},
             .done = [this] { Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true}); }};
    cutScissors = {incision, frameList("MVR_010421_V2ScissorUAn%i.png", 2, 6),
                   frameList("MVR_010421_V2ZCutOpnAn%i.png", 2, 6), frameList("MVR_010421_V2ScissorUAn%i.png", 5, 2),
                   frameList("MVR_010421_V2ZCutClsAn%i.png", 2, 5)};
    // The two swabs soak up a little with every dab (up to their full stain),
    // and each leaves its stain on its icon when it goes home; the burst of
    // either comes on the first green spot once its marks are gone.
    struct Dab {
        float percent;
        int fade;
    };
    auto swabRow = [this](Sprite* panel, Sprite* swabTool, Sprite* icon, Sprite* iconStain, Sprite* swabStain,
                          std::vector<Node*> marks, Finish end, Dab dab, int soakBy) {
        auto leaveStain = [iconStain, swabStain] { iconStain->setOpacity(swabStain->opacity()); };
        return marksRow(*this,
                        {.kind = StageKind::Rub, .icon = panel, .tool = swabTool, .targets = std::move(marks),
                         .back = ReturnForm::Custom, .toolOffset = {50, -65}, .probeOffset = {100, -130},
                         .hides = icon, .pickUpTurn = 150, .returnTurn = 0, .finish = end,
                         .returned =
                             [this, leaveStain](Stage& st) {
                                 leaveStain();
                                 plainReturn(st);
                             }},
                        {.loop = kRubSound,
                         .percent = dab.percent,
                         .step = dab.fade,
                         .each = [swabStain, soakBy](Node*) { soak(swabStain, soakBy); },
                         .burstEach = false,
                         .burstAtEnd = greenDirt[1],
                         .atEnd = leaveStain});
    };
    // The scan leads to the cream on the wound.
    Stage scan = xrayStage(*this, xray, scannerPanel);
    scan.hintTarget = woundCream;
    Stage injection = injectionStage(*this, {syringePanel, syringe, injectionDot, {606, 577}});
    injection.entry.wait = 0.5f;
    // The tweezers take the piece with their tips, far below the grip.
    Stage pieceOut = carryStage(*this, carry);
    pieceOut.probeOffset = {-185, -340};
    stages = {
        // 1 iodine on the green spots; the meter comes back for the alcohol
        swabRow(iodinePanel, iodineSwab, iodineIcon, iodineIconStain, iodineSwabStain,
                {greenDirt[1], greenDirt[2], greenDirt[3]}, {.meterBack = 1.0f}, {0.66f, 5}, 2),
        // 2 alcohol on the rash
        swabRow(alcoholPanel, alcoholSwab, alcoholIcon, alcoholIconStain, alcoholSwabStain, {rashes}, {}, {0.4f, 1},
                1),
        // 3 cream onto the wound (the probe at the tube's nozzle, turned with it)
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = ointmentPanel, .tool = ointmentTube, .probeOffset = {75, 125},
                    .hintTarget = woundCream, .pickUpTurn = 120, .returnTurn = 0, .finish = {.meterBack = 1.0f}},
                   {woundCream, {575, 130}, 0.5f, 0.5, false}),
        // 4 rubbing the cream in: the graze fades with the cream but stays on
        // the arm, and the cream spreads as it fades
        wipeRow(*this, {.kind = K::Rub, .icon = swabPanel, .tool = swab, .hintTarget = woundCream},
                {.mark = woundCream, .stain = swabStain, .over = woundCream, .loop = kRubSound, .each = [this] {
                     fade(redDirt, 2);
                     woundCream->setScale(woundCream->scale() + 0.004f);
                 }}),
        // 5 the X-ray scan
        scan,
        // 6 the zoom
        {.kind = K::Tap, .finish = {.openAfter = 1.0f},
         .began = [this](Stage& st, Vec2 p, Vec2) { zoomTap(*this, st, p, Rect{620, 190, 100, 100}, zoomView); },
         .customHint = [](const Stage&) { return Hint{HintKind::Tap, {670, 240}}; }},
        // 7 the injection, its panel coming up as the close-up opens
        injection,
        // 8 the cutting line on the skin
        strokeRow(*this,
                  {.kind = K::Drag, .icon = markerPanel, .tool = marker, .probeOffset = {-135, -80},
                   .hintTarget = boneLine},
                  markerLine,
                  {markerLine, 0.02, "Common_DrawSnd.mp3", {324, 440}, {{1.0, {565, 550}}, {1.0, {680, 790}}}},
                  [this] { burst(markerLine); }),
        // 9 the cut
        strokeRow(*this,
                  {.kind = K::Drag, .icon = scalpelPanel, .tool = scalpel, .probeOffset = {-85, 140},
                   .hintTarget = boneLine},
                  markerLine,
                  {.line = incisionLine,
                   .step = 0.02,
                   .sound = "Common_DrawSnd.mp3",
                   .start = {601, 566},
                   .path = {{1.3, {516, 352}}, {0.7, {289, 224}}},
                   .begins = [this] { markerLine->runAction(sequence(fadeOut(2.0), hide())); }},
                  [this] {
                      incisionLine->setVisible(false);
                      incision->setVisible(true);
                      burst(markerLine);
                  }),
        // 10 spreading the cut: the scissors stay in it, holding it open, until stage 18
        {.kind = K::Drag, .icon = scissorsPanel, .tool = scissors, .probeOffset = {185, 170}, .hintTarget = boneLine,
         .finish = {.tool = ToolAfter::Stays, .openAfter = 1.0f},
         .work = [this](Stage& st, Vec2) { spreadCut(*this, st, {250, 330}, cutScissors); }},
        // 11 the line across the bone, the marker's panel coming up again at once
        strokeRow(*this,
                  {.kind = K::Drag, .icon = markerPanel, .tool = marker, .probeOffset = {-135, -80},
                   .hintTarget = boneLine, .entry = {.wait = 0.5f}},
                  boneLine, {boneLine, 0.01, "Common_DrawSnd1.mp3", {567, 632}, {{1.0, {620, 584}}}},
                  [this] { burst(boneLine); }),
        // 12 the bone cut
        {.kind = K::Drag, .icon = cutterPanel, .tool = cutter, .probeOffset = {145, -85}, .hintTarget = boneLine,
         .work = on(&Elbow::cutterSnip)},
        // 13 the loose piece into the tray
        pieceOut,
        // 14 the drill, whose panel is the tall one
        {.kind = K::Drag, .icon = drillPanel, .tool = drill, .probeOffset = {130, 380}, .hintTarget = drillHole,
         .entry = {.distance = 600}, .work = on(&Elbow::drillOn)},
        // 15 the bolt: it stays in the hole, and its panel is not needed again
        ontoRow(*this,
                {.kind = K::Drag, .icon = boltPanel, .tool = bolt, .probeOffset = {20, 30}, .hintTarget = drillHole,
                 .finish = {.tool = ToolAfter::Stays}},
                {.target = drillHole, .at = {430, 487}, .burst = false, .then = [this] {
                     bolt->setTexture("MVR_010421_V2BoltAn2.png");
                     playSound("Common_TackSnd.mp3");
                     burst(bolt);
                 }}),
        // 16 the hammer onto the bolt: it rests with its head on the bolt, turned
        // up so that its handle ends on the screen
        ontoRow(*this,
                {.kind = K::Drag, .icon = hammerPanel, .tool = hammer, .probeOffset = {-226, 243},
                 .hintTarget = drillHole, .finish = {.tool = ToolAfter::Stays, .openAfter = 0.5f}},
                {.target = bolt, .at = {574, 173}, .turn = -45}),
        // 17 five blows, and the hammer goes home
        {.kind = K::Tap, .icon = hammerPanel, .tool = hammer, .hint = H::Tap, .hintTarget = hammer,
         .finish = {.openAfter = 1.0f}, .began = tap(&Elbow::hammerBlow)},
        // 18 the scissors let go, and go home
        {.kind = K::Tap, .icon = scissorsPanel, .tool = scissors, .hint = H::Tap, .hintTarget = scissors,
         .began = [this](Stage& st, Vec2 p, Vec2) { letCutClose(*this, st, p, cutScissors); }},
        // 19 the needle on the first stitch
        needleStage(*this, needlePanel, needle, stitches[1]),
        // 20 twelve stitches
        stitchRow(*this,
                  {.kind = K::Tap, .icon = needlePanel, .tool = needle, .hint = H::Tap, .hintTarget = needle},
                  {.seam = incision,
                   .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                   .pull = [](int n) { return Vec2{float(3 * n - 43), float(4 * (n - 1))}; },
                   .drawn = [this](int n) { incision->setTexture(numberedImage("MVR_010421_V2ZStichAn%i.png", n)); },
                   .tapSound = false}),
        // 21 cream on the seam
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = creamPanel, .tool = creamTube, .probeOffset = {-140, 40},
                    .hintTarget = stitchCream, .returnTurn = 0, .finish = {.meterBack = 1.0f}},
                   {stitchCream, {585, 475}, 0.25f, 1.0, true}),
        // 22 rubbing it in with the finger, whose touch starts the sound
        creamInRow(*this, {.kind = K::Rub},
                   {stitchCream, kRubSound, stitchCream, stitchCream, nullptr, 0.00375f, 0.5f, {390, 461}, {470, 549}}),
        // 23 choosing and laying on the bandage
        layRow(*this,
               {.kind = K::Drag, .icon = bandagePanel, .tool = bandageRoll, .probeOffset = {-100, 0},
                .finish = {.tool = ToolAfter::Stays, .openAfter = 0.5f}},
               {.onto = bandageLayers[1]->boundingBox(),
                .move = [] { return spawn(moveTo(0.5, kTurnStart[1]), rotateBy(0.5, 5)); },
                .burstAt = bandageLayers[1],
                .hintAt = [this] { return bandageLayers[1]->position(); }}),
        // 24 six turns of the bandage, and the way back out of the close-up to the bandaged arm
        wrapRow(*this,
                {.kind = K::Tap, .icon = bandagePanel, .tool = bandageRoll, .hint = H::Tap, .hintTarget = bandageRoll},
                {.roll = bandageRoll,
                 .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                 .lay = [](int n) { return moveTo(1.0, kTurnEnd[n]); },
                 .toStart = [](int n) { return spawn(moveTo(0.5, kTurnStart[n]), rotateBy(0.5, 5)); },
                 .reopens = false},
                {.closeUp = zoomView, .dressed = armBandage, .tidy = [this] {
                     incision->setVisible(false);
                     stitchCream->setVisible(false);
                     for (int i = 1; i <= 12; ++i) stitches[i]->setVisible(false);
                     for (int k = 1; k <= 6; ++k) {
                         bandageLayers[k]->setVisible(false);
                         zoomBandage[k]->setVisible(true);
                     }
                 }}),
    };
}

