/*
 * Turns asset names into paths of existing files under one root shared by the whole program. The
 * find functions are silent and do the lookup; path and soundPath call them and add the log line
 * for a name that was not found.
 */
#include "engine/assets.h"

#include <filesystem>

#include "engine/log.h"

namespace engine {
namespace {

// A static inside the function is built at first use, so the root is ready even for code that runs
// before main.
std::string& rootRef() {
    static std::string root = "assets";
    return root;
}

}  // namespace

void Assets::setRoot(std::string root) { rootRef() = std::move(root); }
const std::string& Assets::root() { return rootRef(); }

std::string Assets::find(const std::string& name) {
    if (name.empty()) return {};
    // Names are plain file names of the game; nothing may climb out of the root.
    const std::filesystem::path rel(name);
    // Two dots anywhere are refused, so a name like a..b.png is not found either.
    if (rel.is_absolute() || name.find("..") != std::string::npos) return {};
    const std::filesystem::path full = std::filesystem::path(rootRef()) / rel;
    // With the error code, a failing file check counts as not found instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(full, ec) ? full.string() : std::string();
}

std::string Assets::path(const std::string& name) {
    std::string full = find(name);
    if (full.empty() && !name.empty()) logOnce("missing asset: " + name);
    return full;
}

std::string Assets::findSound(const std::string& name) {
    if (name.empty()) return {};
    // The exact name wins. Otherwise the extensions are tried in the order listed: click.wav with
    // only click.ogg on disk gives click.ogg.
    if (std::string full = find(name); !full.empty()) return full;
    const std::string stem = std::filesystem::path(name).replace_extension().string();
    for (const char* ext : {".mp3", ".ogg", ".wav"})
        if (std::string full = find(stem + ext); !full.empty()) return full;
    return {};
}

std::string Assets::soundPath(const std::string& name) {
    std::string full = findSound(name);
    if (full.empty() && !name.empty()) logOnce("missing sound: " + name);
    return full;
}

}  // namespace engine
