// The looping previews on the six level tiles: a short scene from each
// level, played on top of the tile picture for as long as the level select
// screen lives. Pure decoration; they answer no touch.
#pragma once
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"

class LevelPreviews {
public:
    // Builds every preview as children of its tile (tiles[1] to tiles[6]) and starts its loop.
    void build(engine::Sprite* const (&tiles)[7]);

private:
    void buildGlassSplinters(engine::Sprite* tile);
    void buildHammerAndBolt(engine::Sprite* tile);
    void buildXrayScanner(engine::Sprite* tile);
    void buildScissorsAndPlate(engine::Sprite* tile);
    void buildIcePackAndCream(engine::Sprite* tile);
    void buildSplintersAndDropper(engine::Sprite* tile);
    void startHammer();
    void startPlate();
    void startCream();
    void startDropper();
    void squeezeDropper(engine::Sprite* dirt);

    // Tile 1
    engine::Sprite* cutA = nullptr;
    engine::Sprite* cutB = nullptr;
    engine::Sprite* glassA = nullptr;
    engine::Sprite* glassB = nullptr;
    engine::Sprite* tweezers1 = nullptr;
    // Tile 2
    engine::Sprite* bolt = nullptr;
    engine::Sprite* hammer = nullptr;
    // Tile 3
    engine::DrawNode* xrayStencil = nullptr;
    engine::Sprite* xrayFront = nullptr;
    engine::Sprite* xrayBack = nullptr;
    // Tile 4
    engine::Sprite* injury = nullptr;
    engine::Sprite* scissors = nullptr;
    engine::Sprite* plate = nullptr;
    // Tile 5
    engine::Sprite* rash = nullptr;
    engine::Sprite* redDirt = nullptr;
    engine::Sprite* icePack = nullptr;
    engine::Sprite* cream = nullptr;
    // Tile 6
    engine::Sprite* splinterA = nullptr;
    engine::Sprite* splinterB = nullptr;
    engine::Sprite* dirtA = nullptr;
    engine::Sprite* dirtB = nullptr;
    engine::Sprite* traySplinterA = nullptr;
    engine::Sprite* traySplinterB = nullptr;
    engine::Sprite* tweezers6 = nullptr;
    engine::Sprite* dropper = nullptr;
    engine::Sprite* dropperBulb = nullptr;
};
