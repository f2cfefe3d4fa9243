/*
 * Asks the page's Module object how far the packs have come and turns the answers into waits for
 * the frame loop. A hook the page lacks reads as all in, nothing written or no sound coming, as in
 * a build without Emscripten. Both holdsTheClock and landed compare with what their last call saw.
 */
#include "app/web/PagePacks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/GameApp.h"
#include "common/Globals.h"
#include "common/LevelList.h"
#include "engine/director.h"
#include "engine/scene.h"

double PagePacks::askPage(int level) {
#ifdef __EMSCRIPTEN__
    return EM_ASM_DOUBLE({ return Module.packsIn ? Module.packsIn($0) : 1; }, level);
#else
    (void)level;
    return 1;
#endif
}

bool PagePacks::landed() {
#ifdef __EMSCRIPTEN__
    const int written = EM_ASM_INT({ return Module.packsWritten || 0; });
#else
    const int written = 0;
#endif
    // Several packs written between two calls give a single true.
    if (written == written_) return false;
    written_ = written;
    return true;
}

bool PagePacks::soundComing(const std::string& name) {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.soundComing && Module.soundComing(UTF8ToString($0)) ? 1 : 0; }, name.c_str()) != 0;
#else
    (void)name;
    return false;
#endif
}

bool PagePacks::holdsTheClock() {
    engine::Director& director = engine::Director::instance();
    const engine::Scene* scene = director.runningScene();
    if (scene != scene_) {
        scene_ = scene;
        // Time counts from the first call that sees the scene.
        since_ = director.time();
    }
    if (!scene || scene->name() != "LoadingScreen") return false;
    const bool betweenLevels = findLevel(LEVEL_NO) != nullptr;
    if (!betweenLevels && LEVEL_NO != 0) return false;
    const double in = query_(betweenLevels ? LEVEL_NO : 0);
    if (in >= 1) return false;
    // With in at 0.5, the clock stops 2.45 s into the screen between levels, or 3.1 s into the
    // first.
    return director.time() - since_ >= (betweenLevels ? kLevelStartsAt : kPlayComesAt) * in;
}

bool PagePacks::prepareLevel(int level) { return askPage(level) >= 1 && GameApp::prepareLevel(level); }
