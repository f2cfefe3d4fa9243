// The game started on the loading screen, with the screen's nodes found by
// their image names.
#pragma once
#include <cmath>

#include "common/Globals.h"
#include "screens/LoadingScreen.h"
#include "tests/support/game_fixture.h"

class Loading : public GameFixture {
protected:
    // Starts the game with LEVEL_NO at `level` (0 is the first start).
    void start(int level = 0, const std::string& adList = "", engine::Size screen = {768, 1024},
               engine::TargetPlatform platform = engine::TargetPlatform::Desktop) {
        boot(screen, platform, adList);
        LEVEL_NO = level;
        rt().launch(app_);
        frames(1);
    }
    // Runs up to the frame at `t` seconds since the screen was made.
    void at(double t) {
        const double now = engine::Director::instance().time();
        frames(int(std::lround((t - now) * 60)));
    }
    LoadingScreen* screen() { return layer<LoadingScreen>(); }
    // The first node below the screen's layer showing `image`.
    engine::Node* node(const std::string& image) { return screen() ? find(screen(), image) : nullptr; }
    int presses() { return audio().count("play", "Other button.mp3"); }

private:
    static engine::Node* find(engine::Node* in, const std::string& image) {
        for (const auto& child : in->children()) {
            if (child->imageName() == image) return child.get();
            if (engine::Node* deeper = find(child.get(), image)) return deeper;
        }
        return nullptr;
    }
};

inline constexpr const char* kPlay = "MVR_010421LoadingPlayBtn.png";
inline constexpr const char* kMore = "MVR_010421LoadingMoreBtn.png";
inline constexpr const char* kBar = "MVR_010421LoadingProgressF.png";
