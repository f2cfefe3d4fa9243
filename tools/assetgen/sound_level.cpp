/*
 * Measures a signal in decibels and leaves its samples unchanged. Root-mean-square levels go
 * through rmsDb and peaks straight to toDb, so both share one floor, kSilentDb, which also stands
 * for an empty range. Only loudnessDb takes the bass out first; the loop and end measurements use
 * the samples as they stand.
 */
#include "tools/assetgen/sound_level.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane::assets {

namespace {

double rmsDb(const Signal& signal, size_t first, size_t last) {
  if (last <= first) return kSilentDb;
  double sum = 0;
  for (size_t i = first; i < last; ++i) sum += signal[i] * signal[i];
  return toDb(std::sqrt(sum / static_cast<double>(last - first)));
}

// A gentle first-order high-pass at 150 Hz.
Signal withoutBass(const Signal& signal) {
  // k is about 0.958, so a steady offset fades by some 4% a sample while quick changes pass nearly
  // whole.
  const double k = std::exp(-2 * std::numbers::pi * 150 / kSampleRate);
  Signal out(signal.size());
  double previous = 0, y = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    y = k * (y + signal[i] - previous);
    previous = signal[i];
    out[i] = y;
  }
  return out;
}

}  // namespace

// The threshold 1e-6 is itself -120 dB, so the scale meets kSilentDb without a step and the
// logarithm never sees zero.
double toDb(double amplitude) { return amplitude > 1e-6 ? 20 * std::log10(amplitude) : kSilentDb; }

double loudnessDb(const Signal& signal) {
  Signal heard = withoutBass(signal);
  // One second of sound gives 31 overlapping windows of 8820 samples, each starting 441 after the
  // one before.
  size_t window = std::min(heard.size(), sampleCount(0.4)), hop = sampleCount(0.02);
  double loudest = kSilentDb;
  for (size_t first = 0; first + window <= heard.size(); first += hop) {
    loudest = std::max(loudest, rmsDb(heard, first, first + window));
    if (window == heard.size()) break;
  }
  return loudest;
}

double peakDb(const Signal& signal) {
  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  return toDb(peak);
}

LoopJoin loopJoin(const Signal& signal) {
  LoopJoin join;
  if (signal.size() < 2) return join;
  join.jump = std::abs(signal.front() - signal.back());
  size_t edge = std::min(signal.size() / 2, sampleCount(0.05));
  for (size_t i = 1; i < edge; ++i) {
    double head = signal[i] - signal[i - 1], tail = signal[signal.size() - i] - signal[signal.size() - i - 1];
    join.steepest = std::max({join.steepest, std::abs(head), std::abs(tail)});
  }
  size_t window = std::min(signal.size() / 2, sampleCount(0.1));
  join.headDb = rmsDb(signal, 0, window);
  join.tailDb = rmsDb(signal, signal.size() - window, signal.size());
  join.quietestMiddleDb = std::min(join.headDb, join.tailDb);
  size_t from = signal.size() / 10, to = signal.size() - signal.size() / 10;
  // A signal of two or three samples has a window of 1, whose half is 0; a hop of at least 1 keeps
  // the loop moving.
  for (size_t first = from, hop = std::max<size_t>(1, window / 2); first + window <= to; first += hop) {
    double level = rmsDb(signal, first, first + window);
    join.quietestMiddleDb = first == from ? level : std::min(join.quietestMiddleDb, level);
  }
  return join;
}

double endDb(const Signal& signal, double seconds) {
  size_t count = std::min(signal.size(), sampleCount(seconds));
  return rmsDb(signal, signal.size() - count, signal.size());
}

}  // namespace morvane::assets
