// Level 7, a test fixture the game does not ship: a sprained hand on level
// 6's picture of the palm, in three stages. The ice pack rubbed on the red
// marks and the vacuum over a speck of dust are rows the six levels share;
// the cold spray held over the sprain for 2 s is a row of its own
// (ColdSprayHold.h). It joins the game as a level does: its folder and one
// entry in the level list.
#pragma once
#include <memory>

#include "levels/frame/TreatmentScene.h"
#include "tests/seventh_level/ColdSprayHold.h"

class SprainedHand : public TreatmentLevel<SprainedHand> {
public:
    static constexpr const char* kName = "SprainedHand";
    static constexpr float kHoldSeconds = 2;
    // Where the spray must be held, in the layer's units.
    static inline const engine::Rect kSprain{240, 380, 150, 150};
    SprainedHand();

    // How long the cold spray has been held over the sprain.
    float sprayHeld() const { return sprayTime->seconds(); }

protected:
    void createLevelNodes() override;

private:
    engine::Sprite* hand = nullptr;
    engine::Sprite* redMarks[3] = {};
    engine::Sprite* dust = nullptr;
    engine::Sprite* icePackPanel = nullptr;
    engine::Sprite* vacuumPanel = nullptr;
    engine::Sprite* sprayPanel = nullptr;
    engine::Sprite* icePack = nullptr;
    engine::Sprite* vacuum = nullptr;
    engine::Sprite* spray = nullptr;
    std::shared_ptr<HoldTime> sprayTime = std::make_shared<HoldTime>();
};

// Its tile's preview: the ice pack cools the palm.
void icePackPreview(engine::Sprite* tile);
