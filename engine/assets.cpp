#include "engine/assets.h"

#include <filesystem>

#include "engine/log.h"

namespace engine {
namespace {

std::string& rootRef() {
    static std::string root = "assets";
    return root;
}

// Names are the game's plain file names, straight under the root: none is
// absolute, names a folder or climbs out of the root, whatever a particle
// list or an atlas says.
bool plainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool refused(const std::string& name) {
    if (plainName(name)) return false;
    logOnce("refused asset name: " + name + " (not a plain file name under the asset root)");
    return true;
}

}  // namespace

void Assets::setRoot(std::string root) { rootRef() = std::move(root); }
const std::string& Assets::root() { return rootRef(); }

std::string Assets::find(const std::string& name) {
    if (name.empty() || !plainName(name)) return {};
    const std::filesystem::path full = std::filesystem::path(rootRef()) / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(full, ec) ? full.string() : std::string();
}

std::string Assets::path(const std::string& name) {
    if (refused(name)) return {};
    std::string full = find(name);
    if (full.empty() && !name.empty()) logOnce("missing asset: " + name);
    return full;
}

std::string Assets::findSound(const std::string& name) {
    if (name.empty() || !plainName(name)) return {};
    if (std::string full = find(name); !full.empty()) return full;
    const std::string stem = std::filesystem::path(name).replace_extension().string();
    for (const char* ext : {".mp3", ".ogg", ".wav"})
        if (std::string full = find(stem + ext); !full.empty()) return full;
    return {};
}

std::string Assets::soundPath(const std::string& name) {
    if (refused(name)) return {};
    std::string full = findSound(name);
    if (full.empty() && !name.empty()) logOnce("missing sound: " + name);
    return full;
}

}  // namespace engine
