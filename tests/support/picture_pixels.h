// What is drawn on a generated picture of the asset root: where its pixels
// are not transparent. For tests that judge what a child sees of a picture
// rather than its box (hit tests use the box; the eye sees the drawing).
#pragma once
#include <string>

#include "engine/math.h"

// Whether the picture is drawn at pixel (x, y), y up from its bottom-left corner.
bool drawnAt(const std::string& imageName, int x, int y);
// The box round the drawn pixels in the picture's own space (y up); empty for a blank or unreadable file.
engine::Rect drawnBox(const std::string& imageName);
