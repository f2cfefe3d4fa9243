// Level 5, the injured nail: cream and drops on the dirty hand and the tap
// that opens the close-up; the ice pack, the suction, the injection, the
// cutting line and the cut, the two nail pieces, the wiping and cream; the
// bandage. Nodes and the stage table, whose rows are mostly the frame's,
// are in NailSurgery.cpp; the zoom tap is in NailSurgeryCleaning.cpp, the
// suction and the cream on the nail in NailSurgeryNail.cpp.
//
// The close-up's children are pictures only: every test of a stage in the
// close-up is a fixed rectangle of the layer or a node of the layer.
#pragma once
#include <functional>

#include "levels/frame/RubForms.h"
#include "levels/frame/Rows.h"
#include "levels/frame/CarryForm.h"
#include "levels/frame/ToolForms.h"
#include "levels/frame/CutForms.h"
#include "levels/frame/TreatmentScene.h"

class NailSurgery : public TreatmentLevel<NailSurgery> {
public:
    static constexpr const char* kName = "NailSurgery";
    NailSurgery();

protected:
    void createLevelNodes() override;

private:
    void createStages();

    // --- stages 5, 7 and 13 ---
    void zoomTap(Stage& st, engine::Vec2 p);
    void suctionOn(Stage& st);
    void tubeOn(Stage& st);

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* hand = nullptr;
    engine::Sprite* injuredFinger = nullptr;
    engine::Sprite* dirtSpots[5] = {};
    engine::Sprite* dropSpots[5] = {};
    engine::Sprite* handBandage = nullptr;
    engine::Sprite* zoomView = nullptr;
    engine::Sprite* nailBase = nullptr;
    engine::Sprite* nailRed = nullptr;
    engine::Sprite* nailCream = nullptr;
    engine::Sprite* swelling = nullptr;
    engine::Sprite* rasiSpot = nullptr;
    engine::Sprite* nailPieces[3] = {};
    engine::Sprite* looseNail = nullptr;
    engine::Sprite* injectionDot = nullptr;
    engine::ProgressTimer* cutGuide = nullptr;
    engine::Sprite* bandageLayers[6] = {};
    engine::Sprite* applicatorPanel = nullptr;
    engine::Sprite* dropperPanel = nullptr;
    engine::Sprite* icePackPanel = nullptr;
    engine::Sprite* suctionPanel = nullptr;
    engine::Sprite* syringePanel = nullptr;
    engine::Sprite* markerPanel = nullptr;
    engine::Sprite* scalpelPanel = nullptr;
    engine::Sprite* tweezersPanel = nullptr;
    engine::Sprite* swabPanel = nullptr;
    engine::Sprite* tubePanel = nullptr;
    engine::Sprite* bandagePanel = nullptr;
    engine::Sprite* applicator = nullptr;
    Dropper dropper;
    engine::Sprite* icePack = nullptr;
    engine::Sprite* suctionTool = nullptr;
    engine::Sprite* syringe = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Sprite* scalpel = nullptr;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabStain = nullptr;
    engine::Sprite* tube = nullptr;
    engine::Sprite* bandageRoll = nullptr;
    engine::Sprite* trayPieces[3] = {};
    Carrying carry{};
};
