#include "app/GameApp.h"

#include <filesystem>

#include "ads/Quillop.h"
#include "app/Scenes.h"
#include "common/Globals.h"
#include "common/SceneTable.h"
#include "engine/actions/actions.h"
#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "toolkit/GeneratorClass2.h"
#include "tools/assetgen/manifest.h"

using namespace engine;

namespace {

// The image sizes the asset folder's list declares, so that a picture the
// game cannot read keeps its size (the page packs the list with its assets).
// A folder without the list or with a broken one declares none;
// --check-assets names what is wrong there.
void declareImageSizes() {
    namespace assets = morvane::assets;
    std::unordered_map<std::string, Size> sizes;
    const std::filesystem::path list = std::filesystem::path(Assets::root()) / assets::kManifestFolder;
    std::error_code ec;
    if (std::filesystem::is_directory(list, ec)) {
        try {
            for (const assets::ImageAsset& image : assets::loadManifestDir(list).images)
                sizes[image.name] = {float(image.width), float(image.height)};
        } catch (const std::exception&) {
            sizes.clear();
        }
    }
    TextureCache::shared().setDeclaredSizes(std::move(sizes));
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    declareImageSizes();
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

void GameApp::applicationDidEnterBackground() { Director::instance().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { Director::instance().startAnimation(); }
