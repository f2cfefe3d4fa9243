// morvane-assetgen: writes the placeholder assets of the manifest into an
// asset root, with real art taking precedence name by name.
//   morvane-assetgen --manifest <dir> --out <dir> [--art <dir>] [--labels]
//     --labels   writes each picture's name on it (for developers; never for the game)
#include <iostream>
#include <string>

#include "tools/assetgen/generate.h"

namespace {

constexpr const char* kUsage = "usage: morvane-assetgen --manifest <dir> --out <dir> [--art <dir>] [--labels]\n";

}  // namespace

int main(int argc, char** argv) {
  std::string manifestDir, outDir, artDir;
  bool labels = false;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--labels") {
      labels = true;
      continue;
    }
    if (i + 1 >= argc || (option != "--manifest" && option != "--out" && option != "--art")) {
      std::cerr << "unknown option " << option << "\n" << kUsage;
      return 2;
    }
    std::string value = argv[++i];
    if (option == "--manifest")
      manifestDir = value;
    else if (option == "--out")
      outDir = value;
    else
      artDir = value;
  }
  if (manifestDir.empty() || outDir.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    auto manifest = morvane::assets::loadManifestDir(manifestDir);
    auto summary = morvane::assets::generateAssets(manifest, manifestDir, artDir, outDir, labels);
    std::cout << "morvane-assetgen: " << summary.generated << " generated, " << summary.fromArt << " from art, into "
              << outDir << "\n";
  } catch (const std::exception& error) {
    std::cerr << "morvane-assetgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
