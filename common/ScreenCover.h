// Full-screen pictures reach every edge of the screen, whatever its shape and
// the layout: the backdrops, the room, the close-ups' skin and the tables are
// drawn for the 768x1024 design area, and a phone shows more than that.
// Called right after the picture is made, with the scene's layout applied.
#pragma once
#include "engine/sprite.h"

// A patterned picture (a backdrop, the room's wall, a close-up's skin): its
// own image mirrored beside it wherever the screen shows past its edges, so
// the pattern runs on without a seam and without a new texture. The copies
// are its children: they scale and hide with it.
void mirrorToEdges(engine::Sprite* picture);
// A close-up's skin, whose drawing comes near its edges (a wound, a nail):
// its outermost rows and columns drawn on out to the screen's edges, behind
// it, so nothing of its middle shows again beyond them.
void drawEdgesOut(engine::Sprite* picture);
// A flat shade: scaled up, about its middle, until it covers the screen.
void stretchToCover(engine::Sprite* shade);
// A table standing at the bottom: its front runs on down to the bottom edge
// (and out to the sides), behind the table itself.
void extendToBottom(engine::Sprite* table);
