/*
 * Decodes PNG files and reports which pixels have an alpha above zero. Both public functions go
 * through picture, which keeps every result for the life of the process, so a file changed after
 * its first use is not read again.
 */
#include "tests/support/picture_pixels.h"

#include <png.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/assets.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<png_byte> rgba;  // rows top to bottom
    bool drawn(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        // Rows are stored from the top while y counts up from the bottom, so the row is flipped.
        // In a picture 4 wide and 3 high, (1, 0) is in row 2: (2 * 4 + 1) * 4 + 3 = 39, its alpha
        // byte.
        return rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4 + 3] > 0;
    }
};

// Each file read once.
const Picture& picture(const std::string& imageName) {
    // Map entries stay in place when others are added, so references returned earlier remain
    // valid.
    static std::map<std::string, Picture> pictures;
    auto [it, fresh] = pictures.try_emplace(imageName);
    if (!fresh) return it->second;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, (engine::Assets::root() + "/" + imageName).c_str())) {
        image.format = PNG_FORMAT_RGBA;
        it->second.rgba.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, it->second.rgba.data(), 0, nullptr)) {
            // The size is set only after a full decode. A failed read stays 0 by 0, which drawn
            // rejects before it indexes rgba, and is not tried again.
            it->second.width = int(image.width);
            it->second.height = int(image.height);
        }
    }
    return it->second;
}

}  // namespace

bool drawnAt(const std::string& imageName, int x, int y) { return picture(imageName).drawn(x, y); }

engine::Rect drawnBox(const std::string& imageName) {
    const Picture& p = picture(imageName);
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.drawn(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {0, 0, 0, 0};
    // x1 and y1 are the last drawn pixels, so 1 is added: columns 3 to 5 give a width of 3.
    return {float(x0), float(y0), float(x1 + 1 - x0), float(y1 + 1 - y0)};
}
