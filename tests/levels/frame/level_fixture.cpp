/*
 * Starts a treatment level for a test and drives it, by single touches or by the autoplay.
 * Starting a level launches the game, sets the globals and swaps in the level's scene, so it comes
 * before the calls that use level(). Touch points go from layer units to world units to pixels,
 * while the autoplay loops advance the game one frame per step.
 */
#include "tests/levels/frame/level_fixture.h"

#include "common/Globals.h"
#include "app/cli/Autoplay.h"
#include "common/SceneTable.h"

using namespace engine;

// Both are defined here because the header only declares Autoplay, and unique_ptr needs the whole
// type to delete it.
LevelFixture::LevelFixture() : player_(std::make_unique<Autoplay>()) {}
LevelFixture::~LevelFixture() = default;

void LevelFixture::startLevel(int number, int charNo, const TestScreen& screen) {
    app_.setLayout(screen.layout);
    startLevel(number, charNo, screen.pixels, screen.platform);
}

void LevelFixture::startLevel(int number, int charNo, Size screen, TargetPlatform platform, int music) {
    launch(screen, platform);
    MUSIC = music;
    CharNo = charNo;
    LEVEL_NO = number;
    // The globals are set before the scene is built, and the frame after it lets the swap happen
    // before level() is read.
    Director::instance().replaceScene(createLevelScene(number).get(), 0);
    frames(1);
    ASSERT_NE(level(), nullptr);
}

Vec2 LevelFixture::world(Vec2 inLayer) const { return level()->convertToWorldSpace(inLayer); }

void LevelFixture::down(Vec2 p) { rt().touchDown(rt().toPixels(world(p))); }
void LevelFixture::move(Vec2 p) { rt().touchMove(rt().toPixels(world(p))); }
void LevelFixture::up(Vec2 p) { rt().touchUp(rt().toPixels(world(p))); }

// Sends neither the press nor the lift. The first move is already one step along: 10 moves from x
// 0 to 100 land on 10, 20 and so on to 100.
void LevelFixture::slide(Vec2 from, Vec2 to, int moves) {
    for (int i = 1; i <= moves; ++i) {
        frames(1);
        move(from + (to - from) * (float(i) / float(moves)));
    }
}

// Successive moves lie 16 units apart, and the finger ends 8 units off the point.
void LevelFixture::rubAt(Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i) {
        frames(1);
        move(at + Vec2{i % 2 == 0 ? 8.0f : -8.0f, 0});
    }
}

namespace {
Node* findIn(Node* node, const std::string& image) {
    if (node->imageName() == image) return node;
    for (const auto& child : node->children())
        if (Node* found = findIn(child.get(), image)) return found;
    return nullptr;
}
}  // namespace

Node* LevelFixture::findImage(const std::string& image) const {
    Scene* scene = Director::instance().runningScene();
    return scene ? findIn(scene, image) : nullptr;
}

namespace {
void collectIn(Node* node, const std::string& image, std::vector<Node*>& found) {
    if (node->imageName() == image) found.push_back(node);
    for (const auto& child : node->children()) collectIn(child.get(), image, found);
}
}  // namespace

std::vector<Node*> LevelFixture::collect(const std::string& image) const {
    std::vector<Node*> found;
    if (Scene* scene = Director::instance().runningScene()) collectIn(scene, image, found);
    return found;
}

void LevelFixture::tapImage(const std::string& image) {
    Node* node = findImage(image);
    ASSERT_NE(node, nullptr) << image;
    const Size s = node->contentSize();
    tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

// Returns silently whichever condition ends it, after 72000 frames at most, so callers check the
// state themselves.
void LevelFixture::playWhile(Autoplay& player, const std::function<bool()>& more) {
    // Far beyond any level's length: a loop that never ends fails instead.
    for (int frame = 0; frame < 60 * 1200 && more() && player.state() == Autoplay::State::Playing; ++frame) {
        player.step();
        frames(1);
    }
}

void LevelFixture::playToEnd(Autoplay& player) {
    playWhile(player, [] { return true; });
    EXPECT_EQ(player.state(), Autoplay::State::Finished) << player.message();
}

// Waiting for the autoplay's finger to lift keeps its touch from mixing with the test's own.
void LevelFixture::reach(Autoplay& player, int n) {
    playWhile(player, [&] { return !(level()->stageReached() == n && !level()->isTouchLocked() && !player.touching()); });
    ASSERT_EQ(level()->currentStage(), n);
    ASSERT_EQ(player.state(), Autoplay::State::Playing);
}

void LevelFixture::reach(int number, int n, Size screen, TargetPlatform platform) {
    startLevel(number, 1, screen, platform);
    reach(*player_, n);
}

std::string levelAndPatient(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return "Level" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) == 1 ? "Boy" : "Girl");
}
