// Level 1, the back of the hand: ice pack, laser, pimples, a germ-swatting
// game, vacuum, loose skin and glass (HandBackCleaning.cpp), then blood,
// cream, spray and towel, stitches, ointment and the bandage
// (HandBackWoundCare.cpp). Nodes and the stage table are in HandBack.cpp.
#pragma once
#include <vector>

#include "engine/particle_system.h"
#include "levels/frame/TreatmentScene.h"

class HandBack : public TreatmentScene {
public:
    static engine::Ptr<engine::Scene> scene();
    const char* className() const override { return "HandBack"; }

    // The germs of the mini game still in play, in the order they came.
    const std::vector<engine::Sprite*>& germs() const { return fallingGerms; }

protected:
    const LevelData& data() const override;
    void createLevelNodes() override;
    void startOpening() override;
    void reskinBandage(int design) override;
    void bandageToolBack() override;

private:
    void createStages();
    // Tool k is home: it is parked, icons k − 1 and k leave, icons k + 1 and k + 2
    // come in at `leftAt` and `rightAt`, and the touches open after 1.5 s.
    void nextToolPair(int k, engine::Vec2 leftAt = {190, 150}, engine::Vec2 rightAt = {540, 150});

    // --- stages 1 to 10 ---
    void iceRub();
    void laserRub();
    void pimpleToolOn();
    void squeezePimple(engine::Vec2 p);
    void viewerOn();
    void openGermGame();
    void GermSpawn(float);
    void swatGerms();
    void endGermGame();
    Hint germHint() const;
    void vacuumOn();
    void vacuumSpeck(engine::Vec2 p);
    void skinToolOn();
    void glassInTray();

    // --- stages 11 to 22 ---
    void cottonRub();
    void openTube(engine::Vec2 p, engine::Vec2 world);
    void creamRub();
    void sprayRub();
    void towelRub();
    void needleOn();
    void stitch(engine::Vec2 p);
    void ointmentOn();
    void ointmentDrop(engine::Vec2 p);
    void fingerBegan(engine::Vec2 p);
    void fingerRub();
    void fingerBack();
    void bandageBegan(engine::Vec2 p);
    void bandageOn();
    void wrap(engine::Vec2 p);
    void finish();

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
};
