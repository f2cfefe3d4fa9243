#include "tools/assetgen/speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morvane::assets {

namespace {

Signal* collecting = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  if (collecting && samples)
    for (int i = 0; i < count; ++i) collecting->push_back(samples[i] / 32768.0);
  return 0;
}

void start() {
  static const bool ready = [] {
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate != kSampleRate) return false;
    espeak_SetSynthCallback(collect);
    return espeak_SetVoiceByName(kSpeechVoice) == EE_OK;
  }();
  if (!ready) throw std::runtime_error(std::string("eSpeak NG cannot speak with the voice ") + kSpeechVoice);
}

// Where the speech starts and ends: the first and last sample within 40 dB
// of the loudest, with 10 ms kept either side for the softest consonants.
std::pair<size_t, size_t> spoken(const Signal& signal) {
  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  auto loud = [&](double x) { return std::abs(x) > peak * 0.01; };
  auto first = std::find_if(signal.begin(), signal.end(), loud);
  auto last = std::find_if(signal.rbegin(), signal.rend(), loud).base();
  if (first >= last) return {0, 0};
  size_t margin = sampleCount(0.01);
  size_t from = static_cast<size_t>(first - signal.begin()), to = static_cast<size_t>(last - signal.begin());
  return {from > margin ? from - margin : 0, std::min(signal.size(), to + margin)};
}

}  // namespace

Signal speak(const std::string& words, double pitch) {
  start();
  // Lively: quite high, with a wide swing of intonation, not hurried.
  espeak_SetParameter(espeakRATE, 150, 0);
  espeak_SetParameter(espeakPITCH, std::clamp(static_cast<int>(std::lround(62 * pitch)), 0, 99), 0);
  espeak_SetParameter(espeakRANGE, 90, 0);
  Signal said;
  collecting = &said;
  espeak_ERROR error = espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                    nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  if (error != EE_OK) throw std::runtime_error("eSpeak NG cannot say \"" + words + "\"");
  auto [from, to] = spoken(said);
  return Signal(said.begin() + static_cast<std::ptrdiff_t>(from), said.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace morvane::assets
