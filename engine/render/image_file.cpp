#include "engine/render/image_file.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/file_bytes.h"
#include "engine/log.h"

namespace engine {
namespace {

void refuse(const std::string& name, const std::string& why) { logOnce("unreadable image: " + name + " (" + why + ")"); }

// High byte first, as PNG stores its numbers; the caller makes sure the four bytes exist. The
// uint8_t casts keep a byte of 0x80 or more from spreading its sign into the higher ones.
uint32_t be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
           uint32_t(uint8_t(b[at + 3]));
}

// Bytes a row of `width` pixels takes before filtering, its filter byte included.
size_t rowBytes(uint32_t width, int bitsPerPixel) { return 1 + (size_t(width) * size_t(bitsPerPixel) + 7) / 8; }

// The filtered image data's length and where each row starts, pass by pass
// (one pass, or Adam7's seven).
struct Rows {
    std::vector<std::pair<size_t, size_t>> passes;  // rows, bytes a row
    size_t total() const {
        size_t n = 0;
        for (auto [rows, bytes] : passes) n += rows * bytes;
        return n;
    }
};

Rows rowsOf(uint32_t width, uint32_t height, int bitsPerPixel, bool interlaced) {
    Rows r;
    if (!interlaced) {
        r.passes.push_back({height, rowBytes(width, bitsPerPixel)});
        return r;
    }
    static const int kStart[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    static const int kStep[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    for (int p = 0; p < 7; ++p) {
        // Counts the columns this pass takes. A width of 5 has one in the second pass (start 4,
        // step 8: (5 - 4 + 7) / 8 = 1); a width of 4 has none, and the test keeps the unsigned
        // subtraction from wrapping.
        const uint32_t w = width > uint32_t(kStart[p][0]) ? (width - kStart[p][0] + kStep[p][0] - 1) / kStep[p][0] : 0;
        const uint32_t h = height > uint32_t(kStart[p][1]) ? (height - kStart[p][1] + kStep[p][1] - 1) / kStep[p][1] : 0;
        // An empty pass has no bytes in the file, not even filter bytes. pngProblem also counts on
        // each listed pass having at least one row.
        if (w > 0 && h > 0) r.passes.push_back({h, rowBytes(w, bitsPerPixel)});
    }
    return r;
}

// Chunk types are four ASCII letters; an upper-case first one marks a chunk
// no reader may skip, and these four are the only ones a PNG reader knows.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool knownCritical(std::string_view type) {
    return type == "IHDR" || type == "PLTE" || type == "IDAT" || type == "IEND";
}

// What is wrong with a PNG file whose header size is sane, or empty when
// every chunk is whole and in its place and its image data inflates to
// exactly its rows, each with a known filter. This is the judgement, as
// strict as libpng's on everything that stops it decoding: the decoder then
// only decodes.
std::string pngProblem(const std::string& b, uint32_t width, uint32_t height) {
    size_t at = 8;
    bool seenHeader = false, seenPalette = false, seenEnd = false, dataEnded = false;
    std::string_view previous;
    int bitsPerPixel = 0;
    bool interlaced = false, palette = false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "out of memory";
    struct Closer {
        z_stream& z;
        ~Closer() { inflateEnd(&z); }
    } closer{z};
    Rows layout;
    size_t inflated = 0, expected = 0, pass = 0, rowInPass = 0, byteInRow = 0;
    bool streamEnded = false;
    unsigned char window[16384];
    while (!seenEnd) {
        if (b.size() - at < 12) return "cut short";
        const uint32_t length = be32(b, at);
        if (length > b.size() - at - 12) return "cut short";
        const std::string_view type(b.data() + at + 4, 4);
        const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(b.data() + at + 4), length + 4));
        if (crc != be32(b, at + 8 + length)) return "a damaged " + std::string(type) + " chunk";
        const char* data = b.data() + at + 8;
        if (!std::all_of(type.begin(), type.end(), isLetter)) return "a chunk whose type is not four letters";
        if (isLetter(type[0]) && type[0] <= 'Z' && !knownCritical(type))
            return "an unknown critical chunk " + std::string(type);
        // The image data is one run of chunks.
        if (previous == "IDAT" && type != "IDAT") dataEnded = true;
        previous = type;
        if (!seenHeader) {
            if (type != "IHDR" || length != 13) return "no image header";
            const int depth = uint8_t(data[8]), colour = uint8_t(data[9]);
            static const int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
            const bool knownColour = colour <= 6 && kChannels[colour] != 0;
            const bool knownDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            if (!knownColour || !knownDepth || (colour == 3 && depth == 16) || ((colour == 2 || colour >= 4) && depth < 8) ||
                data[10] != 0 || data[11] != 0 || uint8_t(data[12]) > 1)
                return "an image header no PNG reader knows";
            bitsPerPixel = kChannels[colour] * depth;
            palette = colour == 3;
            interlaced = data[12] == 1;
            layout = rowsOf(width, height, bitsPerPixel, interlaced);
            expected = layout.total();
            seenHeader = true;
        } else if (type == "IHDR") {
            return "a second image header";
        } else if (type == "PLTE") {
            if (seenPalette) return "a second palette";
            if (length == 0 || length % 3 != 0 || length > 3 * 256)
                return "a palette of " + std::to_string(length) + " bytes, not 1 to 256 colours of 3 bytes";
            seenPalette = true;
        } else if (type == "IDAT") {
            if (palette && !seenPalette) return "image data before its palette";
            if (dataEnded) return "image data split by another chunk";
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            z.avail_in = length;
            while (z.avail_in > 0 && !streamEnded) {
                z.next_out = window;
                z.avail_out = sizeof window;
                const int status = inflate(&z, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END) return "its image data does not inflate";
                const size_t got = sizeof window - z.avail_out;
                if (inflated + got > expected) return "more image data than its rows";
                // Every row begins with its filter, 0 to 4; the rest of a row is
                // stepped over at once (a picture's first load waits on this).
                for (size_t i = 0; i < got;) {
                    if (byteInRow == 0 && window[i] > 4) return "a row with an unknown filter";
                    const size_t step = std::min(got - i, layout.passes[pass].second - byteInRow);
                    i += step;
                    byteInRow += step;
                    if (byteInRow == layout.passes[pass].second) {
                        byteInRow = 0;
                        if (++rowInPass == layout.passes[pass].first) {
                            rowInPass = 0;
                            ++pass;
                        }
                    }
                }
                inflated += got;
                streamEnded = status == Z_STREAM_END;
            }
        } else if (type == "IEND") {
            seenEnd = true;
        }
        at += size_t(length) + 12;
    }
    if (inflated != expected || !streamEnded) return "less image data than its rows";
    return {};
}

// The pixels of a judged image `width` x `height` in `keep`, or why they do not decode.
std::string decodePixels(const std::string& bytes, int width, int height, SDL_Surface** keep) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    if (!surface) return std::string("it does not decode: ") + IMG_GetError();
    if (surface->w != width || surface->h != height) {
        SDL_FreeSurface(surface);
        return "it decodes to another size than its header claims";
    }
    *keep = surface;
    return {};
}

// Why the bytes are no image the engine takes, or empty when they decode; `width` and `height` are then set.
std::string judge(const std::string& bytes, int& width, int& height, SDL_Surface** keep) {
    if (!pngHeaderSize(bytes, width, height)) return "not a PNG file";
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return "its header claims " + std::to_string(width) + " x " + std::to_string(height) + ", beyond " +
               std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
    if (std::string why = pngProblem(bytes, uint32_t(width), uint32_t(height)); !why.empty()) return why;
    // A headless run needs no pixels: the file is whole, which is all it asks.
    if (!keep) return {};
    return decodePixels(bytes, width, height, keep);
}

}  // namespace

bool pngHeaderSize(const std::string& bytes, int& width, int& height) {
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // 24 bytes reach the end of the height: signature 8, chunk length 4, type 4, width 4, height
    // 4. On false both outputs are left as they were.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    // PNG sizes stop at 2^31 - 1.
    const uint32_t w = be32(16), h = be32(20);
    if (w > uint32_t(INT_MAX) || h > uint32_t(INT_MAX)) return false;
    width = int(w);
    height = int(h);
    return true;
}

std::optional<std::string> readImageFile(const std::string& path, const std::string& name) {
    std::string bytes;
    switch (readFileBytes(path, bytes, kMaxImageFileBytes)) {
        case FileRead::Read:
            return bytes;
        case FileRead::TooLarge:
            refuse(name, "larger than any image the game draws");
            return std::nullopt;
        case FileRead::Unreadable:
            break;
    }
    refuse(name, "cannot be read");
    return std::nullopt;
}

SDL_Surface* decodeImage(const std::string& bytes, const std::string& name) {
    int width = 0, height = 0;
    SDL_Surface* surface = nullptr;
    if (const std::string why = judge(bytes, width, height, &surface); !why.empty()) {
        refuse(name, why);
        return nullptr;
    }
    return surface;
}

SDL_Surface* decodeTakenImage(const std::string& bytes, const std::string& name) {
    int width = 0, height = 0;
    SDL_Surface* surface = nullptr;
    pngHeaderSize(bytes, width, height);
    if (const std::string why = decodePixels(bytes, width, height, &surface); !why.empty()) {
        refuse(name, why);
        return nullptr;
    }
    return surface;
}

bool decodedImageSize(const std::string& bytes, const std::string& name, int& width, int& height) {
    struct Verdict {
        int width, height;
        std::string why;
    };
    // A headless run meets the same files again with every scene; one decode each is enough.
    static std::unordered_map<std::string, Verdict> known;
    // Length and hash stand for the contents, so the map need not hold the files. Refusals are
    // kept too, without a name, and are reported below under whichever name was asked for.
    const std::string key = std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
    auto it = known.find(key);
    if (it == known.end()) {
        Verdict v{0, 0, {}};
        v.why = judge(bytes, v.width, v.height, nullptr);
        it = known.emplace(key, std::move(v)).first;
    }
    if (!it->second.why.empty()) {
        refuse(name, it->second.why);
        return false;
    }
    width = it->second.width;
    height = it->second.height;
    return true;
}

namespace {

// SDL_image writes through an SDL_RWops; this one collects the bytes, so the
// file itself is written (and its errors seen) in one place.
SDL_RWops* collectInto(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The string stays the caller's and must outlive the RWops; closing frees the RWops alone.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* c) { return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Only where the end is can be asked; nothing is written twice.
        const Sint64 end = Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    // fwrite may just fill stdio's buffer, so a full disk can first show at fflush. The reason is
    // taken before fclose, which can change errno.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    if (!written) why = std::strerror(errno);
    const bool closed = std::fclose(file) == 0;
    // The file is closed either way, but an error from closing is reported just when the writing
    // had none.
    if (written && !closed) why = std::strerror(errno);
    return written && closed;
}

}  // namespace

// Encodes before the file is opened, so a failed encoding leaves a file already at `path`
// untouched. The caller keeps `pixels`.
bool savePicture(SDL_Surface* pixels, const std::string& path, std::string& why) {
    const PictureFormat format = pictureFormatOf(path);
    if (format == PictureFormat::Unknown) {
        why = "a picture is written as .png, .jpg or .jpeg";
        return false;
    }
    std::string bytes;
    SDL_RWops* out = collectInto(bytes);
    // The 1 after `out` lets SDL_image close the RWops; 90 is the JPEG quality.
    const int status = !out ? -1
                       : format == PictureFormat::Png ? IMG_SavePNG_RW(pixels, out, 1)
                                                        : IMG_SaveJPG_RW(pixels, out, 1, 90);
    if (status != 0) {
        why = std::string("cannot encode it: ") + SDL_GetError();
        return false;
    }
    return writeWholeFile(path, bytes, why);
}

}  // namespace engine
