// Level 5 by hand where the autoplay cannot tell: in the close-up every
// stage tests a fixed rectangle of the layer, so a touch or a probe just
// outside one does nothing and just inside it works. (The dropper's liquid
// is in the table of shared forms.)
#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

class NailSurgeryHands : public LevelFixture {
public:
    // What the table of rectangles below does with the level.
    using LevelFixture::down;
    using LevelFixture::findImage;
    using LevelFixture::level;
    using LevelFixture::move;
    using LevelFixture::playWhile;
    // The finger down on the hint's start: the stage's tool in the hand.
    void pickUp() { down(level()->shownHint().a); }

protected:
};

// A stage whose target is a rectangle of the layer.
struct Area {
    std::string name;
    int stage;
    Rect rect;
    // Where the rectangle can be tried: the stage's tool picked up (and what else it needs).
    std::function<void(NailSurgeryHands&)> ready;
    // Whether the stage did anything.
    std::function<bool(NailSurgeryHands&)> reacted;
};

void PrintTo(const Area& a, std::ostream* os) { *os << a.name; }

class FixedRectangles : public NailSurgeryHands, public ::testing::WithParamInterface<Area> {
protected:
    // Where the finger goes for the probe's box to lie `gap` outside the rectangle's side (negative: inside).
    Vec2 fingerFor(const Rect& r, int side, float gap) {
        const Rect box = level()->probeSprite()->boundingBox();
        const float w = box.size.width / 2 + gap, h = box.size.height / 2 + gap;
        const Vec2 mid{r.midX(), r.midY()};
        const Vec2 probeAt[] = {
            {r.minX() - w, mid.y}, {r.maxX() + w, mid.y}, {mid.x, r.minY() - h}, {mid.x, r.maxY() + h}};
        return probeAt[side] - level()->stage(GetParam().stage).probeOffset;
    }
};

TEST_P(FixedRectangles, NothingHappensJustOutsideAndTheStageWorksJustInside) {
    const Area& area = GetParam();
    reach(5, area.stage);
    area.ready(*this);
    const char* sides[] = {"left", "right", "below", "above"};
    for (int side = 0; side < 4; ++side) {
        move(fingerFor(area.rect, side, 1));
        frames(1);
        EXPECT_FALSE(area.reacted(*this)) << "1 unit " << sides[side];
    }
    move(fingerFor(area.rect, 0, -1));
    frames(1);
    EXPECT_TRUE(area.reacted(*this));
}

Node* image(NailSurgeryHands& t, const char* name) { return t.findImage(name); }
void pickUp(NailSurgeryHands& t) { t.pickUp(); }

const Area kAreas[] = {
    {"IcePackOnTheSwelling", 6, {275, 620, 100, 100}, pickUp,
     [](NailSurgeryHands& t) { return image(t, "MVR_010421_V5RedInjury.png")->opacity() != 255; }},
    {"SuctionOnTheSpot", 7, {395, 685, 50, 50}, pickUp,
     [](NailSurgeryHands& t) { return t.level()->stage(7).stepDone; }},
    {"TweezersTakeAPiece", 11, {330, 665, 100, 100}, pickUp,
     [](NailSurgeryHands& t) { return image(t, "MVR_010421_V5TwizzerU1.png") != nullptr; }},
    {"TweezersLetThePieceGoOnTheTray", 11, {55, 265, 100, 100},
     [](NailSurgeryHands& t) {
         t.pickUp();
         t.move({380 + 180, 715 + 140});
         ASSERT_NE(image(t, "MVR_010421_V5TwizzerU1.png"), nullptr);
     },
     [](NailSurgeryHands& t) { return image(t, "MVR_010421_V5NailInTray1.png")->isVisible(); }},
    {"SwabOnTheNail", 12, {320, 635, 150, 150}, pickUp,
     [](NailSurgeryHands& t) { return image(t, "MVR_010421_V5NailRedF.png")->opacity() != 255; }},
    {"TubeOnTheNail", 13, {320, 635, 150, 150}, pickUp,
     [](NailSurgeryHands& t) { return t.level()->stage(13).stepDone; }},
    {"RollOnTheNail", 14, {370, 685, 50, 50},
     [](NailSurgeryHands& t) {
         // The first tap opens the designs; the autoplay chooses one and closes them.
         Autoplay player;
         const Node* icon = image(t, "MVR_010421_V4ZPnlTool11.png");
         t.playWhile(player, [&] {
             return !(icon->opacity() == 254 && !t.level()->isTouchLocked() && !player.touching());
         });
         ASSERT_FALSE(t.level()->stage(14).toolHeld);
         t.pickUp();
         ASSERT_TRUE(t.level()->stage(14).toolHeld);
     },
     [](NailSurgeryHands& t) { return t.level()->stage(14).stepDone; }},
};

INSTANTIATE_TEST_SUITE_P(NailSurgery, FixedRectangles, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<Area>& info) { return info.param.name; });

TEST_F(NailSurgeryHands, TheNailTapCountsOnlyInsideItsRectangle) {
    reach(5, 5);
    ASSERT_TRUE(level()->stage(5).hintAt.has_value());
    ASSERT_EQ(level()->shownHint().a, *level()->stage(5).hintAt);
    // The rectangle (195, 705, 150, 150): one unit outside each side, then one inside.
    for (Vec2 outside : {Vec2{194, 780}, Vec2{346, 780}, Vec2{270, 704}, Vec2{270, 856}}) {
        tap(world(outside));
        frames(1);
        EXPECT_FALSE(level()->stage(5).stepDone) << outside.x << ", " << outside.y;
        EXPECT_FALSE(level()->isTouchLocked());
    }
    tap(world({196, 706}));
    EXPECT_TRUE(level()->stage(5).stepDone);
}

}  // namespace
