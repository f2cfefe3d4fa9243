/*
 * Finds assets that are present but cannot be used, by opening them with the engine's own loaders
 * and listening to what those log. checkAssets takes the names found by the manifest check, runs
 * one check per kind over them, and adds a corrupt entry wherever a reason comes back. The image,
 * particle and skeleton checks hand back their reason through one shared string, where empty means
 * usable. The report is printed last, once these entries are in it.
 */
#include "app/cli/CheckAssets.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "engine/audio/sound_file.h"
#include "engine/log.h"
#include "engine/particles/emitter_config.h"
#include "engine/render/image_file.h"
#include "engine/skeleton/skeleton_loader.h"
#include "tools/assetgen/manifest.h"

namespace fs = std::filesystem;
namespace assets = morvane::assets;
using namespace engine;

namespace {

// What the loaders said while `open` ran: the engine's own line about the file, or empty.
std::string complaint(const std::function<void()>& open) {
    std::string said;
    setLogSink([&said](std::string_view line) {
        // The first line logged is kept and later ones are dropped, so one file gives one reason.
        if (said.empty()) said = line;
    });
    open();
    // The sink writes into a local string, so it is taken off before that string goes away.
    setLogSink(nullptr);
    return said;
}

// A picture is read as the game reads it, and must have the size its manifest
// line declares (`declared`, when it declares one): the levels' touches and
// layouts stand on the pictures' boxes.
void checkImage(const fs::path& path, const std::string& name, const assets::ImageAsset* declared, std::string& why) {
    int width = 0, height = 0;
    why = complaint([&] {
        if (auto bytes = readImageFile(path.string(), name))
            if (SDL_Surface* pixels = decodeImage(*bytes, name)) {
                width = pixels->w;
                height = pixels->h;
                SDL_FreeSurface(pixels);
            }
    });
    // A picture that failed to decode keeps the loader's complaint instead of a misleading 0 x 0
    // mismatch. One of 100 x 50 declared as 100 x 60 decodes well and is still reported here.
    if (why.empty() && declared && (width != declared->width || height != declared->height))
        why = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + ", where its manifest line declares " +
              std::to_string(declared->width) + " x " + std::to_string(declared->height);
}

void checkParticles(const fs::path& path, const std::string& name, std::string& why) {
    why = complaint([&] {
        const particles::EmitterConfig config = particles::loadEmitterConfig(path);
        // With no embedded image to decode, the result is whatever the loader said, if anything.
        if (!config.valid || config.textureImage.empty()) return;
        const std::string image(config.textureImage.begin(), config.textureImage.end());
        if (SDL_Surface* pixels = decodeImage(image, name + "#texture")) SDL_FreeSurface(pixels);
    });
}

void checkSkeleton(const fs::path& root, const std::string& name, std::string& why) {
    why = complaint([&] {
        // The loaded data is dropped; what counts is whether loading logged a line.
        skeleton::loadSkeletonData((root / assets::skeletonJsonName(name)).string(),
                                   (root / assets::skeletonAtlasName(name)).string());
    });
}

}  // namespace

int checkAssets(const std::string& rootText) {
    try {
        const fs::path root(rootText);
        const auto manifest = assets::loadManifestDir(root / assets::kManifestFolder);
        auto report = assets::checkAssetRoot(manifest, root);
        std::map<std::string, const assets::ImageAsset*> declared;
        // The map points into the manifest, which outlives it; a name listed twice keeps its last
        // entry.
        for (const assets::ImageAsset& image : manifest.images) declared[image.name] = &image;
        std::string why;
        for (const std::string& name : report.images) {
            const auto it = declared.find(name);
            // A picture without a manifest line is decoded but its size is not compared. The call
            // assigns the reason afresh, so none carries over from the file before.
            checkImage(root / name, name, it == declared.end() ? nullptr : it->second, why);
            if (!why.empty()) report.corrupt.push_back({name, why});
        }
        for (const std::string& name : report.particles) {
            checkParticles(root / name, name, why);
            if (!why.empty()) report.corrupt.push_back({name, why});
        }
        for (const std::string& name : report.skeletons) {
            checkSkeleton(root, name, why);
            // A fault in the atlas is listed under the json name too.
            if (!why.empty()) report.corrupt.push_back({assets::skeletonJsonName(name), why});
        }
        // The mixer returns its problem as text, so no log is captured here.
        for (const std::string& name : report.sounds)
            if (std::string problem = SilentMixer::shared().problem((root / name).string()); !problem.empty())
                report.corrupt.push_back({name, "unreadable sound: " + problem});
        assets::writeCheckReport(std::cout, report);
        return report.ok() ? 0 : 1;
    } catch (const std::exception& e) {
        // An exception that comes before the report is written leaves this line and status 1 in
        // its place.
        std::cerr << "morvane: cannot check " << assets::printable(rootText) << ": " << assets::printable(e.what())
                  << "\n";
        return 1;
    }
}
