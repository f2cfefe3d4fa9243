// The game's screens and levels, put into the scene table at start-up.
#pragma once

void registerScenes();
