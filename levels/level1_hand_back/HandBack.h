// Level 1, the back of the hand: ice pack, laser, pimples, a germ-swatting
// game, vacuum, loose skin and glass (HandBackCleaning.cpp), then blood,
// cream, spray and towel, stitches, ointment and the bandage
// (HandBackWoundCare.cpp). Nodes and the stage table are in HandBack.cpp.
#pragma once
#include <vector>

#include "engine/particle_system.h"
#include "levels/frame/CarryForm.h"
#include "levels/frame/Rows.h"
#include "levels/frame/TreatmentScene.h"

class HandBack : public TreatmentLevel<HandBack> {
public:
    static constexpr const char* kName = "HandBack";
    HandBack();

    // The germs of the mini game still in play, in the order they came.
    const std::vector<engine::Sprite*>& germs() const { return fallingGerms; }

protected:
    void createLevelNodes() override;

private:
    void createStages();

    // --- stages 1 to 10 ---
    void openGermGame();
    void GermSpawn(float);
    void swatGerms(Stage& st);
    void endGermGame(Stage& st);
    Hint germHint() const;
    void skinToolOn(Stage& st);

    // --- stages 11 to 22 ---
    void openTube(Stage& st, engine::Vec2 p, engine::Vec2 world);
    void creamRub(Stage& st);
    void sprayRub(Stage& st);
    void towelRub(Stage& st);
    void stitch(Stage& st, engine::Vec2 p);

    // --- level nodes (numbered from 1 as the level's design counts them) ---
    engine::Sprite* hand = nullptr;
    engine::Sprite* handRashes = nullptr;
    engine::Sprite* pimples[5] = {};
    engine::Sprite* dirtSpots[5] = {};
    engine::Sprite* redMarks[3] = {};
    engine::Sprite* germSpots[6] = {};
    engine::Sprite* dustSpecks[6] = {};
    engine::Sprite* skinFlaps[3] = {};
    engine::Sprite* cutBloods[4] = {};
    engine::Sprite* cuts[4] = {};
    engine::Sprite* glassPieces[4] = {};
    engine::Sprite* handMask = nullptr;
    engine::Sprite* handNail = nullptr;
    engine::Sprite* waterDrops[21] = {};
    engine::Sprite* stitches[4][4] = {};
    engine::Sprite* ointmentBlobs[4] = {};
    engine::Sprite* bandageLayers[5] = {};
    engine::Sprite* toolIcons[15] = {};
    engine::Sprite* tubeStick = nullptr;
    engine::Sprite* tubeFront = nullptr;
    engine::Sprite* toolSprites[15] = {};
    engine::Sprite* cottonStain = nullptr;
    engine::ParticleSystem* laserParticles = nullptr;
    engine::ParticleSystem* sprayParticles = nullptr;
    engine::Sprite* miniView = nullptr;
    engine::Sprite* trayGlass[4] = {};
    engine::Sprite* miniToolIcon = nullptr;
    engine::Sprite* miniTool = nullptr;
    std::vector<engine::Sprite*> fallingGerms;
    Carrying carry{};
    int cutSewn = 1;  // the cut the needle is stitching, 1 to 3
};
