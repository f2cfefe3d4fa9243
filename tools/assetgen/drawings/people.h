// The patients, a boy and a girl, drawn in parts for their skeletons: a head
// with hair, the face's moods in separate pieces (eyes, brows, mouths, tears)
// that the animations swap, and a body whose parts take the sizes the
// skeleton gives them.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"

namespace morvane::assets {

// The face's pieces, each a drawing of the catalogue named "<piece>".
inline constexpr const char* kEyePieces[] = {"eye", "eye-happy", "eye-shut", "eye-wide"};
inline constexpr const char* kBrowPieces[] = {"brow", "brow-sad", "brow-cross", "brow-up"};
inline constexpr const char* kMouthPieces[] = {"mouth-smile", "mouth-grin", "mouth-sad", "mouth-wail",
                                                "mouth-oh",    "mouth-flat", "mouth-wobble"};
inline constexpr const char* kTearsPiece = "tears";

// The parts of a patient's body that take the skeleton's sizes; look is
// "boy" or "girl".
Canvas headPicture(int width, int height, const std::string& look);
Canvas bodyPicture(int width, int height, const std::string& look);
// The trousers as a strip the same from top to bottom (the skeleton
// stretches it), and the shoes under them.
Canvas legsPicture(int width, int height, const std::string& look);
Canvas shoesPicture(int width, int height, const std::string& look);
Canvas armPicture(int width, int height);
Canvas sleevePicture(int width, int height, const std::string& look);
Canvas handPicture(int width, int height);
// A face piece (above) drawn into a picture of its size.
Canvas facePiece(const std::string& piece, int width, int height);

}  // namespace morvane::assets
