// The state that outlives a scene: the screen, the layout switches, the
// player's choices of this run. Held in memory only; every run starts afresh.
#pragma once
#include <cstdint>

#include "engine/math.h"

class GeneratorClass2;

extern engine::Size WinSize;
extern engine::Size ResolutionSize;
extern float Device_Resosultion_Height;
extern bool iPhone5;
// How the design area meets the screen: `Exact` stretches it to the screen on
// both axes (and squeezes it on phones); `Fit` keeps a design unit square on
// every portrait shape and gives the screen's extra height to the edge items.
enum class ScreenLayout { Exact, Fit };
extern ScreenLayout Layout;
extern int32_t BtnPosI5;
extern int32_t ToolPosI5;
extern int32_t MUSIC;
extern int32_t CharNo;
extern int32_t LEVEL_NO;
extern uint8_t VID_CHECK[10][10];
extern bool Is_Alert_Ad;
// The one toolkit object. Made at start and never destroyed: an engine node
// may not outlive the engine during static teardown.
extern GeneratorClass2* Gen;

// The background music every run starts with.
inline constexpr const char* kBackgroundMusic = "MVR_010421BGMUSIC.mp3";

// Where every node waits that is not in play yet.
constexpr engine::Vec2 kParked{100000, 100000};

// Puts every global back to its value at process start (a fresh run).
void resetSharedGlobals();
