/*
 * Starts a level for a test and moves a finger over it, turning points in the level's layer into
 * world, then pixel, coordinates.
 */
#include "tests/levels/level_fixture.h"

#include "app/Globals.h"
#include "app/SceneTable.h"

using namespace engine;

void LevelFixture::startLevel(int number, int charNo, Size screen, TargetPlatform platform) {
    launch(screen, platform);
    CharNo = charNo;
    LEVEL_NO = number;
    Director::instance().replaceScene(createLevelScene(number).get(), 0);
    frames(1);
    ASSERT_NE(level(), nullptr);
}

Vec2 LevelFixture::world(Vec2 inLayer) const { return level()->convertToWorldSpace(inLayer); }

void LevelFixture::down(Vec2 p) { rt().touchDown(rt().toPixels(world(p))); }
void LevelFixture::move(Vec2 p) { rt().touchMove(rt().toPixels(world(p))); }
void LevelFixture::up(Vec2 p) { rt().touchUp(rt().toPixels(world(p))); }

void LevelFixture::slide(Vec2 from, Vec2 to, int moves) {
    // Starts at 1 so the last move lands exactly on `to`: 0 to 100 in 4 moves gives 25, 50, 75,
    // 100. No frame runs after it.
    for (int i = 1; i <= moves; ++i) {
        frames(1);
        move(from + (to - from) * (float(i) / float(moves)));
    }
}

void LevelFixture::rubAt(Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i) {
        frames(1);
        // Alternates sides so that successive moves differ by 16 units.
        move(at + Vec2{i % 2 == 0 ? 8.0f : -8.0f, 0});
    }
}
