/*
 * Turns base64 text into the bytes of an image file: the text is decoded, the first bytes are
 * checked for a compression header, and the data is then inflated or returned as it is. A failure
 * at any stage gives nullopt, and both paths apply the same size limit.
 */
#include "engine/particles/embedded_texture.h"

#include <zlib.h>

namespace engine::particles {

namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The test looks only at the first two bytes. 0x78 0x9c passes as zlib, since 0x789c is 30876 = 31
// * 996; a PNG starts with 0x89, whose low four bits are 9, so it counts as uncompressed.
bool isCompressed(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 2) return false;
    const bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // zlib header: deflate method, and the two bytes make a multiple of 31.
    const bool zlib = (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

std::optional<std::vector<uint8_t>> inflateAll(const std::vector<uint8_t>& packed) {
    z_stream stream{};
    // 15 + 32: a full window, and the header (gzip or zlib) found by zlib itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    // zlib declares next_in without const, but inflate only reads from it.
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so a small input that expands hugely stops at most one chunk
        // past the limit. Overwriting status makes the result fail even if the stream ended in
        // this chunk.
        if (out.size() > kMaxEmbeddedImageBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        // No progress possible: the input ended before the stream did.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            // Only a chunk with room left proves this; after a full one, zlib may still hold
            // output although the input is used up.
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t padding = 0;
    size_t symbols = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int value = base64Value(c);
        if (value < 0 || padding > 0) return std::nullopt;  // bad letter, or data after '='
        ++symbols;
        // Only the low bitCount bits are still pending; older ones are dropped by the byte cast.
        // "TW" gives 19 and 22, so 12 bits hold 1238, and 1238 >> 4 is 77, 'M', with 4 bits left.
        bits = (bits << 6) | uint32_t(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(uint8_t(bits >> bitCount));
        }
    }
    // Padding may be left out, but if present it must complete a group of four. One symbol over
    // carries just 6 bits, less than a byte, so "TWE" passes and "TWFuT" fails.
    if (padding > 2 || (padding > 0 && symbols % 4 != 0) || symbols % 4 == 1) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> decodeEmbeddedTexture(std::string_view base64) {
    auto bytes = decodeBase64(base64);
    if (!bytes || bytes->empty()) return std::nullopt;
    if (!isCompressed(*bytes)) {
        if (bytes->size() > kMaxEmbeddedImageBytes) return std::nullopt;
        return bytes;
    }
    return inflateAll(*bytes);
}

}  // namespace engine::particles
