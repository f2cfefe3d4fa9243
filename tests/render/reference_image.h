// Frames compared with reference images in tests/render/references. The
// references are drawn by SDL's software renderer; a pixel matches when no
// channel is off by more than the tolerance, and a frame matches when hardly
// any pixel is off (edges may land a pixel apart on another SDL build).
// MORVANE_UPDATE_REFERENCES=1 rewrites the references from what is drawn.
#pragma once
#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

// Compares `frame` (RGB24) with the reference `name`.png; on a mismatch the
// drawn frame is written beside the test binary as `name`.actual.png.
::testing::AssertionResult matchesReference(SDL_Surface* frame, const std::string& name);
