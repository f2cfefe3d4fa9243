// The page's loading screen waiting for the packs it is about to need
// (app/web/PagePacks.h): its clock goes only as far as the share of the
// bytes in, and on once all are in; a level asked for before its packs are
// in is opened through the loading screen between levels.
#include "app/web/PagePacks.h"
#include "common/SceneTable.h"
#include "engine/progress_timer.h"
#include "tests/loading/loading_fixture.h"

using namespace engine;

namespace {

double gShare = 0;
int gAsked = -1;
double share(int level) {
    gAsked = level;
    return gShare;
}

class PageLoading : public Loading {
protected:
    // Runs frames as the page does, up to `seconds` of the screen's time or until the clock holds.
    double runUntilHeld(double seconds) {
        while (Director::instance().time() < seconds && !packs.holdsTheClock()) frames(1);
        return Director::instance().time();
    }
    void TearDown() override {
        setLevelPreparation(nullptr);
        Loading::TearDown();
    }
    PagePacks packs{&share};
};

}  // namespace

TEST_F(PageLoading, BetweenLevelsTheBarGoesAsFarAsTheBytesAndTheLevelComesOnceAllAreIn) {
    gShare = 0.5;
    start(3);
    const double held = runUntilHeld(10);
    EXPECT_EQ(gAsked, 3);
    EXPECT_NEAR(held, PagePacks::kLevelStartsAt * 0.5, 3.0 / 60);  // the page sees the screen a frame or two late
    EXPECT_NEAR(static_cast<ProgressTimer*>(node(kBar))->percentage(), 37, 1.5);
    // Held, nothing moves on however long the page waits; once in, the level comes at 5 s.
    EXPECT_TRUE(packs.holdsTheClock());
    gShare = 1;
    EXPECT_GE(runUntilHeld(5.2), 5.2);
    EXPECT_EQ(screen(), nullptr) << "the level replaced the loading screen";
}

TEST_F(PageLoading, TheFirstScreenOffersPlayOnlyOnceTheMenusAreIn) {
    gShare = 0;
    start(0);
    EXPECT_LT(runUntilHeld(10), 0.1);
    EXPECT_EQ(gAsked, 0);
    EXPECT_EQ(node(kPlay)->position().y, -225.0f);
    gShare = 0.99;
    EXPECT_NEAR(runUntilHeld(10), PagePacks::kPlayComesAt * 0.99, 3.0 / 60);
    EXPECT_EQ(node(kPlay)->position().y, -225.0f) << "Play stays away";
    gShare = 1;
    EXPECT_GE(runUntilHeld(8), 8.0);
    EXPECT_EQ(node(kPlay)->position().y, 275.0f) << "Play rolled in";
}

TEST_F(PageLoading, ALevelWhosePacksAreNotInIsOpenedThroughTheLoadingScreen) {
    start(0);
    setLevelPreparation([](int) { return false; });
    Ptr<Scene> scene = createLevelScene(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "LoadingScreen");
    setLevelPreparation([](int) { return true; });
    EXPECT_EQ(createLevelScene(2)->name(), "Elbow");
}
