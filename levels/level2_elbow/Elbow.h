// Level 2, the broken elbow: iodine, alcohol and cream on the skin, the
// X-ray scan and the zoom, the injection, the cut, the loose bone piece, the
// drill, the bolt and the hammer, twelve stitches, the cream and the
// bandage. Nodes and the stage table, whose rows are mostly the frame's,
// are in Elbow.cpp; the bone cut, the drill and the hammer's blows are in
// ElbowOperation.cpp.
#pragma once
#include "levels/frame/RubForms.h"
#include "levels/frame/Rows.h"
#include "levels/frame/CarryForm.h"
#include "levels/frame/ToolForms.h"
#include "levels/frame/XrayForm.h"
#include "levels/frame/CutForms.h"
#include "levels/frame/TreatmentScene.h"

class Elbow : public TreatmentLevel<Elbow> {
public:
    static constexpr const char* kName = "Elbow";
    Elbow();

protected:
    void createLevelNodes() override;

private:
    void createStages();
    // The swabs' and the finger's rub.
    static constexpr const char* kRubSound = "Common_Ointment2Snd.mp3";

    // --- stages 12, 14 and 17 ---
    void cutterSnip(Stage& st);
    void drillOn(Stage& st);
    void hammerBlow(Stage& st, engine::Vec2 p);

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* armShadow = nullptr;
    engine::Sprite* arm = nullptr;
    engine::Sprite* redDirt = nullptr;
    engine::Sprite* rashes = nullptr;
    engine::Sprite* greenDirt[4] = {};
    engine::Sprite* woundCream = nullptr;
    engine::Sprite* armBandage = nullptr;
    engine::Sprite* iodinePanel = nullptr;
    engine::Sprite* iodineIcon = nullptr;
    engine::Sprite* iodineIconStain = nullptr;
    engine::Sprite* alcoholPanel = nullptr;
    engine::Sprite* alcoholIcon = nullptr;
    engine::Sprite* alcoholIconStain = nullptr;
    engine::Sprite* ointmentPanel = nullptr;
    engine::Sprite* swabPanel = nullptr;
    engine::Sprite* scannerPanel = nullptr;
    engine::Sprite* iodineSwab = nullptr;
    engine::Sprite* iodineSwabStain = nullptr;
    engine::Sprite* alcoholSwab = nullptr;
    engine::Sprite* alcoholSwabStain = nullptr;
    engine::Sprite* ointmentTube = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabStain = nullptr;
    XrayScanner xray;
    Scissors cutScissors;
    Carrying carry{};
    engine::Sprite* zoomView = nullptr;
    engine::Sprite* zoomBandage[7] = {};
    engine::Sprite* injectionDot = nullptr;
    engine::ProgressTimer* markerLine = nullptr;
    engine::ProgressTimer* incisionLine = nullptr;
    engine::Sprite* incision = nullptr;
    engine::ProgressTimer* boneLine = nullptr;
    engine::Sprite* drillHole = nullptr;
    engine::Sprite* boneCrack = nullptr;
    engine::Sprite* stitches[13] = {};
    engine::Sprite* stitchCream = nullptr;
    engine::Sprite* bandageLayers[7] = {};
    engine::Sprite* syringePanel = nullptr;
    engine::Sprite* markerPanel = nullptr;
    engine::Sprite* scalpelPanel = nullptr;
    engine::Sprite* scissorsPanel = nullptr;
    engine::Sprite* cutterPanel = nullptr;
    engine::Sprite* tweezersPanel = nullptr;
    engine::Sprite* drillPanel = nullptr;
    engine::Sprite* boltPanel = nullptr;
    engine::Sprite* hammerPanel = nullptr;
    engine::Sprite* needlePanel = nullptr;
    engine::Sprite* creamPanel = nullptr;
    engine::Sprite* bandagePanel = nullptr;
    engine::Sprite* syringe = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Sprite* scalpel = nullptr;
    engine::Sprite* scissors = nullptr;
    engine::Sprite* cutter = nullptr;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* drill = nullptr;
    engine::Sprite* bolt = nullptr;
    engine::Sprite* hammer = nullptr;
    engine::Sprite* needle = nullptr;
    engine::Sprite* creamTube = nullptr;
    engine::Sprite* bandageRoll = nullptr;
    engine::Sprite* cutterButton = nullptr;
    engine::Sprite* drillTip = nullptr;
    engine::Sprite* trayPiece = nullptr;
};
