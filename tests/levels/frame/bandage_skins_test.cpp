// A design chosen on the panel reskins every bandage picture of the level
// with it, and the panel keeps the choice: the last one counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/Autoplay.h"
#include "levels/frame/TreatmentScene.h"
#include "tests/levels/frame/level_fixture.h"
#include "toolkit/ImageNames.h"

using namespace engine;

namespace {

// A level's bandage pictures, as the design's patterns name them ("%i" the
// design); the first is the design buttons' own, which the strip always shows
// once for each design.
struct Skins {
    int level;
    std::vector<std::string> patterns;
};

// Each pattern passes through numberedImage twice. This pass fills in the layer number, counted
// from 1, and turns the doubled percent into the single "%i" left for the design:
// "MVR_010421_V2ZBandage%%i%i.png" at layer 3 becomes "MVR_010421_V2ZBandage%i3.png", and design 4
// later makes it "MVR_010421_V2ZBandage43.png".
std::vector<std::string> layers(const char* pattern, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(numberedImage(pattern, k));
    return out;
}

// The order of the two numbers differs: level 1 names its layers layer first, levels 2 to 5 design
// first. Level 6 has no numbered layers.
std::vector<Skins> skins() {
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {1, with({"MVR_010421_V1PnlTool14%i.png", "MVR_010421_V1UseTool14%i.png"},
                 layers("MVR_010421_V1Bandage%i%%i.png", 4))},
        {2, with({"MVR_010421_V2BandagePanel%i.png", "MVR_010421_V2BandageU%i.png", "MVR_010421_V2Bandage%i.png"},
                 layers("MVR_010421_V2ZBandage%%i%i.png", 6))},
        {3, with({"MVR_010421_V1PnlTool14%i.png", "MVR_010421_V1UseTool14%i.png"},
                 layers("MVR_010421_V3Bandage%%i%i.png", 5))},
        {4, with({"MVR_010421_V2BandagePanel%i.png", "MVR_010421_V2BandageU%i.png", "MVR_010421_V4Bandage%i.png"},
                 layers("MVR_010421_V4Bandage%%i%i.png", 5))},
        {5, with({"MVR_010421_V2BandagePanel%i.png", "MVR_010421_V5BandageU%i.png", "MVR_010421_V5Bandage%i.png"},
                 layers("MVR_010421_V5Bandage%%i%i.png", 5))},
        {6, {"MVR_010421_V6BandageP%i.png", "MVR_010421_V6Bandage%i.png"}},
    };
}

class BandageSkins : public LevelFixture, public ::testing::WithParamInterface<Skins> {
protected:
    // The middle is taken in the button's own space and converted, so the tap lands wherever the
    // strip has moved the button.
    void tapButton(const Node* button) {
        const Size s = button->contentSize();
        tap(button->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    size_t showing(const std::string& pattern, int design) const {
        return collect(numberedImage(pattern.c_str(), design)).size();
    }
};

TEST_P(BandageSkins, EveryBandagePictureTakesTheLastDesignChosen) {
    const Skins& level = GetParam();
    startLevel(level.level);
    Autoplay player;
    // The parameter named level hides the fixture's method, hence this->.
    const DesignPanel& panel = this->level()->designPanel();
    playWhile(player, [&] { return !panel.designPanel->isEnabled(); });
    // The play can also end without the panel opening, so this stops the test before it taps.
    ASSERT_TRUE(panel.designPanel->isEnabled());
    // 0 stands for no design chosen yet.
    EXPECT_EQ(panel.chosenDesign(), 0);
    // Designs 2 and 4 are never locked.
    tapButton(panel.button(2));
    tapButton(panel.button(4));
    EXPECT_EQ(panel.chosenDesign(), 4);
    for (size_t n = 0; n < level.patterns.size(); ++n) {
        const std::string& pattern = level.patterns[n];
        // For the first pattern the strip's own button counts as 1, so design 2 must show exactly
        // once and design 4 at least twice; for the others it is none and at least one.
        const size_t button = n == 0 ? 1 : 0;
        EXPECT_EQ(showing(pattern, 2), button) << pattern << ": the first choice is replaced";
        EXPECT_GT(showing(pattern, 4), button) << pattern << " shows the design chosen";
    }
}

// The test names come from the level number, so a level may be listed only once in skins().
INSTANTIATE_TEST_SUITE_P(Levels, BandageSkins, ::testing::ValuesIn(skins()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
