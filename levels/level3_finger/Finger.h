// Level 3, the cut finger: the glass splinters, the blood, the injection,
// the X-ray scan and the magnifier; in the close-up the dropper, the dust
// remover and the plucker that swaps the broken bone pieces for new ones;
// the stitches, the ointment spread with the finger and the bandage. Nodes
// and the stage table, whose rows are mostly the frame's, are in
// Finger.cpp; the blood is wiped in FingerTable.cpp, the close-up's own
// stages are in FingerCloseUp.cpp.
#pragma once
#include <functional>

#include "engine/progress_timer.h"
#include "levels/frame/RubForms.h"
#include "levels/frame/Rows.h"
#include "levels/frame/CarryForm.h"
#include "levels/frame/ToolForms.h"
#include "levels/frame/XrayForm.h"
#include "levels/frame/TreatmentScene.h"

class Finger : public TreatmentLevel<Finger> {
public:
    static constexpr const char* kName = "Finger";
    Finger();

protected:
    void createLevelNodes() override;

private:
    void createStages();

    // --- stages 1 to 5 ---
    void swabRub(Stage& st);

    // --- stages 6 to 11 ---
    void dripTap(Stage& st, engine::Vec2 p);
    void removerOn(Stage& st);
    void vacuumTap(Stage& st, engine::Vec2 p);
    // The speck is sucked up, over 2 s.
    void suckSpeck(engine::Node* speck);
    // The dust remover moves on to rest under speck `speck`.
    void removerToSpeck(int speck);
    void boneInTray(Stage& st, int bone);
    void newBoneMove(Stage& st);
    Hint newBoneHint(const Stage& st) const;
    void closeUpDone();

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* hand = nullptr;
    engine::Sprite* cutBlood = nullptr;
    engine::Sprite* cut = nullptr;
    engine::Sprite* glassPieces[4] = {};
    engine::Sprite* injectionDot = nullptr;
    engine::Sprite* stitches[8] = {};
    engine::Sprite* ointmentBlob = nullptr;
    engine::Sprite* bandageLayers[6] = {};
    engine::Sprite* tweezersPanel = nullptr;
    engine::Sprite* swabPanel = nullptr;
    engine::Sprite* syringePanel = nullptr;
    engine::Sprite* scannerPanel = nullptr;
    engine::Sprite* magnifierPanel = nullptr;
    engine::Sprite* needlePanel = nullptr;
    engine::Sprite* ointmentPanel = nullptr;
    engine::Sprite* bandagePanel = nullptr;
    engine::Sprite* trayGlass[4] = {};
    engine::Sprite* trayBones[5] = {};
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabStain = nullptr;
    engine::Sprite* syringe = nullptr;
    engine::Sprite* magnifier = nullptr;
    engine::Sprite* needle = nullptr;
    engine::Sprite* ointmentTube = nullptr;
    engine::Sprite* bandageRoll = nullptr;
    XrayScanner xray;
    engine::Sprite* zoomView = nullptr;
    engine::Sprite* zoomProbe = nullptr;
    engine::Sprite* boneGuides[5] = {};
    engine::Sprite* oldBones[5] = {};
    engine::Sprite* newBones[5] = {};
    engine::Sprite* dropSpots[8] = {};
    engine::Sprite* dustSpecks[8] = {};
    Dropper dropper;
    engine::Sprite* dustRemover = nullptr;
    engine::Sprite* plucker = nullptr;
    Carrying glassCarry{};
    Carrying boneCarry{};
};
