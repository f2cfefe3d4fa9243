// The page fetches the game's assets in packs (web/make-packs.js): the start
// pack before the game starts, the others behind it. Where the game is about
// to need a pack that is not in, its clock waits: on the loading screen
// between levels just short of the level's start, and on the first loading
// screen just short of offering Play (the menus' pack), each screen's time,
// and so its progress bar, going only as far as the share of the bytes in.
// A level opened from the level select before its packs are in is opened
// through the loading screen between levels, to wait there. The music,
// which the game starts at once, comes in a pack of its own right after the
// start pack, and plays when it lands.
#pragma once
#include <string>

namespace engine {
class Scene;
}

class PagePacks {
public:
    // How much of what level `level` needs (0: the menus) the game's files
    // hold: 1 once all of it is in, less until then.
    using Query = double (*)(int level);
    // The page's own answer; 1 where there is no page.
    static double askPage(int level);

    explicit PagePacks(Query query = &askPage) : query_(query) {}

    // Whether the game's clock waits in this frame.
    bool holdsTheClock();

    // The level preparation of common/SceneTable.h on the page: a level is
    // made once its packs are in, prepared as everywhere (GameApp::prepareLevel).
    static bool prepareLevel(int level);

    // Whether packs were written into the game's files since last asked:
    // each brings the asset lists of what it holds (GameApp::readNewLists).
    bool landed();

    // Whether the named sound's file is in a pack still on its way: the
    // music, asked for from the start, plays once its pack lands
    // (engine/audio/waiting_audio.h).
    static bool soundComing(const std::string& name);

    // How far the loading screen's clock goes before the start of the level (5 s)
    // and the first screen's reveal (6.25 s), while nothing is in.
    static constexpr double kLevelStartsAt = 4.9;
    static constexpr double kPlayComesAt = 6.2;

private:
    Query query_;
    const engine::Scene* scene_ = nullptr;
    double since_ = 0;
    int written_ = 0;
};
