// How the engine reads an image file, the same with every renderer: a PNG no
// larger than kMaxImageSide on either side that decodes in full. Whatever
// fails is named once in the log and given back as nothing, so the node that
// wanted it stays empty and the game goes on. A headless run judges the file
// exactly as the window does, only without keeping the pixels.
#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/render/picture_format.h"

namespace engine {

// Beyond any art of the game and any phone's texture limit; a header that
// claims more is taken as broken before anything is decoded.
inline constexpr int kMaxImageSide = 4096;
// A file larger than this cannot hold a sane image of that size.
inline constexpr size_t kMaxImageFileBytes = 64u << 20;

// The whole file, or nothing (logged once by `name`) when it cannot be read or is too large.
std::optional<std::string> readImageFile(const std::string& path, const std::string& name);
// The decoded image (the caller frees it), or null, logged once by `name` with the reason.
SDL_Surface* decodeImage(const std::string& bytes, const std::string& name);
// Only the size of an image that decodes; each distinct file is decoded once per run.
bool decodedImageSize(const std::string& bytes, const std::string& name, int& width, int& height);
// The pixels of an image `decodedImageSize` took (the caller frees them):
// only decoded, not judged again. Null, logged once by `name`, should the
// decoder fail all the same (out of memory).
SDL_Surface* decodeTakenImage(const std::string& bytes, const std::string& name);
// Width and height from a PNG header, whatever they claim; false when the bytes are not a PNG.
bool pngHeaderSize(const std::string& bytes, int& width, int& height);

// Encodes the pixels in the file's format and writes the whole file; false
// with `why` set when any of it fails (a full disk, a missing folder).
bool savePicture(SDL_Surface* pixels, const std::string& path, std::string& why);

}  // namespace engine
