// What the menu screens share beyond the press animation: the characters'
// idle cycle, the burst of a chosen character or tile, and the corner
// buttons of the character and level select screens.
#pragma once
#include <string>

#include "engine/actions/actions.h"
#include "engine/skeleton_animation.h"

// Plays `reaction` once on track 1, then a happy idle once and the endless
// happy idle; returns when the next reaction is due: the reaction, the happy
// idle and two rounds of the endless idle, as the skeleton gives their lengths.
float playReactionThenIdle(engine::SkeletonAnimation* character, const std::string& reaction);

// A random particle burst on `layer` at `at` (z 50) and a random cheer: the
// reward of the select screens, without the voice line.
void playScreenBurst(engine::Node* layer, engine::Vec2 at);

// Corner buttons: top left and top right in portrait, side by side in landscape.
engine::Vec2 homeButtonPosition();
engine::Vec2 moreButtonPosition();
// The more-games button's endless hop and squash.
engine::ActionPtr moreButtonWobble();
