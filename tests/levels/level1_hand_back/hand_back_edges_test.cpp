// Level 1's awkward moments played by hand: the autoplay brings the level to
// a stage, then the test's own finger does what a child might.
#include <filesystem>

#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "engine/particle_system.h"
#include "levels/level1_hand_back/HandBack.h"
#include "tests/assets/temp_folder.h"
#include "tests/levels/frame/level_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class HandBackEdges : public LevelFixture {};

// The generated assets, but for one picture cut to half its length.
class HandBackBrokenPicture : public LevelFixture {
protected:
    static constexpr const char* kHand = "MVR_010421_V1Hand.png";
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(MORVANE_TEST_ASSETS))
            if (entry.path().filename() != kHand) fs::create_symlink(entry.path(), folder_ / entry.path().filename().string());
        const std::string whole = morvane::assets::testing::readFile(fs::path(MORVANE_TEST_ASSETS) / kHand);
        morvane::assets::testing::writeFile(folder_ / kHand, whole.substr(0, whole.size() / 2));
        assetRoot_ = folder_.path().string();
    }
    morvane::assets::testing::TempFolder folder_;
};

TEST_F(HandBackBrokenPicture, IsNamedOnceAndKeepsItsDeclaredSizeSoTheLevelCanBeFinished) {
    testing::internal::CaptureStderr();
    startLevel(1);
    Autoplay player;
    playToEnd(player);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(kHand), std::string::npos) << err;
    // Nothing is drawn, but the hand keeps the 460 x 600 of the asset list.
    Node* hand = findImage(kHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->contentSize(), Size(460, 600));
}

TEST_F(HandBackEdges, LaserSoundAndParticlesRunFromTheFirstHitUntilTheFingerIsLifted) {
    reach(1, 2);
    const Hint hint = level()->shownHint();
    auto* laser = dynamic_cast<ParticleSystem*>(findImage("MVR_010421_V1UseTool2.png")->children().front().get());
    ASSERT_NE(laser, nullptr);
    // The finger holds the pen where its point, the stage's probe, reaches the dirt.
    const Vec2 beam = Vec2{0, 0} - level()->stage(2).probeOffset;
    down(hint.a);
    slide(hint.a, hint.a + Vec2{0, 20}, 5);
    // Not over the dirt yet: nothing runs.
    EXPECT_FALSE(audio().isPlaying("Common_LesserSnd.mp3"));
    EXPECT_FALSE(laser->emitter().isEmitting());
    slide(hint.a + Vec2{0, 20}, hint.b + beam, 5);
    EXPECT_TRUE(audio().isPlaying("Common_LesserSnd.mp3"));
    EXPECT_TRUE(laser->emitter().isEmitting());
    up(hint.b + beam);
    frames(1);
    EXPECT_FALSE(audio().isPlaying("Common_LesserSnd.mp3"));
    EXPECT_FALSE(laser->emitter().isEmitting());
}

TEST_F(HandBackEdges, FingerLiftedWhileSpreadingStopsTheOintmentSoundAndTheNextTouchStartsIt) {
    reach(1, 20);
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Double);
    down(hint.a);
    EXPECT_TRUE(audio().isPlaying("Common_Ointment2Snd.mp3"));
    slide(hint.a, hint.b, 5);
    up(hint.b);
    frames(1);
    EXPECT_FALSE(audio().isPlaying("Common_Ointment2Snd.mp3"));
    EXPECT_FALSE(level()->isTouchLocked());
    down(hint.b);
    EXPECT_TRUE(audio().isPlaying("Common_Ointment2Snd.mp3"));
    EXPECT_EQ(audio().count("play", "Common_Ointment2Snd.mp3"), 2);
}

TEST_F(HandBackEdges, FingerSpreadingHeldOverThePopupAndNoTappedWithTheSameFingerBringsTheHintBack) {
    reach(1, 20);
    const Hint hint = level()->shownHint();
    TreatmentScene* handBack = level();
    down(hint.a);
    back();
    frames(2);
    tapImage("AdPopupNo.png");
    seconds(0.5);
    ASSERT_EQ(level(), handBack);
    EXPECT_FALSE(handBack->isTouchLocked());
    EXPECT_EQ(handBack->shownHint().kind, HintKind::Double);
    EXPECT_FALSE(audio().isPlaying("Common_Ointment2Snd.mp3"));
}

TEST_F(HandBackEdges, TowelStopsEveryDropTheSprayStarted) {
    reach(1, 15);
    const std::vector<Node*> drops = collect("MVR_010421_V1WaterDrop.png");
    ASSERT_EQ(drops.size(), 20u);
    for (Node* drop : drops) EXPECT_EQ(drop->numberOfRunningActions(), 1);
    playWhile(player(), [&] { return level()->currentStage() == 15; });
    for (Node* drop : drops) {
        EXPECT_EQ(drop->numberOfRunningActions(), 0);
        EXPECT_EQ(drop->scale(), 0);
    }
}

TEST_F(HandBackEdges, GermsThatFallThroughAreRemovedSoAGameLeftRunningKeepsItsSize) {
    reach(1, 6);
    auto* handBack = layer<HandBack>();
    // One germ every 2 s, each falling for 12 s: never more than seven in the air.
    seconds(13.5);
    EXPECT_LE(handBack->germs().size(), 7u);
    const long nodes = Node::liveCount();
    seconds(600);
    EXPECT_LE(handBack->germs().size(), 7u);
    // Give or take the germs in the air (two or four nodes each).
    EXPECT_LT(Node::liveCount(), nodes + 16);
    // New ones keep coming, from the top of the screen.
    seconds(2.5);
    ASSERT_FALSE(handBack->germs().empty());
    EXPECT_GT(handBack->germs().back()->position().y, 1000);
}

// Cream, spray and towel count the moves over the hand, not the distance.
struct RubCount {
    const char* name;
    int stage;
    Vec2 probeOffset;
    int moves;
};

class HandBackRubCounts : public HandBackEdges, public ::testing::WithParamInterface<RubCount> {};

TEST_P(HandBackRubCounts, TheStageEndsOnItsLastMoveOverTheHand) {
    const RubCount rub = GetParam();
    reach(1, rub.stage);
    const Hint hint = level()->shownHint();
    ASSERT_EQ(hint.kind, HintKind::Move);
    const Vec2 finger = hint.b - rub.probeOffset;
    down(hint.a);
    frames(1);
    move(finger);
    rubAt(finger, rub.moves - 2);
    EXPECT_EQ(level()->currentStage(), rub.stage);
    rubAt(finger, 1);
    EXPECT_EQ(level()->currentStage(), rub.stage + 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, HandBackRubCounts,
                         ::testing::Values(RubCount{"Cream", 13, {-10, 145}, 250},
                                           RubCount{"Spray", 14, {-75, 115}, 205},
                                           RubCount{"Towel", 15, {0, 75}, 100}),
                         [](const ::testing::TestParamInfo<RubCount>& info) { return std::string(info.param.name); });

}  // namespace
