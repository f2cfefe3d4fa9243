// Texture atlas of a skeleton: the page images and the named regions packed
// into them, read from the libGDX-style text atlas the animation tool exports.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

struct AtlasPage {
    std::string name;  // image file name as written in the atlas
    int width = 0;
    int height = 0;
};

struct AtlasRegion {
    std::string name;
    int page = 0;              // index into Atlas::pages
    int x = 0, y = 0;          // top-left pixel on the page, y down
    int width = 0, height = 0; // packed size in the image's own orientation
    bool rotate = false;       // stored turned 90 degrees counter-clockwise on the page
    int originalWidth = 0, originalHeight = 0;  // size before blank edges were stripped
    float offsetX = 0, offsetY = 0;             // stripped left and bottom edges, y up
    // The region's footprint on the page as fractions of the page size.
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(std::string_view name) const;
};

// Reads both the older form (xy/size/orig/offset) and the newer one
// (bounds/offsets, rotate in degrees). On failure returns false with a
// one-line reason in `error` and leaves `out` unspecified.
bool parseAtlas(std::string_view text, Atlas& out, std::string& error);

}  // namespace engine::skeleton
