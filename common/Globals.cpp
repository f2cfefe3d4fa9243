#include "common/Globals.h"

#include <cstring>

engine::Size WinSize;
engine::Size ResolutionSize;
float Device_Resosultion_Height = 0;
bool iPhone5 = false;
int32_t BtnPosI5 = 0;
int32_t ToolPosI5 = 0;
int32_t MUSIC = 1;
int32_t CharNo = 1;
int32_t LEVEL_NO = 0;
uint8_t VID_CHECK[10][10] = {};
bool Is_Alert_Ad = false;
GeneratorClass2* Gen = nullptr;

void resetSharedGlobals() {
    WinSize = {};
    ResolutionSize = {};
    Device_Resosultion_Height = 0;
    iPhone5 = false;
    BtnPosI5 = 0;
    ToolPosI5 = 0;
    MUSIC = 1;
    CharNo = 1;
    LEVEL_NO = 0;
    std::memset(VID_CHECK, 0, sizeof VID_CHECK);
    Is_Alert_Ad = false;
}
