#include "app/cli/CheckAssets.h"

#include <filesystem>
#include <iostream>

#include "tools/assetgen/manifest.h"

int checkAssets(const std::string& root) {
    namespace assets = morvane::assets;
    try {
        const auto manifest = assets::loadManifestDir(std::filesystem::path(root) / assets::kManifestFolder);
        const auto report = assets::checkAssetRoot(manifest, root);
        assets::writeCheckReport(std::cout, report);
        return report.ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "morvane: cannot check " << root << ": " << e.what() << "\n";
        return 1;
    }
}
