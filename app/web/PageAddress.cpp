/*
 * Turns the search part of a page's address into the argument list that parseOptions takes, so the
 * values of most keys are judged by the same parser as on the desktop. The device's defaults go in
 * first and the address's keys follow in their order; speed is kept apart, in PageStart. The first
 * mistake ends the reading with an error and no result.
 */
#include "app/web/PageAddress.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// A Flag is refused with any `=`, even an empty one; a Value needs the `=`, though what follows
// may be empty and is then left to the value's parser.
enum class Kind { Flag, Value };

struct Key {
    const char* name;
    Kind kind;
};

// The options that mean something in a page; the rest (files, the window,
// headless runs) belong to the desktop.
constexpr Key kKeys[] = {
    {"autoplay", Kind::Flag}, {"trace", Kind::Flag},      {"level", Kind::Value},    {"character", Kind::Value},
    {"seed", Kind::Value},    {"ads", Kind::Value},       {"size", Kind::Value},     {"platform", Kind::Value},
    {"layout", Kind::Value},  {"speed", Kind::Value},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the address's escapes: %XX and '+' for a space.
std::string decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, and the second is looked at only if the first is
        // valid. `%2C` gives 2 * 16 + 12 = 44, a comma; a `%` without two hex digits after it
        // stays as it is.
        const int hi = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1, lo = hi >= 0 ? hexDigit(text[i + 2]) : -1;
        if (text[i] == '%' && lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

const Key* findKey(const std::string& name) {
    for (const Key& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

bool parseSpeed(const std::string& text, int& speed) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, speed);
    // The whole text must be a number, so `2x` is refused. `speed` may already be overwritten when
    // this returns false, so a caller must then drop it.
    return problem == std::errc() && stop == end && speed >= 1 && speed <= 100;
}

}  // namespace

std::string ownScreen(const PageDevice& device) {
    // Sizes from 16 to 16384 pixels a side are screens; a window not measured yet is the desktop's.
    constexpr int kLeast = 16, kMost = 16384;
    int w = device.width, h = device.height;
    if (w < kLeast || h < kLeast) return "768x1024";
    // A 1920 by 1080 window becomes 810 by 1080.
    if (w >= h) w = h * 3 / 4;
    h = std::min(h, kMost);
    // Capping the width at h - 1 keeps the screen portrait after the height was cut: 17000 by
    // 20000 gives 16383 by 16384. At a height of 16 the lower bound wins and the screen is 16 by
    // 16.
    w = std::clamp(std::min(w, h - 1), kLeast, kMost);
    return std::to_string(w) + "x" + std::to_string(h);
}

std::optional<PageStart> readPageAddress(std::string_view query, const PageDevice& device, std::string& error) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    PageStart start;
    // What the address does not name is the device's: its screen, its
    // platform, and the square layout a phone or a tablet plays best in.
    std::vector<std::string> args{"--size", ownScreen(device), "--platform", device.platform, "--layout", "fit"};
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        // Without a further `&` the rest becomes empty, which ends the loop.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        // The part is split before its escapes are undone, so an escaped `&` or `=` belongs to the
        // name or value and separates nothing.
        const std::string name = decoded(part.substr(0, eq));
        const Key* key = findKey(name);
        if (!key) {
            error = "the page's address has an unknown key '" + name +
                    "' (known: autoplay, trace, level, character, seed, ads, size, platform, layout, speed)";
            return std::nullopt;
        }
        if (key->kind == Kind::Flag && eq != std::string_view::npos) {
            error = "the page's address: '" + name + "' takes no value";
            return std::nullopt;
        }
        if (key->kind == Kind::Value && eq == std::string_view::npos) {
            error = "the page's address: '" + name + "' needs a value, as in " + name + "=...";
            return std::nullopt;
        }
        const std::string value = eq == std::string_view::npos ? std::string() : decoded(part.substr(eq + 1));
        // Speed never reaches parseOptions; if the key is repeated, the last one counts.
        if (name == "speed") {
            if (!parseSpeed(value, start.speed)) {
                error = "the page's address: speed expects a whole number from 1 to 100, not '" + value + "'";
                return std::nullopt;
            }
        } else if (name == "trace") {
            // A page's standard output is the browser's console.
            args.insert(args.end(), {"--trace", "/dev/stdout"});
        } else {
            // An address that names `size` adds a second `--size` after the device's, so the
            // parser meets the address's value last.
            args.push_back("--" + name);
            if (key->kind == Kind::Value) args.push_back(value);
        }
    }
    std::optional<Options> options = parseOptions(args, error);
    if (!options) {
        error = "the page's address: " + error;
        return std::nullopt;
    }
    start.options = *options;
    return start;
}
