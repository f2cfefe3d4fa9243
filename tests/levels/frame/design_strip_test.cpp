// The bandage design strip dragged by hand, in every level, for both
// patients on the desktop screen, a squeezed phone and a tall phone in the
// fit layout: the hint on a design goes while a finger drags
// the strip and comes back on the first free design the strip shows where it
// has come to rest, a tap there chooses that design, and the level is then
// finished by its hints.
#include <iterator>
#include <string>

#include "app/Scenes.h"
#include "app/cli/Autoplay.h"
#include "common/LevelList.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;

namespace {

// A drag of the strip, in world units from the middle of its view.
struct Scroll {
    const char* name;
    float dx;        // how far, negative to the left
    int steps;       // moves of the drag: a fling makes few
    float thenBack;  // a second drag the other way, if not 0
    // Design 1 bought with a video first: it is the first free design, and
    // a fling to the left takes it out of the strip's view.
    bool buyFirst;
    // The strip dragged again while the video offer for design 3 is up.
    bool duringOffer;
};

const Scroll kScrolls[] = {
    {"ShortLeft", -60, 6, 0, false, false},
    {"LongLeft", -400, 30, 0, false, false},
    {"LeftThenShortRight", -400, 20, 90, false, false},
    {"FlingTheFirstFreeDesignOffTheScreen", -700, 2, 0, true, false},
    {"DuringTheVideoOffer", -120, 8, 0, false, true},
};

// The screens the strip is scrolled on.
const TestScreen kStripScreens[] = {
    {"Desktop", {768, 1024}, TargetPlatform::Desktop, ScreenLayout::Exact},
    {"Android", {1080, 1920}, TargetPlatform::Android, ScreenLayout::Exact},
    {"FitAndroid1440x3200", {1440, 3200}, TargetPlatform::Android, ScreenLayout::Fit},
};

struct StripRun {
    std::string name;
    int level;
    const Scroll* scroll;
    int charNo;
    const TestScreen* screen;
};

void PrintTo(const StripRun& r, std::ostream* os) { *os << r.name; }

class DesignStripScrolled : public LevelFixture, public ::testing::WithParamInterface<StripRun> {
protected:
    const DesignPanel& panel() const { return level()->designPanel(); }
    static Vec2 middle(const Node* node) {
        const Size s = node->contentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    Vec2 stripMiddle() const { return middle(panel().designPanel); }
    // A drag of finger 1 in world units, one move a frame; the hint is
    // looked at before the finger lifts.
    void dragStrip(float dx, int steps) {
        const Vec2 from = stripMiddle(), to = from + Vec2{dx, 0};
        rt().touchDown(rt().toPixels(from));
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            rt().touchMove(rt().toPixels(from + (to - from) * (float(i) / float(steps))));
        }
        frames(1);
        hintWhileDragged = level()->shownHint().kind;
        rt().touchUp(rt().toPixels(to));
        frames(1);
    }
    void offerAnswered(int design, const Node* answer) {
        tap(middle(panel().button(design)));
        seconds(0.6);
        ASSERT_EQ(panel().videoPopup->opacity(), DesignPanel::kPopupShown);
        tap(middle(answer));
        seconds(0.6);
    }
    HintKind hintWhileDragged = HintKind::None;
};

TEST_P(DesignStripScrolled, TheHintFollowsTheStripAndTheLevelFinishesByIt) {
    const StripRun run = GetParam();
    const Scroll& scroll = *run.scroll;
    startLevel(run.level, run.charNo, *run.screen);
    Autoplay player(run.charNo);
    // Up to the strip at rest at its left end, with its hint on.
    playWhile(player, [&] {
        return level()->shownHint().kind == HintKind::None || !panel().designPanel->isEnabled() ||
               !panel().designPanel->isAtRest();
    });
    ASSERT_EQ(player.state(), Autoplay::State::Playing) << player.message();
    ASSERT_TRUE(panel().designPanel->isEnabled());
    int first = 2;  // designs 1, 3 and 5 are offered for a video
    if (scroll.buyFirst) {
        offerAnswered(1, panel().videoYes);
        first = 1;
        ASSERT_FALSE(panel().isLocked(1));
        EXPECT_EQ(level()->shownHint().a, level()->convertToNodeSpace(middle(panel().button(1))));
    }

    dragStrip(scroll.dx, scroll.steps);
    EXPECT_EQ(hintWhileDragged, HintKind::None) << "a hint on a design that the strip moves away";
    if (scroll.thenBack != 0) dragStrip(scroll.thenBack, scroll.steps);
    if (scroll.duringOffer) {
        const float restedAt = panel().designPanel->innerContainer()->position().x;
        tap(middle(panel().button(3)));
        seconds(0.6);
        ASSERT_EQ(panel().videoPopup->opacity(), DesignPanel::kPopupShown);
        dragStrip(100, 8);
        EXPECT_EQ(panel().designPanel->innerContainer()->position().x, restedAt) << "the strip moved under the offer";
        tap(middle(panel().videoNo));
        seconds(0.6);
    }
    EXPECT_LT(panel().designPanel->innerContainer()->position().x, 0);

    // The hint on the first free design the strip shows, at its middle as it rests.
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Tap);
    const Button* shown = panel().button(scroll.buyFirst ? first + 1 : first);
    EXPECT_EQ(hint.a, level()->convertToNodeSpace(middle(shown)));
    const Rect screen = Director::instance().screenInWorld();
    EXPECT_TRUE(screen.containsPoint(world(hint.a)));

    // The autoplay follows the hint to the end of the level.
    playToEnd(player);
    EXPECT_EQ(events("complete").size(), 1u);
}

std::vector<StripRun> runs() {
    registerScenes();
    std::vector<StripRun> list;
    for (const LevelEntry& entry : gameLevels()) {
        int k = 0;
        for (const Scroll& scroll : kScrolls) {
            // Each level meets both patients and every screen over its scrolls.
            const int charNo = 1 + k % 2;
            const TestScreen& screen = kStripScreens[(k + entry.number) % std::size(kStripScreens)];
            ++k;
            list.push_back({"L" + std::to_string(entry.number) + scroll.name + (charNo == 1 ? "Boy" : "Girl") +
                                screen.name,
                            entry.number, &scroll, charNo, &screen});
        }
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DesignStripScrolled, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<StripRun>& info) { return info.param.name; });

}  // namespace
