// The forms that work through a row one tap at a time (stitches, a row of
// items, the turns of a bandage) and the roll laid on, on their own: bare boxes in an empty scene
// and a host that records what a form asks of its level. Each row keeps its
// own count, so two rows never disturb each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "levels/frame/StitchForm.h"
#include "levels/frame/TapForms.h"
#include "levels/frame/BandageForms.h"
#include "tests/levels/frame/recording_host.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

class RowForms : public GameFixture {
protected:
    void SetUp() override {
        boot();
        scene_ = Scene::create("forms");
        Director::instance().replaceScene(scene_.get(), 0);
        frames(1);
    }
    // A bare box in the running scene, so that its actions play.
    Sprite* box(Vec2 at) {
        Ptr<Sprite> s = boxAt(at);
        scene_->addChild(s.get());
        return s.get();
    }
    std::vector<Sprite*> row(std::initializer_list<Vec2> places) {
        std::vector<Sprite*> boxes;
        for (Vec2 at : places) boxes.push_back(box(at));
        return boxes;
    }

    RecordingHost host;
    Ptr<Scene> scene_;
};

TEST_F(RowForms, TheNeedleSewsEachStitchInTurnAndFinishesAfterTheLast) {
    const std::vector<Sprite*> stitches = row({{100, 100}, {200, 100}, {300, 100}});
    Sprite* seam = box({200, 200});
    Sprite* needle = box({100, 100});
    Stage st{.tool = needle};
    std::vector<int> drawn;
    const Stitching sewing{.seam = seam,
                           .stitches = stitches,
                           .pull = [](int) { return Vec2{}; },
                           .drawn = [&](int n) { drawn.push_back(n); },
                           .tapSound = false};
    stitchTap(host, st, {500, 500}, sewing);  // beside the needle: nothing
    EXPECT_TRUE(drawn.empty());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(st.step, n);
        stitchTap(host, st, needle->position(), sewing);
        seconds(1);
        if (n < 3) {
            EXPECT_EQ(needle->position(), stitches[size_t(n)]->position()) << "waits on stitch " << n + 1;
        }
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(host.bursts, 1);
    EXPECT_EQ(host.touchesOpened, 2);
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), "Common_StitchSnd.mp3"), 3);
}

// The tool waits beside the next item between taps; after the last it is
// finished with the level's part, and another row starts at its first item.
TEST_F(RowForms, ARowOfTapsBurstsEachItemAndKeepsItsOwnCount) {
    const std::vector<Sprite*> items = row({{100, 300}, {200, 300}, {300, 300}});
    Sprite* tool = box({100, 300});
    Stage first{.tool = tool}, other{.tool = tool};
    const TapSteps steps{{items.begin(), items.end()}, {5, 50}};
    std::vector<Node*> worked;
    auto work = [&](Node* item, int) -> ActionPtr {
        worked.push_back(item);
        return delayTime(0.5);
    };
    int levelsPart = 0;
    for (int n = 1; n <= 3; ++n) {
        tapStep(host, first, tool->position(), steps, work, [&] { ++levelsPart; });
        seconds(1.5);
        if (n < 3) {
            EXPECT_EQ(tool->position(), (items[size_t(n)]->position() + Vec2{5, 50}));
        }
    }
    EXPECT_EQ(worked, (std::vector<Node*>{items[0], items[1], items[2]}));
    EXPECT_EQ(host.bursts, 3);
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(levelsPart, 1);
    tapStep(host, other, tool->position(), steps, work);
    EXPECT_EQ(worked.back(), items[0]);
}

// A row of drills waits by the holes while it works the screws in them, is
// given each item's number, and does its last work once, before the stage is finished.
TEST_F(RowForms, ARowOfTapsCanWaitByOtherPlacesAndEndsWithItsLastWork) {
    const std::vector<Sprite*> screws = row({{100, 310}, {200, 310}});
    const std::vector<Sprite*> holes = row({{100, 300}, {200, 300}});
    Sprite* driver = box({100, 300});
    Stage st{.tool = driver};
    std::vector<int> numbers;
    int lastWork = 0, finishedAtLast = -1;
    TapSteps steps{.items = {screws.begin(), screws.end()}, .waitAt = {0, 20}, .waitBy = {holes.begin(), holes.end()}};
    steps.last = [&] {
        ++lastWork;
        finishedAtLast = host.finished;
    };
    auto work = [&](Node*, int n) -> ActionPtr {
        numbers.push_back(n);
        return delayTime(0.5);
    };
    tapStep(host, st, driver->position(), steps, work);
    seconds(1.5);
    EXPECT_EQ(driver->position(), (holes[1]->position() + Vec2{0, 20}));
    EXPECT_EQ(lastWork, 0);
    tapStep(host, st, driver->position(), steps, work);
    seconds(1);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(lastWork, 1);
    EXPECT_EQ(finishedAtLast, 0) << "the last work comes before the stage is finished";
    EXPECT_EQ(host.finished, 1);
}

// A roll whose stage reopens is marked done while each turn is laid, and
// open again for the next; the last turn ends the dressing instead.
TEST_F(RowForms, TheRollLaysEachTurnAndTheLastEndsTheDressing) {
    const std::vector<Sprite*> layers = row({{100, 500}, {200, 500}});
    for (Sprite* layer : layers) layer->setOpacity(0);
    Sprite* roll = box({100, 500});
    Stage st{.tool = roll};
    int done = 0;
    const Wrapping turns{.roll = roll,
                         .layers = layers,
                         .lay = [](int) { return delayTime(1.0); },
                         .toStart = [roll](int) { return moveTo(0.5, roll->position()); },
                         .reopens = true,
                         .done = [&] { ++done; }};
    wrapTap(host, st, roll->position(), turns);
    EXPECT_TRUE(st.stepDone);
    seconds(1.5);
    EXPECT_FALSE(st.stepDone);
    EXPECT_EQ(layers[0]->opacity(), 255);
    EXPECT_EQ(layers[1]->opacity(), 0);
    EXPECT_EQ(done, 0);
    wrapTap(host, st, roll->position(), turns);
    seconds(1.5);
    EXPECT_EQ(layers[1]->opacity(), 255);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(host.touchesOpened, 1);
}

// The roll is laid on only once the probe reaches the first turn's place;
// the hint taps the icon until the designs were opened, then leads there.
TEST_F(RowForms, TheRollIsLaidWhereTheProbeMeetsTheFirstTurn) {
    Sprite* icon = box({600, 100});
    Sprite* firstTurn = box({300, 300});
    Stage st{.icon = icon, .tool = box({600, 100})};
    EXPECT_EQ(bandageHint(host, st, firstTurn->position()).kind, HintKind::Tap);
    icon->setOpacity(254);
    const Hint lead = bandageHint(host, st, firstTurn->position());
    EXPECT_EQ(lead.kind, HintKind::Move);
    EXPECT_EQ(lead.b, firstTurn->position());
    host.probeAt({250, 250});
    EXPECT_FALSE(layBandage(host, st, firstTurn->boundingBox(), nullptr, firstTurn));
    EXPECT_EQ(host.finished, 0);
    host.probeAt({290, 290});
    EXPECT_TRUE(layBandage(host, st, firstTurn->boundingBox(), nullptr, firstTurn));
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(host.bursts, 1);
}

}  // namespace
