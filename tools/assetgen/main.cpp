// morvane-assetgen: writes the placeholder assets of the manifest into an
// asset root, with real art taking precedence name by name.
//   morvane-assetgen --manifest <dir> --out <dir> [--art <dir>]
#include <iostream>
#include <string>

#include "tools/assetgen/generate.h"

int main(int argc, char** argv) {
  std::string manifestDir, outDir, artDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--manifest")
      manifestDir = argv[i + 1];
    else if (option == "--out")
      outDir = argv[i + 1];
    else if (option == "--art")
      artDir = argv[i + 1];
    else {
      std::cerr << "unknown option " << option << "\n";
      return 2;
    }
  }
  if (manifestDir.empty() || outDir.empty() || argc % 2 == 0) {
    std::cerr << "usage: morvane-assetgen --manifest <dir> --out <dir> [--art <dir>]\n";
    return 2;
  }
  try {
    auto manifest = morvane::assets::loadManifestDir(manifestDir);
    auto summary = morvane::assets::generateAssets(manifest, manifestDir, artDir, outDir);
    std::cout << "morvane-assetgen: " << summary.generated << " generated, " << summary.fromArt << " from art, into "
              << outDir << "\n";
  } catch (const std::exception& error) {
    std::cerr << "morvane-assetgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
