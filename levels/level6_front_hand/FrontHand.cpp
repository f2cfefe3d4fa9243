#include "levels/level6_front_hand/FrontHand.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V6BandageP%i.png";
// The palm is the patient's right hand, its thumb on the right: the third
// bruise lies on the index finger, the first speck on the thumb's tip.
constexpr Vec2 kRedMarkAt[4] = {{}, {478, 443}, {199, 670}, {442, 690}};
constexpr Vec2 kRedSpotAt[6] = {{}, {154, 494}, {281, 598}, {364, 551}, {227, 282}, {396, 368}};
constexpr Vec2 kDustAt[6] = {{}, {508, 520}, {269, 742}, {422, 320}, {342, 373}, {173, 353}};
constexpr Vec2 kDrySkinAt[4] = {{}, {352, 501}, {282, 513}, {224, 494}};
constexpr Vec2 kSplinterAt[4] = {{}, {245, 490}, {415, 434}, {287, 357}};
// The seam runs down to the left in sewing order: each stitch lies 10 or 11 left of the one before
// and 7 or 8 below it.
constexpr Vec2 kStitchAt[9] = {{},         {309, 441}, {299, 434}, {288, 426}, {277, 418},
                               {266, 410}, {255, 402}, {245, 395}, {235, 388}};
// These are in the tray's own coordinates, since the pieces are its children.
constexpr Vec2 kTrayPieceAt[4] = {{}, {185, 100}, {135, 70}, {235, 70}};

}  // namespace

// The design strip of this level is the tall one.
FrontHand::FrontHand()
    : TreatmentLevel({.level = 6,
                       .boyAt = {590, 25},
                       .girlAt = {590, -50},
                       .hideSleeve = false,
                       .panel = {kDesignButtons, 320, -440, 175, 87.5f},
                       .rubSound = RubSoundOnReturn::Stopped,
                       .panels = PanelAfterUse::Stays,
                       .opening = [this] {
                           meter().down(1.0f);
                           panels().enterLeft(icePackPanel);
                           panels().enterRight(dropperPanel);
                       },
                       .bandageToolBack = [this] {
                           Gen->ObjEntryEffect(bandagePanel, {384, 150},
                               {.side = ScreenSide::Bottom, .delay = 0.5f, .flag = true});
                       }}) {}

void FrontHand::createLevelNodes() {
    hand = Gen->GetSprite(this, 1, "MVR_010421_V6Hand.png", {314, 456});
    for (int k = 1; k <= 3; ++k)
        redMarks[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V6RedInj%i.png", k), kRedMarkAt[k]);
    for (int k = 1; k <= 5; ++k) redSpots[k] = Gen->GetSprite(this, 1, "MVR_010421_V6RedRound.png", kRedSpotAt[k]);
    for (int k = 1; k <= 5; ++k)
        dustSpots[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V6Dust%i.png", k + 1), kDustAt[k]);
    for (int k = 1; k <= 3; ++k) drySkin[k] = Gen->GetSprite(this, 1, "MVR_010421_V6DrySkin.png", kDrySkinAt[k]);
    for (int k = 1; k <= 3; ++k) splinters[k] = Gen->GetSprite(this, 1, "MVR_010421_V6WoodSpike.png", kSplinterAt[k]);
    bloodStain = Gen->GetSprite(this, 1, "MVR_010421_V6Blood.png", {265, 424});
    // The cut is drawn on the blood but keeps its own opacity while the blood is wiped away.
    woundCut = Gen->GetSprite(bloodStain, 1, "MVR_010421_V6Cut.png", Gen->GetCenter(bloodStain));
    for (int k = 1; k <= 8; ++k) {
        stitches[k] = Gen->GetSprite(this, 0, "MVR_010421_V6Stich.png", kStitchAt[k]);
        stitches[k]->setRotation(60);
    }
    woundCream = Gen->GetSprite(this, 0.1f, "MVR_010421_V6Oint.png", bloodStain->position());
    woundCream->setRotation(-30);
    woundCream->setVisible(false);
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    icePackPanel = trayIcon("MVR_010421_V1PnlTool1.png", 190);
    dropperPanel = trayIcon("MVR_010421_V5DropperP.png", 540);
    tweezersPanel = trayIcon("MVR_010421_V1PnlTool7.png", 190);
    vacuumPanel = trayIcon("MVR_010421_V1PnlTool5.png", 540);
    scraperPanel = trayIcon("MVR_010421_V6DaphRmvP.png", 190);
    swabPanel = trayIcon("MVR_010421_V1PnlTool8.png", 540);
    needlePanel = trayIcon("MVR_010421_V1PnlTool12.png", 190);
    creamPanel = trayIcon("MVR_010421_V1PnlTool13.png", 540);
    bandagePanel = trayIcon("MVR_010421_V6BandageP.png", 384);

    icePack = heldTool("MVR_010421_V1UseTool1.png", 0);
    // The drop leaves 100 below the dropper and lands 6 above the spot it waits over.
    dropper = createDropper(this, {0, -100}, {-5, -55});
    tweezers = heldTool("MVR_010421_V6TwizzerU1.png", -50);
    vacuum = heldTool("MVR_010421_V1UseTool5.png", 0, {0.5f, 0.5f}, 10);
    vacuum->setAnchorPoint({0.55f, 0.85f});
    skinScraper = heldTool("MVR_010421_V6DaphRmvU.png", 0);
    swab = heldTool("MVR_010421_V4UseTool2.png", 0);
    swabStain = Gen->GetSprite(swab, 1, "MVR_010421_V4UseTool2F.png", Gen->GetCenter(swab), 0, 0);
    needle = heldTool("MVR_010421_V2NeedleU.png", 50);
    needle->setAnchorPoint({0.2f, 0});
    creamTube = heldTool("MVR_010421_V2OintmentU1.png", 15);
    bandage = heldTool("MVR_010421_V6Bandage1.png", 0);

    tray = Gen->GetSprite(this, 0.8f, "CMN_Tray.png", kParked, 0);
    for (int k = 1; k <= 3; ++k) {
        trayPieces[k] = Gen->GetSprite(tray, 1, "MVR_010421_V6WoodInTray.png", kTrayPieceAt[k]);
        trayPieces[k]->setVisible(false);
    }

    bandageSkins = {{bandagePanel, kDesignButtons}, {bandage, "MVR_010421_V6Bandage%i.png"}};
    createStages();
}

void FrontHand::createStages() {
    using K = StageKind;
    using H = HintKind;
    using R = ReturnForm;
    using T = ToolAfter;
    carry = {.tweezers = tweezers,
             .icon = tweezersPanel,
             .items = {splinters[1], splinters[2], splinters[3]},
             .drop = {50, 225, 100, 100},
             .dropHint = tray,
             .emptyImage = "MVR_010421_V6TwizzerU1.png",
             .heldImage = [](int) { return std::string("MVR_010421_V6TwizzerU2.png"); },
             .takenAtItsPoint = true,
             .inTray = {trayPieces[1], trayPieces[2], trayPieces[3]},
             .alike = true,
             .done = [this] { Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true}); }};
    // The tweezers are held below and left of the finger, their tips further
    // still; the tray comes in with them.
    Stage splintersOut = carryStage(*this, carry);
    splintersOut.toolOffset = {-30, -100};
    splintersOut.probeOffset = {-100, -200};
    splintersOut.finish.openAfter = 0.5f;
    splintersOut.entry.with = [this] {
        Gen->ObjEntryEffect(tray, {100, 300}, {.side = ScreenSide::Left, .delay = 1.0f, .flag = true});
    };
    const Stitching sewing{.seam = bloodStain,
                           .stitches = {std::begin(stitches) + 1, std::end(stitches)},
                           .pull = [](int) { return Vec2{-13, 18}; },
                           // The cut closes a little with every stitch.
                           .drawn =
                               [this](int) { woundCut->runAction(scaleTo(0.5, 1.0f, woundCut->scaleY() - 0.01f)); },
                           .tapSound = true};
    const char* const creamRub = "Common_Ointment2Snd.mp3";
    stages = {
        // 1 the ice pack on the red marks
        marksRow(*this,
                 {.kind = K::Rub, .icon = icePackPanel, .tool = icePack,
                  .targets = {redMarks[1], redMarks[2], redMarks[3]}, .back = R::Rubbing,
                  .finish = {.openAfter = 0.5f}},
                 {"Common_IcePackSnd.mp3", 0.66f, 5}),
        // 2 the dropper over the first red spot (its own box must meet the spot)
        ontoRow(*this,
                {.kind = K::Drag, .icon = dropperPanel, .tool = dropper.glass, .targets = {redSpots[1]},
                 .finish = {.tool = T::Stays, .openAfter = 0.5f}, .byOwnBox = true},
                {redSpots[1], {150, 655}}),
        // 3 five drops
        tapRow(*this,
               {.kind = K::Tap, .icon = dropperPanel, .tool = dropper.glass, .hint = H::Tap,
                .hintTarget = dropper.glass},
               {{std::begin(redSpots) + 1, std::end(redSpots)}, {5, 161}},
               [this](Node* spot, int) {
                   playSound("Tap Button.mp3");
                   return drip(*this, dropper, spot);
               }),
        // 4 the splinters into the tray
        splintersOut,
        // 5 the vacuum over the first dust speck
        ontoRow(*this,
                {.kind = K::Drag, .icon = vacuumPanel, .tool = vacuum, .targets = {dustSpots[1]},
                 .probeOffset = {-35, 238}, .finish = {.tool = T::Stays, .openAfter = 1.0f}},
                {dustSpots[1], {152, 322}}),
        // 6 five specks vacuumed; the meter comes in for the dry skin
        tapRow(*this,
               {.kind = K::Tap, .icon = vacuumPanel, .tool = vacuum, .hint = H::Tap, .hintTarget = vacuum,
                .finish = {.meterBack = 1.0f}},
               {{std::begin(dustSpots) + 1, std::end(dustSpots)}, {34, -245}},
               [this](Node* speck, int) {
                   speck->runAction(scaleTo(2.0, 0.0f));
                   playSound("Common_DirtVaccumSnd.mp3");
                   return delayTime(2.0);
               }),
        // 7 the dry skin scraped off; the meter comes straight back for the blood
        marksRow(*this,
                 {.kind = K::Rub, .icon = scraperPanel, .tool = skinScraper,
                  .targets = {drySkin[1], drySkin[2], drySkin[3]}, .back = R::Rubbing, .toolOffset = {0, 55},
                  .probeOffset = {0, 150}, .finish = {.openAfter = 0.5f, .meterBack = 0}},
                 {"Common_CreamRubbingSnd.mp3", 0.66f, 5}),
        // 8 the blood wiped off the cut: only the blood fades, the cut drawn on it stays
        wipeRow(*this, {.kind = K::Rub, .icon = swabPanel, .tool = swab, .targets = {bloodStain}, .back = R::Rubbing},
                {.mark = bloodStain, .stain = swabStain, .over = bloodStain, .loop = creamRub, .hides = false}),
        // 9 the needle on the first stitch
        needleStage(*this, needlePanel, needle, stitches[1]),
        // 10 eight stitches
        stitchRow(*this,
                  {.kind = K::Tap, .icon = needlePanel, .tool = needle, .hint = H::Tap, .hintTarget = needle,
                   .finish = {.openAfter = 0.5f}},
                  sewing),
        // 11 the cream on the seam
        squeezeRow(*this,
                   {.kind = K::Drag, .icon = creamPanel, .tool = creamTube, .probeOffset = {-140, 40},
                    .hintTarget = woundCream, .returnTurn = 0, .finish = {.openAfter = 1.0f, .meterBack = 0.5f}},
                   {woundCream, {411, 384}, 0.25f, 1.0, true}),
        // 12 rubbing it in with the finger: it starts anywhere on the hand but works only over the cut
        creamInRow(*this, {.kind = K::Rub},
                   {hand, nullptr, woundCream, bloodStain, creamRub, 0.0075f, 1, {250, 415}, {285, 445}}),
        // 13 choosing and laying on the bandage: it stays on the hand as the
        // finished dressing, the touches locked; its panel comes alone, in the middle
        designsFirst(*this,
                     ontoRow(*this,
                             {.kind = K::Drag, .icon = bandagePanel, .tool = bandage,
                              .finish = {.tool = T::Stays, .openAfter = Finish::kByLevel},
                              .entry = {.at = Vec2{384, 150}}},
                             {.target = bloodStain,
                              .at = {268, 426},
                              .then = [this] { completeLevel(); },
                              .sound = "Common_BandageSnd2.mp3"}),
                     [this] { return bloodStain->position(); }),
    };
}

