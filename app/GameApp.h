// The application object: the engine hands it control at launch and around
// going to the background. Start-up puts the game together: every scene in
// the scene table, the toolkit, the music, the banner and the loading screen.
#pragma once
#include "common/Globals.h"
#include "engine/application.h"
#include "engine/scene.h"

class GameApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Reads ahead the sounds a level plays, as it loads (the level preparation of common/SceneTable.h).
    static bool prepareLevel(int level);
    // Reads the asset lists that came into the asset folder since start-up
    // (the page's packs bring theirs as they land), as start-up reads them all.
    static void readNewLists();
    // The layout the run plays in, written into `Layout` at start.
    void setLayout(ScreenLayout layout) { layout_ = layout; }

private:
    ScreenLayout layout_ = ScreenLayout::Exact;
};
