// morvane-assetgen: writes the assets of the manifest into an asset root,
// with real art taking precedence name by name, and the artists' sheet.
//   morvane-assetgen --manifest <dir> [--out <dir>] [--art <dir>] [--labels] [--sheet <file.png>]
//     --out      the asset root to write
//     --labels   writes each picture's name on it (for developers; never for the game)
//     --sheet    writes one PNG with every picture, its name, size, anchor, grip and working point
// At least one of --out and --sheet.
#include <iostream>
#include <string>

#include "tools/assetgen/asset_sheet.h"
#include "tools/assetgen/generate.h"

namespace {

constexpr const char* kUsage =
    "usage: morvane-assetgen --manifest <dir> [--out <dir>] [--art <dir>] [--labels] [--sheet <file.png>]\n"
    "  --out <dir>         write the asset root there (real art from --art replaces pictures by name)\n"
    "  --labels            write each picture's name on it, for developers\n"
    "  --sheet <file.png>  write the artists' sheet: every picture with its name, size, anchor, grip and\n"
    "                      working point\n";

}  // namespace

int main(int argc, char** argv) {
  std::string manifestDir, outDir, artDir, sheet;
  bool labels = false;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--labels") {
      labels = true;
      continue;
    }
    bool known = option == "--manifest" || option == "--out" || option == "--art" || option == "--sheet";
    if (!known || i + 1 >= argc) {
      std::cerr << (known ? "missing value for " : "unknown option ") << option << "\n" << kUsage;
      return 2;
    }
    std::string value = argv[++i];
    if (option == "--manifest")
      manifestDir = value;
    else if (option == "--out")
      outDir = value;
    else if (option == "--art")
      artDir = value;
    else
      sheet = value;
  }
  if (manifestDir.empty() || (outDir.empty() && sheet.empty())) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    auto manifest = morvane::assets::loadManifestDir(manifestDir);
    if (!outDir.empty()) {
      auto summary = morvane::assets::generateAssets(manifest, manifestDir, artDir, outDir, labels);
      std::cout << "morvane-assetgen: " << summary.generated << " generated, " << summary.fromArt << " from art, into "
                << outDir << "\n";
    }
    if (!sheet.empty()) {
      morvane::assets::writeAssetSheet(manifest, sheet);
      std::cout << "morvane-assetgen: the asset sheet of " << manifest.images.size() << " pictures in " << sheet
                << "\n";
    }
  } catch (const std::exception& error) {
    std::cerr << "morvane-assetgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
