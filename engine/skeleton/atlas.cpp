/*
 * Turns atlas text into pages and regions in two passes. The first walks the text line by line and
 * stores fields into the page or region opened last. The second runs once the text is used up,
 * because fields may follow a name in varying order: it checks sizes, fills in the original size
 * where none was given and derives the page fractions. Between the passes, a list parallel to the
 * regions remembers which sizes were written.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>

namespace engine::skeleton {

namespace {

// The result is a view into the same characters, so it lives as long as the text passed in.
// Stripping '\r' lets files with Windows line ends parse the same way.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Reads exactly `count` comma-separated integers ("2, 2" or "2,2").
bool readInts(std::string_view value, int* out, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t comma = value.find(',');
        // A comma must follow each item except the last. With count 2, "5" fails at i = 0 for want
        // of a comma and "1,2,3" fails at i = 1 for having one too many.
        if ((comma == std::string_view::npos) != (i == count - 1)) return false;
        const std::string_view item = trim(value.substr(0, comma));
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), out[i]);
        // from_chars stops at the first character it can't use, so the end has to be compared too:
        // "12px" would otherwise pass as 12.
        if (ec != std::errc() || end != item.data() + item.size() || item.empty()) return false;
        if (comma != std::string_view::npos) value.remove_prefix(comma + 1);
    }
    return true;
}

// Zero can't stand for "not given", because a packed width of 0 is accepted when the original size
// is written out.
struct RegionFields {
    bool size = false;
    bool orig = false;
};

}  // namespace

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& region : regions) {
        // The first match wins. The pointer goes into `regions`, so it holds until that vector
        // changes.
        if (region.name == name) return &region;
    }
    return nullptr;
}

bool parseAtlas(std::string_view text, Atlas& out, std::string& error) {
    out = Atlas{};
    std::vector<RegionFields> fields;
    bool expectPage = true;  // at the start and after a blank line, a name opens a page
    int lineNumber = 0;
    const auto fail = [&](const std::string& why) {
        error = "atlas line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };

    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        const std::string_view line = trim(text.substr(0, newline));
        // Without a final newline, find() gives npos: the line takes the rest, and removing the
        // whole text ends the loop.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

        if (line.empty()) {
            expectPage = true;
            continue;
        }
        const std::size_t colon = line.find(':');
        // A line without a colon is a name; whether it opens a page or a region depends on the
        // blank line before it.
        if (colon == std::string_view::npos) {
            if (expectPage) {
                out.pages.push_back(AtlasPage{std::string(line), 0, 0});
                expectPage = false;
            } else {
                AtlasRegion region;
                region.name = std::string(line);
                // At least one page exists here, since expectPage starts true and is cleared when
                // a page is added.
                region.page = int(out.pages.size()) - 1;
                out.regions.push_back(std::move(region));
                fields.emplace_back();
            }
            continue;
        }
        if (expectPage) return fail("field before a page name");

        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        // Fields belong to the page until its first region appears. With two pages open and the
        // last region on page 0, 0 != 1 holds, so the field goes to page 1.
        const bool onPage = out.regions.empty() || out.regions.back().page != int(out.pages.size()) - 1;
        if (onPage) {
            if (key == "size") {
                int size[2];
                if (!readInts(value, size, 2)) return fail("bad page size");
                out.pages.back().width = size[0];
                out.pages.back().height = size[1];
            }
            continue;  // format, filter, repeat, pma: the renderer decides these
        }

        AtlasRegion& region = out.regions.back();
        RegionFields& seen = fields.back();
        int n[4];
        if (key == "rotate") {
            // The flag can hold a quarter turn or none, so other angles such as 180 fail the load.
            if (value == "true" || value == "90") {
                region.rotate = true;
            } else if (value == "false" || value == "0") {
                region.rotate = false;
            } else {
                return fail("unsupported rotate value");
            }
        } else if (key == "xy") {
            if (!readInts(value, n, 2)) return fail("bad xy");
            region.x = n[0];
            region.y = n[1];
        } else if (key == "size") {
            if (!readInts(value, n, 2)) return fail("bad size");
            region.width = n[0];
            region.height = n[1];
            seen.size = true;
        } else if (key == "bounds") {
            // Same as xy and size together, in one line.
            if (!readInts(value, n, 4)) return fail("bad bounds");
            region.x = n[0];
            region.y = n[1];
            region.width = n[2];
            region.height = n[3];
            seen.size = true;
        } else if (key == "orig") {
            if (!readInts(value, n, 2)) return fail("bad orig");
            region.originalWidth = n[0];
            region.originalHeight = n[1];
            seen.orig = true;
        } else if (key == "offset") {
            if (!readInts(value, n, 2)) return fail("bad offset");
            region.offsetX = float(n[0]);
            region.offsetY = float(n[1]);
        } else if (key == "offsets") {
            // Same as offset and orig together: left, bottom, then the original width and height.
            if (!readInts(value, n, 4)) return fail("bad offsets");
            region.offsetX = float(n[0]);
            region.offsetY = float(n[1]);
            region.originalWidth = n[2];
            region.originalHeight = n[3];
            seen.orig = true;
        }
        // index, split and pad matter only for nine-patches and frame lists.
    }

    if (out.pages.empty()) {
        error = "atlas has no page";
        return false;
    }
    for (const AtlasPage& page : out.pages) {
        // The page size is the divisor for the fractions below.
        if (page.width <= 0 || page.height <= 0) {
            error = "atlas page '" + page.name + "' has no size";
            return false;
        }
    }
    for (std::size_t i = 0; i < out.regions.size(); ++i) {
        AtlasRegion& region = out.regions[i];
        if (!fields[i].size || region.width < 0 || region.height < 0) {
            error = "atlas region '" + region.name + "' has no size";
            return false;
        }
        // Without an original size, nothing was stripped, so the packed size is the whole image.
        if (!fields[i].orig) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        // placeRegion() in the loader divides by these.
        if (region.originalWidth <= 0 || region.originalHeight <= 0) {
            error = "atlas region '" + region.name + "' has an empty original size";
            return false;
        }
        const AtlasPage& page = out.pages[std::size_t(region.page)];
        // A rotated region occupies height x width pixels on the page.
        const int onPageWidth = region.rotate ? region.height : region.width;
        // For a rotated 30 x 10 region at x 64 on a page 128 wide, the footprint is 10 wide, so u
        // = 64/128 = 0.5 and u2 = 74/128, about 0.578.
        const int onPageHeight = region.rotate ? region.width : region.height;
        region.u = float(region.x) / float(page.width);
        region.v = float(region.y) / float(page.height);
        region.u2 = float(region.x + onPageWidth) / float(page.width);
        region.v2 = float(region.y + onPageHeight) / float(page.height);
    }
    return true;
}

}  // namespace engine::skeleton
