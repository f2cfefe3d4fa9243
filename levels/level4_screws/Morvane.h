// Level 4, the plate and screws: the cream rubbed in, the X-ray scan, the
// zoom and the injection; the line drawn and cut, the cut spread open, the
// plate laid in, four holes drilled and four screws set and driven; the cut
// let close, fifteen stitches, the cream and the bandage. Nodes and the
// stage table, whose rows are the frame's but for the screws set from the
// tray (MorvaneOperation.cpp), are in Morvane.cpp.
#pragma once
#include "levels/frame/RubForms.h"
#include "levels/frame/Rows.h"
#include "levels/frame/ToolForms.h"
#include "levels/frame/XrayForm.h"
#include "levels/frame/CutForms.h"
#include "levels/frame/TreatmentScene.h"

class Morvane : public TreatmentLevel<Morvane> {
public:
    static constexpr const char* kName = "Morvane";
    Morvane();

    static constexpr int kScrews = 4;
    static constexpr int kStitches = 15;
    static constexpr int kTurns = 5;

protected:
    void createLevelNodes() override;

private:
    void createStages();

    // --- stage 12 ---
    // A screw is taken from the tray: the touch is tested in the tray's own space.
    void screwTaken(Stage& st, engine::Vec2 p, engine::Vec2 world);
    void screwOn(Stage& st);
    // The hint of the screws: from the first screw still on the tray to the first empty hole.
    Hint screwHint() const;

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* hand = nullptr;
    engine::Sprite* wound = nullptr;
    engine::Sprite* woundCream = nullptr;
    engine::Sprite* handBandage = nullptr;
    engine::Sprite* ointmentPanel = nullptr;
    engine::Sprite* swabPanel = nullptr;
    engine::Sprite* scannerPanel = nullptr;
    engine::Sprite* ointmentTube = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabStain = nullptr;
    XrayScanner xray;
    Scissors cutScissors;
    engine::Sprite* zoomView = nullptr;
    engine::Sprite* zoomBandage[kTurns + 1] = {};
    engine::Sprite* injectionDot = nullptr;
    engine::ProgressTimer* markerLine = nullptr;
    engine::ProgressTimer* cutLine = nullptr;
    engine::Sprite* incision = nullptr;
    engine::Sprite* plateHoles[kScrews + 1] = {};
    engine::Sprite* screws[kScrews + 1] = {};
    engine::Sprite* stitches[kStitches + 1] = {};
    engine::Sprite* stitchCream = nullptr;
    engine::Sprite* bandageLayers[kTurns + 1] = {};
    engine::Sprite* syringePanel = nullptr;
    engine::Sprite* markerPanel = nullptr;
    engine::Sprite* scalpelPanel = nullptr;
    engine::Sprite* scissorsPanel = nullptr;
    engine::Sprite* platePanel = nullptr;
    engine::Sprite* drillPanel = nullptr;
    engine::Sprite* screwdriverPanel = nullptr;
    engine::Sprite* needlePanel = nullptr;
    engine::Sprite* creamPanel = nullptr;
    engine::Sprite* bandagePanel = nullptr;
    engine::Sprite* syringe = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Sprite* scalpel = nullptr;
    engine::Sprite* scissors = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* drill = nullptr;
    engine::Sprite* screwPiece = nullptr;
    engine::Sprite* screwDriver = nullptr;
    engine::Sprite* needle = nullptr;
    engine::Sprite* creamTube = nullptr;
    engine::Sprite* bandageRoll = nullptr;
    engine::Sprite* trayScrews[kScrews + 1] = {};
};
