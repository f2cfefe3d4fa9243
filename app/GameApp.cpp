#include "app/GameApp.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/Quillop.h"
#include "app/Scenes.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/actions/actions.h"
#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/texture_cache.h"
#include "toolkit/GeneratorClass2.h"
#include "tools/assetgen/manifest.h"

using namespace engine;

namespace {

// Every sound the manifest lists, read as a level loads (a no-op once read),
// so that no frame of a level decodes a sound it plays for the first time:
// that takes tens of milliseconds on a slow phone. The levels share most of
// their sounds, whichever list declares them, so a level reads them all.
std::vector<std::string>& gameSounds() {
    static std::vector<std::string> sounds;
    return sounds;
}

// The pictures each level's own list declares (level1.txt for level 1),
// read into textures as the level's scene is made and kept by it: a picture
// shown for the first time at a stage change or in a burst would otherwise be
// decoded and uploaded in that frame. Only the small ones (animation frames,
// close-up germs, tools): the large ones are few, mostly up from the level's
// first frame, and holding the others all along would multiply the level's
// texture memory. Of the shared lists' pictures, only what every level
// shows is read with them (below); the others load as shown.
constexpr int kReadAheadPixels = 160 * 160;
std::map<int, std::vector<std::string>>& levelPictures() {
    static std::map<int, std::vector<std::string>> pictures;
    return pictures;
}

// What every level shows from the lists all levels share, read with its
// own pictures: the hints' pictures (toolkit.txt) and the bursts at a
// step's and at the level's end (toolkit.txt, treatment.txt), whose first
// burst would otherwise read its file and decode its picture. All small.
// And the bandage design panel's pictures, only to be checked (below).
struct SharedReadAhead {
    std::vector<std::string> pictures, bursts, designPanel;
};
SharedReadAhead& sharedReadAhead() {
    static SharedReadAhead shared;
    return shared;
}

// Every picture of a level's own list and of the design panel, for the
// renderer to check in frames with time to spare (TextureCache::checkAhead):
// the large ones are not held, but a stage that shows many at once (a
// bandage's design on every layer) then only decodes them.
std::map<int, std::vector<std::string>>& levelChecks() {
    static std::map<int, std::vector<std::string>> checks;
    return checks;
}

bool fromList(const morvane::assets::Origin& origin, const char* stem) {
    return std::filesystem::path(origin.file).stem() == stem;
}

// The level whose own list `file` is (level<N>.txt), or 0.
int levelOfList(const std::string& file) {
    const std::string stem = std::filesystem::path(file).stem().string();
    if (stem.size() <= 5 || stem.compare(0, 5, "level") != 0) return 0;
    if (stem.find_first_not_of("0123456789", 5) != std::string::npos) return 0;
    return std::stoi(stem.substr(5));
}

void readLevelAhead(int level, Scene& scene) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& name : levelPictures()[level])
        if (auto texture = TextureCache::shared().get(name)) textures.push_back(std::move(texture));
    for (const std::string& name : sharedReadAhead().pictures)
        if (auto texture = TextureCache::shared().get(name)) textures.push_back(std::move(texture));
    for (const std::string& plist : sharedReadAhead().bursts)
        if (auto texture = ParticleSystem::readAhead(plist)) textures.push_back(std::move(texture));
    scene.holdTextures(std::move(textures));
    TextureCache::shared().checkAhead(levelChecks()[level]);
    TextureCache::shared().checkAhead(sharedReadAhead().designPanel);
}

// The image sizes the asset folder's lists declare, so that a picture the
// game cannot read keeps its size (the page packs the lists with its
// assets), and the levels' sounds and pictures. A folder without the lists
// or with a broken one declares none; --check-assets names what is wrong
// there. The page's packs bring their lists as they land: each is read once.
struct DeclaredAssets {
    std::set<std::string> lists;  // the lists read, by file name
    std::unordered_map<std::string, Size> sizes;
};
DeclaredAssets& declared() {
    static DeclaredAssets d;
    return d;
}

void forgetDeclared() {
    declared() = {};
    gameSounds().clear();
    levelPictures().clear();
    sharedReadAhead() = {};
    levelChecks().clear();
}

void take(const morvane::assets::Manifest& manifest) {
    for (const morvane::assets::ImageAsset& image : manifest.images) {
        declared().sizes[image.name] = {float(image.width), float(image.height)};
        if (const int level = levelOfList(image.origin.file)) {
            levelChecks()[level].push_back(image.name);
            if (image.width * image.height <= kReadAheadPixels) levelPictures()[level].push_back(image.name);
        }
        if (fromList(image.origin, "toolkit")) sharedReadAhead().pictures.push_back(image.name);
        if (fromList(image.origin, "design-panel")) sharedReadAhead().designPanel.push_back(image.name);
    }
    for (const morvane::assets::ParticleAsset& particles : manifest.particles)
        if (fromList(particles.origin, "toolkit") || fromList(particles.origin, "treatment"))
            sharedReadAhead().bursts.push_back(particles.name);
    for (const morvane::assets::SoundAsset& sound : manifest.sounds) gameSounds().push_back(sound.name);
}

// The lists of the folder, by name, but those read already.
std::vector<std::filesystem::path> unreadLists(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> lists;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt" && !declared().lists.count(entry.path().filename().string()))
            lists.push_back(entry.path());
    std::sort(lists.begin(), lists.end());
    return lists;
}

// Every list, at start: read and checked together (a name listed twice declares none).
void readManifest() {
    namespace assets = morvane::assets;
    forgetDeclared();
    const std::filesystem::path folder = std::filesystem::path(Assets::root()) / assets::kManifestFolder;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        const std::vector<std::filesystem::path> lists = unreadLists(folder);
        try {
            take(assets::loadManifestDir(folder));
            for (const auto& list : lists) declared().lists.insert(list.filename().string());
        } catch (const std::exception&) {
            forgetDeclared();
        }
    }
    TextureCache::shared().setDeclaredSizes(declared().sizes);
    setLevelPreparation(&GameApp::prepareLevel);
    setLevelReadAhead(&readLevelAhead);
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    readManifest();
    auto& director = Director::instance();
    View::setContextAttributes({8, 8, 8, 8, 24, 8, 0});
    if (!director.view()) director.setView(View::create("Morvane_4.0"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    WinSize = director.visibleSize();
    ResolutionSize = WinSize;
    Device_Resosultion_Height = ResolutionSize.height;
    if (WinSize.width > WinSize.height)
        director.view()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    else if (WinSize.width < WinSize.height)
        director.view()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);

    const TargetPlatform platform = director.targetPlatform();
    if (platform == TargetPlatform::Android || platform == TargetPlatform::IOS) iPhone5 = true;
    Layout = layout_;

    registerScenes();
    createToolkit();

    Audio::play(kBackgroundMusic, true, float(MUSIC));
    Quillop::showBannerAdsTop();
    director.runWithScene(createScene("LoadingScreen").get());
    return true;
}

void GameApp::readNewLists() {
    namespace assets = morvane::assets;
    const std::filesystem::path folder = std::filesystem::path(Assets::root()) / assets::kManifestFolder;
    const std::vector<std::filesystem::path> lists = unreadLists(folder);
    if (lists.empty()) return;
    try {
        for (const auto& list : lists) {
            take(assets::loadManifestFile(list));
            declared().lists.insert(list.filename().string());
        }
    } catch (const std::exception&) {
        forgetDeclared();
    }
    TextureCache::shared().setDeclaredSizes(declared().sizes);
}

bool GameApp::prepareLevel(int /*level*/) {
    for (const std::string& sound : gameSounds()) Audio::prepare(sound);
    return true;
}

void GameApp::applicationDidEnterBackground() { Director::instance().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { Director::instance().startAnimation(); }
