// Level 5 treats one nail of four: the injured nail is drawn on the finger
// whose tap opens the close-up, alone, and the plaster of the end lies on it.
#include "tests/levels/frame/level_fixture.h"
#include "tests/levels/picture_alpha.h"

using namespace engine;

namespace {

class NailPictures : public LevelFixture {};

TEST_F(NailPictures, TheInjuredNailIsTheTappedOneAndThePlasterCoversIt) {
    startLevel(5);
    Node* hurt = findImage("MVR_010421_V5HandF.png");
    Node* plaster = findImage("MVR_010421_V5Bandage1.png");
    ASSERT_NE(hurt, nullptr);
    ASSERT_NE(plaster, nullptr);
    const Alpha alpha(hurt->imageName());
    ASSERT_GT(alpha.width(), 0);
    // What is drawn of the injured nail, in the level's units.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x) {
            if (alpha.at(float(x), float(y)) == 0) continue;
            const Vec2 p = level()->convertToNodeSpace(hurt->convertToWorldSpace({float(x), float(y)}));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    ASSERT_LE(x0, x1) << "nothing is drawn of the injured nail";
    // The close-up opens with a tap in this rectangle on the nail.
    const Rect tap{195, 705, 150, 150};
    EXPECT_TRUE(tap.containsPoint({x0, y0}) && tap.containsPoint({x1, y1}))
        << "the injured nail is drawn over (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    EXPECT_TRUE(plaster->boundingBox().containsPoint({(x0 + x1) / 2, (y0 + y1) / 2}));
}

}  // namespace
