// Level 6, the palm, all on one picture of the hand: the ice pack, the
// medicine drops, the splinters, the vacuum, the dry skin, the blood, eight
// stitches, the cream rubbed in and the bandage. Every stage is one of the
// frame's rows (FrontHand.cpp).
#pragma once
#include "engine/progress_timer.h"
#include "levels/frame/RubForms.h"
#include "levels/frame/CarryForm.h"
#include "levels/frame/Rows.h"
#include "levels/frame/ToolForms.h"
#include "levels/frame/TreatmentScene.h"

// A dropper whose liquid, a bar filled from the bottom, goes down 7 % with
// every drop; a drop is born at `dropFrom` from the dropper's position and
// falls by `fall` as it grows.
class FrontHand : public TreatmentLevel<FrontHand> {
public:
    static constexpr const char* kName = "FrontHand";
    FrontHand();

protected:
    void createLevelNodes() override;

private:
    void createStages();

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* hand = nullptr;
    engine::Sprite* redMarks[4] = {};
    engine::Sprite* redSpots[6] = {};
    engine::Sprite* dustSpots[6] = {};
    engine::Sprite* drySkin[4] = {};
    engine::Sprite* splinters[4] = {};
    engine::Sprite* bloodStain = nullptr;
    engine::Sprite* woundCut = nullptr;
    engine::Sprite* stitches[9] = {};
    engine::Sprite* woundCream = nullptr;
    engine::Sprite* icePackPanel = nullptr;
    engine::Sprite* dropperPanel = nullptr;
    engine::Sprite* tweezersPanel = nullptr;
    engine::Sprite* vacuumPanel = nullptr;
    engine::Sprite* scraperPanel = nullptr;
    engine::Sprite* swabPanel = nullptr;
    engine::Sprite* needlePanel = nullptr;
    engine::Sprite* creamPanel = nullptr;
    engine::Sprite* bandagePanel = nullptr;
    engine::Sprite* icePack = nullptr;
    Dropper dropper;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* vacuum = nullptr;
    engine::Sprite* skinScraper = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabStain = nullptr;
    engine::Sprite* needle = nullptr;
    engine::Sprite* creamTube = nullptr;
    engine::Sprite* bandage = nullptr;
    engine::Sprite* trayPieces[4] = {};
    Carrying carry{};
};
