/*
 * Sets up the level: the constructor gives the base its settings, createLevelNodes makes the
 * sprites and particles, and createStages turns them into the table of 22 stages. The nodes have
 * to come first, because the table copies sprite pointers and reads some positions and boxes while
 * it is being built. The sprite arrays count from 1 and leave slot 0 null, so ranges handed to the
 * rows start at begin + 1. Closures in the table run later, during play, and reach the level
 * through `this`.
 */
#include "levels/level1_hand_back/HandBack.h"

#include "common/Globals.h"
#include "common/ScreenCover.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// The design buttons' pictures, which are also the bandage icon's in each design.
constexpr const char* kDesignButtons = "MVR_010421_V1PnlTool14%i.png";
// Entry 0 is a filler, so drop k stands at kWaterDrops[k] for k from 1 to 20, without the `k - 1`
// that lists such as pimpleAt need.
constexpr Vec2 kWaterDrops[21] = {{},         {332, 492}, {131, 377}, {203, 477}, {354, 611}, {354, 341}, {248, 300},
                                  {268, 402}, {174, 650}, {270, 701}, {177, 344}, {418, 538}, {339, 424}, {266, 523},
                                  {188, 538}, {208, 405}, {305, 360}, {269, 609}, {358, 686}, {308, 288}, {394, 455}};

}  // namespace

// No sprite of the level exists yet while this runs. The two closures therefore hold `this` and
// look up toolIcons when they are called, which has to be after createLevelNodes has filled it;
// until then its entries are null.
HandBack::HandBack()
    : TreatmentLevel({.level = 1,
                       .boyAt = {590, 25},
                       .girlAt = {590, -50},
                       .hideSleeve = false,
                       .panel = {kDesignButtons, 320, -390, 100, 50},
                       .rubSound = RubSoundOnReturn::StoppedByRubbing,
                       .panels = PanelAfterUse::Stays,
                       .opening = [this] {
                           // The icons brought in here belong to stages 1 and 2, and each comes
                           // from the side where createLevelNodes placed it: icon 1 at x 190, icon
                           // 2 at x 540.
                           meter().down(1.0f);
                           panels().enterLeft(toolIcons[1]);
                           panels().enterRight(toolIcons[2]);
                       },
                       .bandageToolBack = [this] { panels().enterRight(toolIcons[14], {540, 175}, 0.5f); }}) {}

// Works from the hand outwards: what lies on the skin, then the icons, the tools, the close-up
// with its tray, and last the stage table. A part that rides on another sprite, such as the
// cotton's stain or the tray's glass, can only be made after that sprite. The members are plain
// pointers and own nothing.
void HandBack::createLevelNodes() {
    // The hand, its rashes, its mask and its nail all stand at {236, 448}, so their pictures cover
    // one another; if one is moved, the others have to follow.
    hand = Gen->GetSprite(this, 1, "MVR_010421_V1Hand.png", {236, 448});
    handRashes = Gen->GetSprite(this, 1, "MVR_010421_V1HandRashes.png", {236, 448});
    // The local list counts from 0 and the member array from 1, hence `k - 1`. Stage 3 depends on
    // the first entry: its tool rests at {120, 295}, which is {123, 379} plus the offset {-3, -84}
    // that stage 4 uses for each pimple.
    const Vec2 pimpleAt[] = {{123, 379}, {186, 545}, {332, 505}, {322, 363}};
    for (int k = 1; k <= 4; ++k) pimples[k] = Gen->GetSprite(this, 1, "MVR_010421_V1Pimple.png", pimpleAt[k - 1]);
    const Vec2 dirtAt[] = {{176, 635}, {359, 667}, {403, 490}, {261, 362}};
    for (int k = 1; k <= 4; ++k) dirtSpots[k] = Gen->GetSprite(this, 1, "MVR_010421_V1LesserDirt.png", dirtAt[k - 1]);
    redMarks[1] = Gen->GetSprite(this, 1, "MVR_010421_V1RedInj1.png", {176, 668});
    // On the knuckle of the little finger, whole on the skin.
    redMarks[2] = Gen->GetSprite(this, 1, "MVR_010421_V1RedInj2.png", {360, 595});
    const Vec2 germAt[] = {{258, 694}, {378, 354}, {264, 570}, {89, 447}, {133, 321}};
    for (int k = 1; k <= 5; ++k) germSpots[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V1Germ%i.png", k), germAt[k - 1]);
    // Stage 7 parks the vacuum by the first speck: {263, 688} plus stage 8's offset {34, -245}
    // gives its resting place {297, 443}. Moving this speck means working that out again.
    const Vec2 dustAt[] = {{263, 688}, {269, 572}, {371, 363}, {135, 306}, {94, 452}};
    for (int k = 1; k <= 5; ++k) dustSpecks[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V1Dust%i.png", k), dustAt[k - 1]);
    skinFlaps[1] = Gen->GetSprite(this, 1, "MVR_010421_V1UpSkin1.png", {197, 422});
    skinFlaps[2] = Gen->GetSprite(this, 1, "MVR_010421_V1UpSkin2.png", {217, 283});
    // One list of places serves the blood, the cuts and the ointment, and cutTurn turns these and
    // the stitches alike, so the layers of a wound stay lined up. The first place also fixes where
    // stage 18 rests the ointment tube: {228, 487} plus {162, -12} is {390, 475}.
    const Vec2 cutAt[] = {{228, 487}, {360, 451}, {310, 310}};
    const float cutTurn[] = {0, 25, 55};
    for (int k = 1; k <= 3; ++k) {
        cutBloods[k] = Gen->GetSprite(this, 1, "MVR_010421_V1CutBlood.png", cutAt[k - 1]);
        cutBloods[k]->setRotation(cutTurn[k - 1]);
    }
    for (int k = 1; k <= 3; ++k) {
        cuts[k] = Gen->GetSprite(this, 1, "MVR_010421_V1Cut1.png", cutAt[k - 1]);
        cuts[k]->setRotation(cutTurn[k - 1]);
    }
    // The glass has places and turns of its own, because a piece sticks out beside its cut: the
    // first lies 28 to the right of cut 1 and 6 below it.
    const Vec2 glassAt[] = {{256, 481}, {379, 430}, {323, 286}};
    const float glassTurn[] = {-35, 0, 15};
    for (int k = 1; k <= 3; ++k) {
        glassPieces[k] = Gen->GetSprite(this, 1, "MVR_010421_V1CuttedGlass.png", glassAt[k - 1]);
        glassPieces[k]->setRotation(glassTurn[k - 1]);
    }
    handMask = Gen->GetSprite(this, 1, "MVR_010421_V1HandMask.png", {236, 448}, 0, 0);
    handNail = Gen->GetSprite(this, 1, "MVR_010421_V1HandNail.png", {236, 448});
    for (int k = 1; k <= 20; ++k) waterDrops[k] = Gen->GetSprite(this, 0, "MVR_010421_V1WaterDrop.png", kWaterDrops[k]);
    // Indexed by cut, then by stitch, both from 1, with fillers in row 0 and column 0;
    // stitchAt[2][1] is {378, 458}, the first stitch of the second cut.
    const Vec2 stitchAt[4][4] = {{},
                                 {{}, {241, 502}, {242, 489}, {241, 473}},
                                 {{}, {378, 458}, {372, 445}, {365, 431}},
                                 {{}, {328, 306}, {316, 297}, {302, 291}}};
    for (int c = 1; c <= 3; ++c)
        for (int s = 1; s <= 3; ++s) {
            stitches[c][s] = Gen->GetSprite(this, 0, "MVR_010421_V1CutStich.png", stitchAt[c][s]);
            // The anchor is the middle of the right edge, so the places above name the right end
            // of a stitch, and any scaling or turning happens about that end.
            stitches[c][s]->setAnchorPoint({1, 0.5f});
            stitches[c][s]->setRotation(cutTurn[c - 1]);
        }
    // The blobs do not show their final size here: stage 19 scales each one to 0.5, and stage 20
    // then adds 0.01 at a time as it is rubbed.
    for (int k = 1; k <= 3; ++k) {
        ointmentBlobs[k] = Gen->GetSprite(this, 0, "MVR_010421_V1Ointment2.png", cutAt[k - 1]);
        ointmentBlobs[k]->setRotation(cutTurn[k - 1]);
    }
    // The first number in the picture's name is the layer and the second the design, so the hand
    // starts out with design 1. Stage 21 takes its target box from layer 1 when the table is
    // built, so this place also decides where the strip may be dropped.
    for (int k = 1; k <= 4; ++k)
        bandageLayers[k] = Gen->GetSprite(this, 1, numberedImage("MVR_010421_V1Bandage%i%i.png", k, 1), {248, 395}, 0, 0);
    table = Gen->GetSprite(this, 1, "CMN_Table.png", {384, 50});

    // Icon 14 starts with design 1, the same picture that kDesignButtons gives for 1. The loop
    // below begins at 1 and never reads slot 0.
    const char* const iconImage[15] = {"",
                                       "MVR_010421_V1PnlTool1.png",
                                       "MVR_010421_V1PnlTool2.png",
                                       "MVR_010421_V1PnlTool3.png",
                                       "MVR_010421_V1PnlTool4.png",
                                       "MVR_010421_V1PnlTool5.png",
                                       "MVR_010421_V1PnlTool6.png",
                                       "MVR_010421_V1PnlTool7.png",
                                       "MVR_010421_V1PnlTool8.png",
                                       "MVR_010421_V1PnlTool9B.png",
                                       "MVR_010421_V1PnlTool10.png",
                                       "MVR_010421_V1PnlTool11.png",
                                       "MVR_010421_V1PnlTool12.png",
                                       "MVR_010421_V1PnlTool13.png",
                                       "MVR_010421_V1PnlTool141.png"};
    for (int k = 1; k <= 14; ++k) {
        // Odd icons up to 9 stand left and the rest right, so 9 gets x 190 but 11 and 13 get 540.
        // Icon 11 still comes in on the left, since its stage gives leftHigh as the entry place.
        // The height of -350 keeps them below the screen until they are called in.
        const bool left = k <= 9 && k % 2 == 1;
        toolIcons[k] = Gen->GetSprite(this, 1, iconImage[k], {left ? 190.0f : 540.0f, -350});
    }
    // Both parts are children of icon 9 and so move with it; their places are measured inside its
    // picture, not on the level. Stage 13 hides the stick while the tool is out, which leaves the
    // tube itself on the table.
    tubeStick = Gen->GetSprite(toolIcons[9], 1, "MVR_010421_V1PnlTool9Stick2.png", {150, 75});
    tubeFront = Gen->GetSprite(toolIcons[9], 1, "MVR_010421_V1PnlTool9F.png", Gen->GetCenter(toolIcons[9]));
    tubeFront->setVisible(false);

    // Tools 3 and 7 begin with a picture they return to later: frame 0 ends the squeezing
    // animation of stage 4, and picture 71 is the empty tweezers of stage 10.
    const char* const toolImage[15] = {"",
                                       "MVR_010421_V1UseTool1.png",
                                       "MVR_010421_V1UseTool2.png",
                                       "MVR_010421_V1UseTool3An0.png",
                                       "MVR_010421_V1UseTool4.png",
                                       "MVR_010421_V1UseTool5.png",
                                       "MVR_010421_V1UseTool6.png",
                                       "MVR_010421_V1UseTool71.png",
                                       "MVR_010421_V1UseTool8.png",
                                       "MVR_010421_V1UseTool9.png",
                                       "MVR_010421_V1UseTool101.png",
                                       "MVR_010421_V1UseTool11.png",
                                       "MVR_010421_V1UseTool12.png",
                                       "MVR_010421_V1UseTool13.png",
                                       "MVR_010421_V1UseTool141.png"};
    // The tweezers get order 15 because they work over the tray, which has 11; at 10, like the
    // other tools, they would pass behind it.
    for (int k = 1; k <= 14; ++k) toolSprites[k] = Gen->GetSprite(this, 1, toolImage[k], kParked, k == 7 ? 15 : 10);
    // The finger holds each tool by its handle.
    toolSprites[2]->setAnchorPoint({0.25f, 0.9f});
    // An anchor is a fraction of the picture counted from its lower left corner, so this one is
    // near the left edge, three quarters of the way up. Changing an anchor shifts the picture
    // against the finger, so the stage's probeOffset has to be checked with it.
    toolSprites[3]->setAnchorPoint({0.05f, 0.75f});
    toolSprites[4]->setAnchorPoint({0.75f, 0.25f});
    toolSprites[5]->setAnchorPoint({0.55f, 0.85f});
    toolSprites[7]->setAnchorPoint({0.8f, 0.85f});
    toolSprites[9]->setAnchorPoint({0.6f, 0.25f});
    toolSprites[12]->setAnchorPoint({0, 0});
    // Made as a child so that it travels with the cotton; stage 11 raises its opacity by 1 with
    // each wipe and stops at 255, since a higher value would wrap round in a uint8_t.
    cottonStain = Gen->GetSprite(toolSprites[8], 1, "MVR_010421_V1UseTool8F.png", Gen->GetCenter(toolSprites[8]), 0, 0);

    // The beam leaves the pen's point, where the probe works.
    Ptr<ParticleSystem> laser = ParticleSystem::create("Common_LaserPar.plist");
    // The place is in the pen picture's own coordinates, and the order of -1 below puts the beam
    // behind the pen.
    laser->setPosition({362, 801});
    toolSprites[2]->addChild(laser.get(), -1);
    // Stopped at once, so that nothing streams from the parked tool; stage 2 receives the
    // particles as its emitter. The local Ptr ends with this method, and from then on the tool's
    // list of children keeps the system alive for the plain pointer in the member.
    laser->stopSystem();
    laserParticles = laser.get();
    Ptr<ParticleSystem> spray = ParticleSystem::create("Common_SprayPar.plist");
    spray->setPosition({30, 245});
    toolSprites[10]->addChild(spray.get());
    spray->stopSystem();
    sprayParticles = spray.get();

    // The close-up has order 10 and the tray, the swatter and its icon have 11, so these three
    // stay in view when it opens over the level.
    miniView = Gen->GetSprite(this, 0, "MVR_010421_V1MiniBG.png", background->position(), 10);
    drawEdgesOut(miniView);
    tray = Gen->GetSprite(this, 1, "CMN_Tray.png", kParked, 11);
    const Vec2 trayGlassAt[] = {{125, 75}, {250, 80}, {185, 110}};
    // Hidden copies of the three pieces, already lying in the tray. Their order must match
    // carry.items, because both lists are handed to the carrying stage side by side.
    for (int k = 1; k <= 3; ++k) {
        trayGlass[k] = Gen->GetSprite(tray, 1, "MVR_010421_V1UseGlass.png", trayGlassAt[k - 1]);
        trayGlass[k]->setVisible(false);
    }
    miniToolIcon = Gen->GetSprite(this, 1, "MVR_010421_V1MiniPnlTool.png", kParked, 11);
    miniTool = Gen->GetSprite(this, 1, "MVR_010421_V1MiniUseTool.png", kParked, 11);

    // The layer's number comes first in its picture's name, then the design.
    bandageSkins = {{toolIcons[14], kDesignButtons}, {toolSprites[14], "MVR_010421_V1UseTool14%i.png"}};
    // The layer is filled in now and the design later: `%%i` comes out of this call as `%i`. For k
    // = 2 the stored pattern is MVR_010421_V1Bandage2%i.png, and design 3 then makes it
    // MVR_010421_V1Bandage23.png. The assignment above replaces the whole list, so it has to stand
    // before these additions.
    for (int k = 1; k <= 4; ++k)
        bandageSkins.push_back({bandageLayers[k], numberedImage("MVR_010421_V1Bandage%i%%i.png", k)});
    // Stays last: stage 16 asks stitches[1][1] for its position and stage 21 asks bandageLayers[1]
    // for its box during this call, and both would be null before the loops above have run.
    createStages();
}

// Fills the table in playing order. Shared kinds of work go through the frame's row makers, while
// stages with rules of their own name a HandBack method through `on` or `tap`. Several tools take
// two rows: a drag whose tool stays where it was put, then taps on that same tool, as in 3 and 4,
// 7 and 8, or 21 and 22. Such a pair has to remain together and in this order.
void HandBack::createStages() {
    // Short names for use while the table is built. Closures that run later go through `this`
    // instead, or copy the one sprite they need, as stage 22 does with its roll.
    Sprite* const* icon = toolIcons;
    Sprite* const* tool = toolSprites;
    using K = StageKind;
    using H = HintKind;
    using R = ReturnForm;
    using T = ToolAfter;
    // Filled before carryStage receives it, and kept as a member so that it outlives this method.
    // The drop box runs from 55 to 155 across and 265 to 365 up; its middle, {105, 315}, is
    // exactly where the tray comes to rest, so the two must change together. heldImage ignores its
    // index because one picture serves for all three pieces.
    carry = {.tweezers = tool[7],
             .icon = icon[7],
             .items = {glassPieces[1], glassPieces[2], glassPieces[3]},
             .drop = {55, 265, 100, 100},
             .dropHint = tray,
             .emptyImage = "MVR_010421_V1UseTool71.png",
             .heldImage = [](int) { return std::string("MVR_010421_V1UseTool72.png"); },
             .inTray = {trayGlass[1], trayGlass[2], trayGlass[3]},
             .alike = true,
             .done =
                 [this] {
                     // Runs when the carrying is done: the tray goes out on the left, the side it
                     // came in from.
                     meter().down();
                     Gen->ObjExitEffect(tray, {.side = ScreenSide::Left, .flag = true});
                 }};
    // The tweezers take the glass with their tips, left of and below the grip;
    // the tray comes in with them.
    Stage glass = carryStage(*this, carry);
    glass.probeOffset = {-190, -45};
    glass.finish.openAfter = 0.5f;
    // The tray starts one second late and stops at the middle of carry.drop.
    glass.entry.with = [this] {
        Gen->ObjEntryEffect(tray, {105, 315}, {.side = ScreenSide::Left, .delay = 1.0f, .flag = true});
    };
    // From the cream on, the tray icons stand a little higher.
    const Vec2 leftHigh{190, 165}, rightHigh{540, 175};
    // The second place in a tap row is where the tool stands relative to each mark, roughly or
    // exactly the reverse of the probeOffset in the drag row before it: {-162, 12} in 18 becomes
    // {162, -12} in 19. In 22 the roll moves 290 to the right for a layer, then back to x 280 and
    // 55 lower, so from its start at {280, 476} the next layer begins at {280, 421}.
    stages = {
        // 1 ice pack on the red marks
        marksRow(*this,
                 {.kind = K::Rub, .icon = icon[1], .tool = tool[1], .targets = {redMarks[1], redMarks[2]},
                  .back = R::Rubbing, .finish = {.openAfter = 0.5f, .meterBack = 0}},
                 {"Common_IcePackSnd.mp3", 1, 5}),
        // 2 laser on the dirt (the dirt shrinks a little as it burns away): a
        // pen whose point is below and right of the finger, so the hand
        // holding it stays over the patient's hand, off the face beside it,
        // and on the screen
        marksRow(*this,
                 {.kind = K::Rub, .icon = icon[2], .tool = tool[2],
                  .targets = {dirtSpots[1], dirtSpots[2], dirtSpots[3], dirtSpots[4]}, .back = R::Rubbing,
                  .probeOffset = {70, -120}, .emitter = laserParticles},
                 {"Common_LesserSnd.mp3", 1, 10, [](Node* spot) { spot->setScale(spot->scale() - 0.005f); }}),
        // 3 pimple tool onto the first pimple
        ontoRow(*this,
                {.kind = K::Drag, .icon = icon[3], .tool = tool[3], .targets = {pimples[1]}, .probeOffset = {0, 85},
                 .finish = {.tool = T::Stays, .openAfter = 1.0f}},
                {pimples[1], {120, 295}}),
        // 4 squeezing the pimples
        tapRow(*this,
               {.kind = K::Tap, .icon = icon[3], .tool = tool[3], .targets = {tool[3]}, .hint = H::Tap,
                .finish = {.openAfter = Finish::kAtOnce}},
               {{std::begin(pimples) + 1, std::end(pimples)}, {-3, -84}},
               [this](Node* pimple, int) {
                   playSound("Tap Button.mp3");
                   // The shrinking is timed to the squeeze: seven frames of 0.2 seconds make 1.4.
                   // With the pause, the returned action lasts 1.9 seconds, and its last frame, 0,
                   // puts the tool back in its resting picture.
                   pimple->runAction(scaleTo(1.4, 0.0f));
                   return sequence(animate(frameList("MVR_010421_V1UseTool3An%i.png", {1, 2, 3, 4, 5, 6, 0}), 0.2),
                                   delayTime(0.5));
               }),
        // 5 germ viewer onto the germs: it opens the germ game
        ontoRow(*this,
                {.kind = K::Drag, .icon = icon[4], .tool = tool[4], .targets = {germSpots[1]},
                 .probeOffset = {-170, 185}, .finish = {.tool = T::Stays, .openAfter = 1.0f}},
                {.target = germSpots[1], .at = {433, 448}, .burst = false, .then = [this] { openGermGame(); }}),
        // 6 the germ game, its swatter coming up with the close-up; the viewer goes home after it
        {.kind = K::Game, .icon = miniToolIcon, .tool = miniTool, .probeOffset = {0, 115},
         .finish = {.openAfter = Finish::kByLevel, .nextByLevel = true, .meterLeaves = true},
         .entry = {.motion = [](Node* swatter) {
             // The same place, side and delay as the tray gets in openGermGame, so the swatter and
             // the tray rise together.
             Gen->ObjEntryEffect(swatter, {384, float(82 - ToolPosI5)},
                 {.side = ScreenSide::Bottom, .delay = 0.5f, .flag = true});
         }},
         .work = on(&HandBack::swatGerms), .customHint = [this](const Stage&) { return germHint(); }},
        // 7 vacuum onto the dust
        ontoRow(*this,
                {.kind = K::Drag, .icon = icon[5], .tool = tool[5], .targets = {dustSpecks[1]},
                 .probeOffset = {-35, 238}, .finish = {.tool = T::Stays, .openAfter = 1.0f}},
                {dustSpecks[1], {297, 443}}),
        // 8 vacuuming the dust
        tapRow(*this,
               {.kind = K::Tap, .icon = icon[5], .tool = tool[5], .targets = {tool[5]}, .hint = H::Tap,
                .finish = {.openAfter = Finish::kAtOnce}},
               {{std::begin(dustSpecks) + 1, std::end(dustSpecks)}, {34, -245}},
               [this](Node* speck, int) {
                   // The speck takes 2 seconds to vanish and the returned wait is just as long; a
                   // shorter one would end the step with dust still showing.
                   speck->runAction(scaleTo(2.0, 0.0f));
                   playSound("Common_DirtVaccumSnd.mp3");
                   return delayTime(2.0);
               }),
        // 9 skin tool on the two flaps
        {.kind = K::Drag, .icon = icon[6], .tool = tool[6], .probeOffset = {0, 100}, .returnTurn = 0,
         .work = on(&HandBack::skinToolOn),
         .customHint = [this](const Stage& st) {
             // skinToolOn moves the step from 1 to 2 after the first flap, so the hint follows to
             // the second. A step of 0 would pick the null slot.
             return Hint{HintKind::Move, toolIcons[6]->position(), skinFlaps[st.step]->position()};
         }},
        // 10 tweezers carry the glass into the tray
        glass,
        // 11 cotton on the blood: it takes up a little of the blood it wipes, and the meter leaves full
        marksRow(*this,
                 {.kind = K::Rub, .icon = icon[8], .tool = tool[8],
                  .targets = {cutBloods[1], cutBloods[2], cutBloods[3]}, .back = R::Rubbing,
                  .finish = {.meterFull = true}},
                 {"Common_CottonRubSnd.mp3", 0.53f, 4,
                  [this](Node*) { cottonStain->setOpacity(uint8_t(std::min(255, cottonStain->opacity() + 1))); }}),
        // 12 opening the cream tube
        {.kind = K::Tap, .icon = icon[9], .targets = {icon[9]}, .hint = H::Tap, .finish = {.openAfter = 2.0f},
         .entry = {.at = leftHigh},
         .began = [this](Stage& st, Vec2 p, Vec2 world) { openTube(st, p, world); }},
        // 13 cream over the rash
        // (the stick comes out of the tube; the tube stays on the table)
        {.kind = K::Rub, .icon = icon[9], .tool = tool[9], .targets = {hand}, .back = R::Rubbing,
         .probeOffset = {-10, 145}, .hides = tubeStick,
         .finish = {.openAfter = 0.5f, .meterLeaves = true, .meterBack = 0}, .work = on(&HandBack::creamRub)},
        // 14 spraying the cream off
        {.kind = K::Rub, .icon = icon[10], .tool = tool[10], .targets = {hand}, .back = R::Rubbing,
         .probeOffset = {-75, 115}, .emitter = sprayParticles, .finish = {.meterLeaves = true, .meterBack = 0},
         .entry = {.at = rightHigh}, .work = on(&HandBack::sprayRub)},
        // 15 towel
        {.kind = K::Rub, .icon = icon[11], .tool = tool[11], .targets = {hand}, .back = R::Rubbing,
         .probeOffset = {0, 75}, .finish = {.openAfter = 0.5f, .meterLeaves = true}, .entry = {.at = leftHigh},
         .work = on(&HandBack::towelRub)},
        // 16 needle onto the first cut: its own box must meet the first stitch
        ontoRow(*this,
                {.kind = K::Drag, .icon = icon[12], .tool = tool[12], .targets = {cuts[1]}, .toolOffset = {-160, -70},
                 .probeOffset = {-160, -70}, .finish = {.tool = T::Stays, .openAfter = 0.5f},
                 .entry = {.at = rightHigh}, .byOwnBox = true},
                {.target = stitches[1][1], .at = stitches[1][1]->position(), .burst = false, .then = [this] {
                     // Stitching starts from the first cut, so the counter is set here, before
                     // stage 17 uses it. The row's own burst is off because its target is a
                     // stitch; the burst belongs on the cut.
                     cutSewn = 1;
                     burst(cuts[1]);
                 }}),
        // 17 stitching the three cuts
        {.kind = K::Tap, .icon = icon[12], .tool = tool[12], .began = tap(&HandBack::stitch),
         .customHint =
             [this](const Stage&) { return Hint{HintKind::Tap, toolSprites[12]->position() + Vec2{160, 70}}; }},
        // 18 ointment tube onto the first cut
        ontoRow(*this,
                {.kind = K::Drag, .icon = icon[13], .tool = tool[13], .targets = {cuts[1]}, .probeOffset = {-162, 12},
                 .finish = {.tool = T::Stays, .openAfter = 0.5f}},
                {cuts[1], {390, 475}}),
        // 19 ointment drops
        // (the tube waits right of the next cut)
        tapRow(*this,
               {.kind = K::Tap, .icon = icon[13], .tool = tool[13], .targets = {tool[13]}, .hint = H::Tap,
                .finish = {.openAfter = 0.5f, .meterBack = 0}},
               {{std::begin(ointmentBlobs) + 1, std::end(ointmentBlobs)}, {162, -12}},
               [this](Node* blob, int) {
                   // The blob's growth and the returned wait both take half a second, so the drop
                   // is finished when the step ends.
                   blob->runAction(scaleTo(0.5, 0.5f));
                   playSound("Common_Ointment1Snd.mp3");
                   return delayTime(0.5);
               }),
        // 20 spreading the ointment with the finger
        // (the ointment spreads as it is rubbed in; the finger's touch started its sound)
        marksRow(*this, {.kind = K::Rub, .targets = {std::begin(ointmentBlobs) + 1, std::end(ointmentBlobs)},
                         .back = R::Custom, .finish = {.openAfter = 0.5f},
         .began = [this](Stage& st, Vec2 p, Vec2) { fingerDown(*this, st, p, hand, "Common_Ointment2Snd.mp3"); },
         .returned = [this](Stage&) {
             // There is no tool to send home in this stage, so it brings its own ending, which
             // stops the rubbing sound begun by fingerDown.
             loop().stop();
             setAllTouch(0);
         },
         .customHint =
             [this](const Stage&) {
                 // Points at the first blob still visible; blob k and cut k share a place, so the
                 // cut can supply the position.
                 for (int k = 1; k <= 3; ++k)
                     if (ointmentBlobs[k]->isVisible()) {
                         // The finger is shown 20 to either side of the cut's middle: for cut 1 at
                         // {228, 487} it goes between x 208 and x 248.
                         const Vec2 c = cuts[k]->position();
                         return Hint{HintKind::Double, c - Vec2{20, 0}, c, c + Vec2{20, 0}};
                     }
                 // With no blob visible there is nothing left to rub, and the hint is empty.
                 return Hint{};
             }},
                 {nullptr, 0.66f, 5, [](Node* blob) { blob->setScale(blob->scale() + 0.01f); }}),
        // 21 choosing and placing the bandage (the probe at the strip's loose end)
        layRow(*this,
               {.kind = K::Drag, .icon = icon[14], .tool = tool[14], .back = R::Rubbing, .probeOffset = {-200, 0},
                .finish = {.tool = T::Stays, .openAfter = 0.5f}},
               {.onto = bandageLayers[1]->boundingBox(),
                .move = [] { return moveTo(0.5, {280, 476}); },
                .burstAt = cuts[1],
                .hintAt = [this] { return bandageLayers[1]->position(); }}),
        // 22 wrapping the hand
        wrapRow(*this,
                {.kind = K::Tap, .icon = icon[14], .tool = tool[14], .targets = {tool[14]}, .hint = H::Tap},
                {.roll = tool[14],
                 .layers = {std::begin(bandageLayers) + 1, std::end(bandageLayers)},
                 .lay = [](int) { return moveBy(1.0, {290, 0}); },
                 .toStart = [roll = tool[14]](int) { return moveTo(0.5, {280, roll->position().y - 55}); },
                 .reopens = true},
                {}),
    };
}

