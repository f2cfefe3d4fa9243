#include "tools/assetgen/generate.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tools/assetgen/image_art.h"
#include "tools/assetgen/particle_plist.h"
#include "tools/assetgen/png_file.h"
#include "tools/assetgen/skeleton_art.h"
#include "tools/assetgen/sound_synth.h"

namespace morvane::assets {

namespace {

namespace fs = std::filesystem;

// Art files by their name relative to the art folder; its README is not art.
std::set<std::string> artFiles(const fs::path& artDir) {
  std::set<std::string> files;
  // is_directory is false for a missing path, where the iterator below would throw.
  if (artDir.empty() || !fs::is_directory(artDir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(artDir)) {
    if (!entry.is_regular_file()) continue;
    // Forward slashes on every platform, so the names compare equal to those in the manifest.
    std::string name = fs::relative(entry.path(), artDir).generic_string();
    if (name.rfind("README", 0) == 0) continue;
    files.insert(name);
  }
  return files;
}

// Draws and writes the pictures on a few threads: each picture is its own
// work, and its bytes do not depend on which thread made it. The first
// failure is thrown once all threads have stopped.
int writePictures(const std::vector<const ImageAsset*>& images, const fs::path& outDir, bool labels) {
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (size_t i = next++; i < images.size(); i = next++) {
      // An exception that leaves a thread's function ends the program, so it is kept here and
      // thrown again after the joins.
      try {
        writePng(drawImage(*images[i], labels), outDir / images[i]->name);
      } catch (...) {
        std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Moves the counter to the end: the other threads finish the picture in hand and take no
        // more.
        next = images.size();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown. The calling thread works too, so
  // a count of 8 starts 7 threads.
  unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (auto& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
  return static_cast<int>(images.size());
}

// A sound given by the art folder under any of the names the game finds it by.
bool soundFromArt(const SoundAsset& sound, const std::set<std::string>& art) {
  for (const auto& candidate : soundCandidates(sound.name))
    if (art.count(candidate)) return true;
  return false;
}

void writeText(const std::string& text, const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

GenerateSummary generateAssets(const Manifest& manifest, const fs::path& manifestDir, const fs::path& artDir,
                               const fs::path& outDir, bool labels) {
  const std::set<std::string> art = artFiles(artDir);
  // A sound's score is read before anything is written, so that a fault in
  // one leaves no half-made asset root behind.
  for (const auto& sound : manifest.sounds)
    if (!soundFromArt(sound, art)) checkSound(sound, manifestDir / kTunesFolder);
  fs::create_directories(outDir);
  GenerateSummary summary;

  std::vector<const ImageAsset*> pictures;
  for (const auto& image : manifest.images)
    if (!art.count(image.name)) pictures.push_back(&image);
  summary.generated += writePictures(pictures, outDir, labels);
  for (const auto& sound : manifest.sounds) {
    for (const auto& candidate : soundCandidates(sound.name)) fs::remove(outDir / candidate);
    if (soundFromArt(sound, art)) continue;
    writeWav(synthesize(sound, manifestDir / kTunesFolder), kSampleRate, outDir / generatedSoundName(sound.name));
    ++summary.generated;
  }
  std::set<std::string> textures;
  for (const auto& particles : manifest.particles) {
    if (art.count(particles.name)) continue;
    writeText(particlePlist(particles), outDir / particles.name);
    ++summary.generated;
    std::string texture = particleTextureName(particles);
    if (textures.insert(texture).second && !art.count(texture)) {
      writePng(particleTexture(particles.params.text("tex", "dot")), outDir / texture);
      ++summary.generated;
    }
  }
  for (const auto& skeleton : manifest.skeletons) {
    if (art.count(skeletonJsonName(skeleton.name))) continue;
    SkeletonFiles files = buildSkeleton(skeleton);
    writeText(files.json, outDir / skeletonJsonName(skeleton.name));
    writeText(files.atlas, outDir / skeletonAtlasName(skeleton.name));
    writePng(files.page, outDir / skeletonPageName(skeleton.name));
    summary.generated += 3;
  }

  for (const auto& name : art) {
    fs::create_directories((outDir / name).parent_path());
    fs::copy_file(artDir / name, outDir / name, fs::copy_options::overwrite_existing);
    ++summary.fromArt;
  }

  fs::path copied = outDir / kManifestFolder;
  fs::remove_all(copied);
  fs::create_directories(copied);
  for (const auto& entry : fs::directory_iterator(manifestDir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      fs::copy_file(entry.path(), copied / entry.path().filename());
  return summary;
}

}  // namespace morvane::assets
