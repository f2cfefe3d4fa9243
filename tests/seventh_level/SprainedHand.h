// Level 7, a test fixture the game does not ship: a sprained hand on level
// 6's picture of the palm, in three stages. The ice pack rubbed on the red
// marks and the vacuum over a speck of dust are forms the six levels share;
// the cold spray held over the sprain for 2 s is a form of its own
// (ColdSprayHold). It joins the game as a level does: its folder and one
// entry in the level list.
#pragma once
#include <optional>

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
    float sprayHeld() const { return hold ? hold->held() : 0; }

protected:
    void createLevelNodes() override;

private:
    void iceRub(Stage& st);
    void vacuumOn(Stage& st);
    void sprayOver(Stage& st);
    void sprayLifted(Stage& st);
    void sprayHeldLongEnough();

    engine::Sprite* hand = nullptr;
    engine::Sprite* redMarks[3] = {};
    engine::Sprite* dust = nullptr;
    engine::Sprite* icePackPanel = nullptr;
    engine::Sprite* vacuumPanel = nullptr;
    engine::Sprite* sprayPanel = nullptr;
    engine::Sprite* icePack = nullptr;
    engine::Sprite* vacuum = nullptr;
    engine::Sprite* spray = nullptr;
    engine::ParticleSystem* sprayMist = nullptr;
    std::optional<ColdSprayHold> hold;
};

// Its tile's preview: the ice pack cools the palm.
void icePackPreview(engine::Sprite* tile);
