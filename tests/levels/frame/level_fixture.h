// A treatment level started directly, as `morvane --level N` does, with
// touches given in the level layer's own units.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "levels/frame/TreatmentScene.h"
#include "tests/support/game_fixture.h"

class Autoplay;

// A screen a level is played on, as the options name it.
struct TestScreen {
    const char* name;
    engine::Size pixels;
    engine::TargetPlatform platform;
    ScreenLayout layout = ScreenLayout::Exact;
};

class LevelFixture : public GameFixture {
protected:
    LevelFixture();
    ~LevelFixture() override;
    // Launches the game, then replaces the loading screen by level `level`, with the sound switch at `music`.
    void startLevel(int level, int charNo = 1, engine::Size screen = {768, 1024},
                    engine::TargetPlatform platform = engine::TargetPlatform::Desktop, int music = 1);
    // The same on `screen`, in its layout.
    void startLevel(int level, int charNo, const TestScreen& screen);
    TreatmentScene* level() const { return layer<TreatmentScene>(); }
    // Layer units to world units: the squeezed layouts move everything.
    engine::Vec2 world(engine::Vec2 inLayer) const;
    void down(engine::Vec2 inLayer);
    void move(engine::Vec2 inLayer);
    void up(engine::Vec2 inLayer);
    // One move a frame from `from` to `to`.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    // Small moves back and forth across a point, one a frame.
    void rubAt(engine::Vec2 at, int moves);
    // The first node of the running scene showing this image, and a tap on its middle (world units).
    engine::Node* findImage(const std::string& image) const;
    // Every node of the running scene showing this image, parents before their children.
    std::vector<engine::Node*> collect(const std::string& image) const;
    void tapImage(const std::string& image);
    // Steps the autoplay and the game a frame at a time while `more` holds and the autoplay plays.
    void playWhile(Autoplay& player, const std::function<bool()>& more);
    void playToEnd(Autoplay& player);
    // Plays until stage `n` is offered with touches open and no finger down.
    void reach(Autoplay& player, int n);
    // Starts level `number` for the boy and plays it with the fixture's own
    // autoplay until stage `n` is offered so.
    void reach(int number, int n, engine::Size screen = {768, 1024},
               engine::TargetPlatform platform = engine::TargetPlatform::Desktop);
    Autoplay& player() { return *player_; }

private:
    std::unique_ptr<Autoplay> player_;
};

// The name of a sweep's case over (level, patient): "Level3Girl".
std::string levelAndPatient(const ::testing::TestParamInfo<std::tuple<int, int>>& info);
