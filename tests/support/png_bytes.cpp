/*
 * Builds PNG data in memory: deflated() packs image bytes, pngChunk() wraps data as a chunk, and
 * solidPng() has SDL_image write a whole file.
 */
#include "tests/support/png_bytes.h"

#include <SDL_image.h>
#include <zlib.h>

namespace {

// Most significant byte first, as PNG stores numbers: 258 gives 0, 0, 1, 2.
std::string be32(uint32_t v) { return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)}; }

}  // namespace

std::string pngChunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data but not the length.
    const std::string body = type + data;
    return be32(uint32_t(data.size())) + body +
           be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

std::string deflated(const std::string& raw) {
    // Room for the worst case; compress() then sets size to the bytes it wrote.
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf size = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(size);
    return packed;
}

std::string solidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    std::string bytes(size_t(width) * size_t(height) * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The 0 keeps the stream open, so its position can still give the file's length.
    IMG_SavePNG_RW(s, out, 0);
    bytes.resize(size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    return bytes;
}
