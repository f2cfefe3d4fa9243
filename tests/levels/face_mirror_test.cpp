// The patient's face mirrored through the close-ups: in every level, for
// both patients, at each stage the autoplay reaches, the mirror shows
// exactly while a close-up fills the screen, plays the animation the
// patient's skeleton plays at the same moment of it, and covers none of the
// stage's targets, the hint's points or the meter; a tap on it does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/cli/Autoplay.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

class FaceMirrorThroughTheCloseUps : public LevelFixture,
                                     public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // A node's box in the level's layer, whatever it is a child of.
    Rect inLayer(const Node* node) const {
        const Rect box = node->boundingBox();
        const Node* parent = node->parent();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 corner : {Vec2{box.minX(), box.minY()}, Vec2{box.maxX(), box.minY()}, Vec2{box.minX(), box.maxY()},
                            Vec2{box.maxX(), box.maxY()}}) {
            const Vec2 p = level()->convertToNodeSpace(parent->convertToWorldSpace(corner));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Whether a box reaches into the mirror's disc.
    static bool meetsDisc(const Rect& box, Vec2 middle, float radius) {
        const float dx = std::clamp(middle.x, box.minX(), box.maxX()) - middle.x;
        const float dy = std::clamp(middle.y, box.minY(), box.maxY()) - middle.y;
        return dx * dx + dy * dy < radius * radius;
    }
    // A close-up fills the screen: a shown picture over the whole design area.
    bool inCloseUp() {
        for (const auto& child : level()->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (!sprite || !sprite->isVisible() || sprite->opacity() == 0 || sprite->scaleX() < 1) continue;
            const Rect box = sprite->boundingBox();
            if (sprite->localZOrder() >= 0 && box.containsPoint({0, 0}) && box.containsPoint({768, 1024}) &&
                sprite->imageName() != "CMN_MainBG.png")
                return true;
        }
        return false;
    }
};

TEST_P(FaceMirrorThroughTheCloseUps, MirrorsThePatientAndCoversNothingTheChildNeeds) {
    const auto [levelNo, charNo] = GetParam();
    startLevel(levelNo, charNo);
    const FaceMirror* mirror = level()->patientMirror();
    const auto* patient = dynamic_cast<const SkeletonAnimation*>(
        findImage(charNo == 1 ? "MVR_30321_boy.json" : "MVR_30321_girl.json"));
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(patient, nullptr);
    Autoplay player;
    int lastStage = 0, closeUps = 0;
    bool tapped = false;
    playWhile(player, [&] {
        const int number = level()->currentStage();
        const Hint hint = level()->shownHint();
        if (number == lastStage || hint.kind == HintKind::None) return true;
        lastStage = number;
        const std::string where = "level " + std::to_string(levelNo) + " stage " + std::to_string(number);
        const bool closeUp = inCloseUp();
        EXPECT_EQ(mirror->isShown(), closeUp) << where;
        if (!closeUp) return true;
        ++closeUps;
        EXPECT_FLOAT_EQ(mirror->scaleX(), 1) << where;
        // The same animation, at the same moment of it.
        const auto* face = mirror->playing();
        const auto* body = patient->current(1);
        EXPECT_TRUE(face && body) << where;
        if (face && body) {
            EXPECT_EQ(face->animation().name, body->animation().name) << where;
            EXPECT_NEAR(face->animationTime(), body->animationTime(), 1.0 / 30) << where;
        }

        const Vec2 middle = mirror->position();
        const float radius = FaceMirror::kRadius;
        const Stage& stage = level()->stage(number);
        for (const Node* target : stage.targets) {
            if (!target->isVisible() || target == stage.tool) continue;
            EXPECT_FALSE(meetsDisc(inLayer(target), middle, radius)) << where << ": " << target->imageName();
        }
        if (stage.hintTarget) {
            EXPECT_FALSE(meetsDisc(inLayer(stage.hintTarget), middle, radius))
                << where << ": the hint's target " << stage.hintTarget->imageName();
        }
        // The hint's hand reaches about 30 round its points.
        for (Vec2 point : {hint.a, hint.b, hint.c}) {
            if (point == Vec2{0, 0}) continue;
            EXPECT_FALSE(meetsDisc({point.x, point.y, 0, 0}, middle, radius + 30))
                << where << ": the hint at (" << point.x << ", " << point.y << ")";
        }
        const Node* meter = findImage("CMN_ProgressF.png");
        EXPECT_FALSE(meetsDisc(inLayer(meter), middle, radius)) << where << ": the meter";

        // A tap on the mirror is no touch on anything.
        if (!tapped && !level()->isTouchLocked()) {
            tapped = true;
            tap(world(middle));
            frames(2);
            EXPECT_EQ(level()->currentStage(), number) << where;
            EXPECT_FALSE(level()->isTouchLocked()) << where;
            EXPECT_EQ(level()->shownHint().kind, hint.kind) << where;
        }
        return true;
    });
    EXPECT_TRUE(level()->isComplete());
    EXPECT_FALSE(mirror->isShown());
    EXPECT_EQ(closeUps > 0, levelNo != 6);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelBothPatients, FaceMirrorThroughTheCloseUps,
                         ::testing::Combine(::testing::ValuesIn(gameLevelNumbers()), ::testing::Values(1, 2)),
                         levelAndPatient);

}  // namespace
