// The looping previews on the level tiles: a short scene from each level,
// played on top of the tile picture for as long as the level select screen
// lives. Pure decoration; they answer no touch. Each builds its nodes as
// children of the tile it is given and starts its loop; the level list
// (app/Scenes.cpp) gives each level its own.
#pragma once

namespace engine {
class Sprite;
}

// Level 1: the tweezers lift two glass splinters into the tray.
void glassSplintersPreview(engine::Sprite* tile);
// Level 2: the bolt hops into its hole and the hammer knocks it in.
void hammerAndBoltPreview(engine::Sprite* tile);
// Level 3: the X-ray scanner slides over the hand; its window shows the bones.
void xrayScannerPreview(engine::Sprite* tile);
// Level 4: scissors cut beside the injury and a plate is laid in.
void scissorsAndPlatePreview(engine::Sprite* tile);
// Level 5: the ice pack cools the red dirt, then the cream soothes the rash.
void icePackAndCreamPreview(engine::Sprite* tile);
// Level 6: the tweezers lift two splinters, then the dropper cleans two spots.
void splintersAndDropperPreview(engine::Sprite* tile);
