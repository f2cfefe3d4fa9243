#include "common/Globals.h"

#include <cstring>

namespace {

// What every run starts from, in one place: the definitions below take their
// first values from it, and resetSharedGlobals puts them back to it.
struct Start {
    engine::Size winSize{};
    engine::Size resolutionSize{};
    float deviceResolutionHeight = 0;
    bool iPhone5 = false;
    ScreenLayout layout = ScreenLayout::Exact;
    int32_t btnPosI5 = 0;
    int32_t toolPosI5 = 0;
    int32_t music = 1;   // the sound is on
    int32_t charNo = 1;  // the boy
    int32_t levelNo = 0;
    uint8_t vidCheck[10][10] = {};  // no design bought with a video yet
    bool isAlertAd = false;
};

constexpr Start kStart{};

}  // namespace

engine::Size WinSize = kStart.winSize;
engine::Size ResolutionSize = kStart.resolutionSize;
float Device_Resosultion_Height = kStart.deviceResolutionHeight;
bool iPhone5 = kStart.iPhone5;
ScreenLayout Layout = kStart.layout;
int32_t BtnPosI5 = kStart.btnPosI5;
int32_t ToolPosI5 = kStart.toolPosI5;
int32_t MUSIC = kStart.music;
int32_t CharNo = kStart.charNo;
int32_t LEVEL_NO = kStart.levelNo;
uint8_t VID_CHECK[10][10] = {};  // as kStart.vidCheck: an array cannot be defined from another
bool Is_Alert_Ad = kStart.isAlertAd;
GeneratorClass2* Gen = nullptr;

void resetSharedGlobals() {
    WinSize = kStart.winSize;
    ResolutionSize = kStart.resolutionSize;
    Device_Resosultion_Height = kStart.deviceResolutionHeight;
    iPhone5 = kStart.iPhone5;
    Layout = kStart.layout;
    BtnPosI5 = kStart.btnPosI5;
    ToolPosI5 = kStart.toolPosI5;
    MUSIC = kStart.music;
    CharNo = kStart.charNo;
    LEVEL_NO = kStart.levelNo;
    std::memcpy(VID_CHECK, kStart.vidCheck, sizeof VID_CHECK);
    Is_Alert_Ad = kStart.isAlertAd;
}
