// The tweezers' carrying form on its own: three bare items, a tray with their
// pictures, and a host that only records what the form asks of its level.
#include <gtest/gtest.h>

#include "levels/frame/CarryForm.h"
#include "tests/levels/frame/recording_host.h"

using namespace engine;

namespace {

class CarryForm : public ::testing::Test {
protected:
    CarryForm() {
        for (int k = 0; k < 3; ++k) {
            items.push_back(boxAt({100.0f + 100 * float(k), 500}));
            pictures.push_back(boxAt({0, 0}));
            pictures.back()->setVisible(false);
        }
        carry = {.tweezers = tweezers.get(),
                 .icon = icon.get(),
                 .items = {items[0].get(), items[1].get(), items[2].get()},
                 .drop = {50, 250, 100, 100},
                 .dropHint = tray.get(),
                 .emptyImage = "empty.png",
                 .heldImage = [](int n) { return "holding" + std::to_string(n) + ".png"; },
                 .inTray = {pictures[0].get(), pictures[1].get(), pictures[2].get()},
                 .done = [this] { ++done; }};
    }
    // Takes item `n` (from 1) and lets it go over the drop square.
    void carryItem(Stage& st, int n) {
        host.probeAt(items[size_t(n - 1)]->position());
        st.work(st, {});
        host.probeAt({100, 300});
        st.work(st, {});
    }

    RecordingHost host;
    Ptr<Sprite> tweezers = boxAt({600, 100}), icon = boxAt({190, 150}), tray = boxAt({100, 300});
    std::vector<Ptr<Sprite>> items, pictures;
    Carrying carry{};
    int done = 0;
};

TEST_F(CarryForm, TakesTheFirstItemMetAndLetsItGoOnlyOverTheDropSquare) {
    Stage st = carryStage(host, carry);
    st.began(st, {190, 150}, {});
    EXPECT_TRUE(st.toolHeld);
    host.probeAt({300, 500});
    st.work(st, {});
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_EQ(tweezers->opacity(), Carrying::kHolding);
    EXPECT_EQ(tweezers->imageName(), "holding3.png");
    // Holding one, the tweezers take no other.
    host.probeAt({100, 500});
    st.work(st, {});
    EXPECT_TRUE(items[0]->isVisible());
    // Beside the drop square nothing is let go; inside it the item's own picture shows.
    host.probeAt({200, 300});
    st.work(st, {});
    EXPECT_EQ(tweezers->opacity(), Carrying::kHolding);
    host.probeAt({100, 300});
    st.work(st, {});
    EXPECT_EQ(tweezers->opacity(), Carrying::kEmpty);
    EXPECT_EQ(tweezers->imageName(), "empty.png");
    EXPECT_TRUE(pictures[2]->isVisible());
    EXPECT_FALSE(pictures[0]->isVisible());
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"Common_Plucker1.mp3", "Common_Plucker2.mp3"}));
    EXPECT_EQ(host.finished, 0);
}

TEST_F(CarryForm, OnceEveryItemIsInTheTrayItBurstsAndTheStageIsFinished) {
    Stage st = carryStage(host, carry);
    carryItem(st, 2);
    carryItem(st, 1);
    EXPECT_EQ(host.finished, 0);
    carryItem(st, 3);
    EXPECT_EQ(host.bursts, 1);
    EXPECT_EQ(host.finished, 1);
    EXPECT_TRUE(st.stepDone);
    EXPECT_EQ(done, 1);
}

TEST_F(CarryForm, AlikePicturesFillTheTrayInOrder) {
    carry.alike = true;
    Stage st = carryStage(host, carry);
    carryItem(st, 3);
    EXPECT_TRUE(pictures[0]->isVisible());
    EXPECT_FALSE(pictures[2]->isVisible());
}

TEST_F(CarryForm, LetGoHoldingTheTweezersStayAndTheHintLeadsFromThemToTheTray) {
    Stage st = carryStage(host, carry);
    Hint hint = st.customHint(st);
    EXPECT_EQ(hint.kind, HintKind::Double);
    EXPECT_EQ(hint.a, icon->position());
    EXPECT_EQ(hint.b, items[0]->position());
    EXPECT_EQ(hint.c, tray->position());
    host.probeAt(items[0]->position());
    st.work(st, {});
    st.returned(st);
    EXPECT_EQ(host.plainReturns, 0);
    EXPECT_EQ(host.touchesOpened, 1);
    hint = st.customHint(st);
    EXPECT_EQ(hint.kind, HintKind::Move);
    EXPECT_EQ(hint.a, tweezers->position());
    // Now only the tweezers themselves are taken up, not the icon.
    st.toolHeld = false;
    st.began(st, {190, 150}, {});
    EXPECT_FALSE(st.toolHeld);
    st.began(st, {600, 100}, {});
    EXPECT_TRUE(st.toolHeld);
    // Empty, they go home as a plain tool does.
    host.probeAt({100, 300});
    st.work(st, {});
    st.returned(st);
    EXPECT_EQ(host.plainReturns, 1);
}

}  // namespace
