// What a stage asks a child to treat (a sore, dirt, a germ, a cut, a
// splinter) lies on the skin it belongs to: when each stage's hint comes
// up, the middle of every mark the stage works on is drawn on the body
// picture shown beneath it (the hand, the arm, or the close-up's skin),
// in every level and for both patients.
#include <gtest/gtest.h>

#include <set>

#include "app/cli/Autoplay.h"
#include "engine/sprite.h"
#include "tests/levels/frame/level_fixture.h"
#include "tests/support/picture_pixels.h"

using namespace engine;

namespace {

// Each level's pictures of the body: the limb on the table and its close-ups.
const std::set<std::string>& bodyPictures() {
    static const std::set<std::string> pictures = {
        "MVR_010421_V1Hand.png",  "MVR_010421_V1MiniBG.png", "MVR_010421_V2Hand1.png", "MVR_010421_V2Hand2.png",
        "MVR_010421_V2ZBG1.png",  "MVR_010421_V2ZBG2.png",   "MVR_010421_V3Hand.png",  "MVR_010421_V3ZBG.png",
        "MVR_010421_V4Hand1.png", "MVR_010421_V4Hand2.png",  "MVR_010421_V4ZBG1.png",  "MVR_010421_V4ZBG2.png",
        "MVR_010421_V5Hand1.png", "MVR_010421_V5ZBG.png",    "MVR_010421_V6Hand.png",
    };
    return pictures;
}

// The shown sprites of a subtree in the order they are drawn.
void drawOrder(Node* node, std::vector<const Sprite*>& out) {
    if (!node->isVisible()) return;
    const auto& children = node->children();
    size_t k = 0;
    for (; k < children.size() && children[k]->localZOrder() < 0; ++k) drawOrder(children[k].get(), out);
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->opacity() > 0) out.push_back(sprite);
    for (; k < children.size(); ++k) drawOrder(children[k].get(), out);
}

class MarksOnSkin : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MarksOnSkin, EveryMarkAStageTreatsLiesOnTheBodyBeneathIt) {
    const auto [levelNo, charNo] = GetParam();
    startLevel(levelNo, charNo);
    Autoplay player;
    int lastStage = 0, marks = 0;
    playWhile(player, [&] {
        const int number = level()->currentStage();
        if (number == lastStage || level()->shownHint().kind == HintKind::None) return true;
        lastStage = number;
        const Stage& stage = level()->stage(number);
        std::vector<const Sprite*> drawn;
        drawOrder(level(), drawn);
        // The marks' middles in world space: the stage's targets shown, the
        // target its hint leads to (shown or waiting to be), the point of a
        // fixed area it works on.
        std::vector<std::pair<std::string, Vec2>> points;
        auto add = [&](const Node* node, bool evenHidden) {
            const auto* mark = dynamic_cast<const Sprite*>(node);
            if (!mark || mark == stage.tool || mark == stage.icon || bodyPictures().count(mark->imageName())) return;
            if (!evenHidden && std::find(drawn.begin(), drawn.end(), mark) == drawn.end()) return;
            const Rect box = mark->boundingBox();
            points.emplace_back(mark->imageName(), mark->parent()->convertToWorldSpace({box.midX(), box.midY()}));
        };
        for (const Node* target : stage.targets) add(target, false);
        add(stage.hintTarget, true);
        if (stage.hintAt) points.emplace_back("the area it works on", level()->convertToWorldSpace(*stage.hintAt));
        for (const auto& [name, middle] : points) {
            // The body picture drawn last round the mark's middle.
            const Sprite* body = nullptr;
            for (const Sprite* under : drawn)
                if (bodyPictures().count(under->imageName()) && under->scaleX() > 0 && under->scaleY() > 0 &&
                    under->boundingBox().containsPoint(under->parent()->convertToNodeSpace(middle)))
                    body = under;
            ++marks;
            const Vec2 inLayer = level()->convertToNodeSpace(middle);
            EXPECT_NE(body, nullptr) << "level " << levelNo << " stage " << number << ": " << name << " at ("
                                     << inLayer.x << ", " << inLayer.y << ") has no body picture beneath it";
            if (!body) continue;
            const Vec2 on = body->convertToNodeSpace(middle);
            EXPECT_TRUE(drawnAt(body->imageName(), int(on.x), int(on.y)))
                << "level " << levelNo << " stage " << number << ": " << name << " at (" << inLayer.x << ", "
                << inLayer.y << ") lies off " << body->imageName();
        }
        return true;
    });
    EXPECT_TRUE(level()->isComplete());
    EXPECT_GT(marks, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelBothPatients, MarksOnSkin,
                         ::testing::Combine(::testing::ValuesIn(gameLevelNumbers()), ::testing::Values(1, 2)),
                         levelAndPatient);

}  // namespace
