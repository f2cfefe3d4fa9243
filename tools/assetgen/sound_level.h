// What the generator and the checks measure in a sound: how loud it is to
// the ear, how near full scale it peaks, whether its ends join when it
// repeats and whether it ends in silence.
#pragma once

#include "tools/assetgen/sound_signal.h"

namespace morvane::assets {

// Decibels relative to full scale; silence is kSilentDb.
inline constexpr double kSilentDb = -120;
double toDb(double amplitude);

// The loudness a listener hears: the RMS of the loudest 0.4 s (the whole
// sound when it is shorter), with the lowest bass taken out first, since
// the ear and a phone's speaker make little of it.
double loudnessDb(const Signal& signal);

double peakDb(const Signal& signal);

// How the last sample runs on into the first when the sound repeats: a
// click is a jump steeper than the steps around it, a gap is an end
// quieter than anything in the middle of the sound.
struct LoopJoin {
  double jump = 0;                // |first - last|
  double steepest = 0;            // the steepest step between neighbours in the first and the last 50 ms
  double headDb = 0, tailDb = 0;  // RMS of the first and the last 100 ms
  double quietestMiddleDb = 0;    // RMS of the quietest 100 ms between a tenth and nine tenths of the way
};
LoopJoin loopJoin(const Signal& signal);

// RMS of the last `seconds` of the sound.
double endDb(const Signal& signal, double seconds);

}  // namespace morvane::assets
