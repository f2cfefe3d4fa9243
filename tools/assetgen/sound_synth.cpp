#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

using Signal = std::vector<double>;

struct Voice {
  const SoundAsset& sound;
  SeededRandom random;
  double pitch;  // the entry's pitch factor with a small per-name variation
  size_t count;
  double seconds() const { return static_cast<double>(count) / kSampleRate; }
};

// Attack and release in seconds, linear; keeps every sound click-free.
double envelope(double t, double total, double attack, double release) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (total - t) / release) : 1.0;
  return std::max(0.0, std::min(a, r));
}

class LowPass {
 public:
  explicit LowPass(double cutoff) { set(cutoff); }
  void set(double cutoff) { k_ = 1 - std::exp(-kTau * cutoff / kSampleRate); }
  double operator()(double x) { return y_ += k_ * (x - y_); }

 private:
  double k_ = 0, y_ = 0;
};

Signal click(Voice& v) {
  Signal out(v.count);
  double f = 1100 * v.pitch;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double noise = t < 0.004 ? v.random.range(-1, 1) * (1 - t / 0.004) : 0;
    out[i] = (std::sin(kTau * f * t) * 0.8 + noise * 0.5) * std::exp(-t * 45);
  }
  return out;
}

// A cheer: a quick rising run of three notes, each sweeping up.
Signal chirp(Voice& v) {
  Signal out(v.count);
  double base = 520 * v.pitch, total = v.seconds(), phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, u = t / total;
    double note = std::floor(std::min(u, 0.999) * 3);
    double f = base * std::pow(1.26, note) * (1 + 0.25 * (u * 3 - note)) * (1 + 0.01 * std::sin(kTau * 7 * t));
    phase += kTau * f / kSampleRate;
    out[i] = (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)) *
             envelope(t, total, 0.01, total * 0.3);
  }
  return out;
}

// The signal is made one fade longer than the sound; the extra tail is
// blended into the head, so the last sample runs on into the first and the
// sound repeats without a seam.
void makeSeamless(Signal& out, size_t count) {
  size_t fade = out.size() - count;
  for (size_t i = 0; i < fade; ++i) {
    double t = static_cast<double>(i) / fade;
    out[i] = out[i] * t + out[count + i] * (1 - t);
  }
  out.resize(count);
}

size_t loopFade(size_t count) { return std::min<size_t>(count / 4, kSampleRate / 10); }

// Soft rubbing: low-passed noise breathing at a whole number of cycles.
Signal loop(Voice& v) {
  Signal out(v.count + loopFade(v.count));
  LowPass lowPass(700 * v.pitch);
  double cycles = std::max(1.0, std::round(v.seconds() * 2));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[i] = lowPass(v.random.range(-1, 1)) * (0.7 + 0.3 * std::sin(kTau * cycles * t / v.seconds()));
  }
  makeSeamless(out, v.count);
  return out;
}

// A steady electric hum with a high whine (the laser), seamless.
Signal buzz(Voice& v) {
  Signal out(v.count + loopFade(v.count));
  double f = 110 * v.pitch;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double saw = 2 * (f * t - std::floor(f * t + 0.5));
    out[i] = saw * 0.5 + std::sin(kTau * f * 18 * t) * 0.25 * (0.6 + 0.4 * std::sin(kTau * 6 * t));
  }
  makeSeamless(out, v.count);
  return out;
}

// Air: brighter noise with a slow swell, seamless so it can loop.
Signal hiss(Voice& v) {
  Signal out(v.count + loopFade(v.count));
  LowPass lowPass(4000 * v.pitch), rumble(200);
  for (size_t i = 0; i < out.size(); ++i) {
    double noise = v.random.range(-1, 1);
    out[i] = (noise - lowPass(noise)) * 0.8 + lowPass(noise) * 0.4 + rumble(noise) * 1.5;
  }
  makeSeamless(out, v.count);
  return out;
}

// A melody in a major pentatonic scale over a soft bass, one note a beat.
Signal melody(Voice& v) {
  Signal out(v.count, 0.0);
  const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  double beat = 0.42, total = v.seconds(), root = 262 * v.pitch;
  int step = 2;
  for (double start = 0; start < total - 0.05; start += beat) {
    int move = static_cast<int>(v.random.range(-2, 3));
    step = std::clamp(step + move, 0, 7);
    double f = root * std::pow(2.0, scale[step] / 12.0);
    bool bar = std::fmod(start / beat, 4) < 0.5;
    double bass = root / 2 * (std::fmod(start / (beat * 8), 2) < 1 ? 1.0 : 4.0 / 3.0);
    size_t first = static_cast<size_t>(start * kSampleRate);
    size_t last = std::min(out.size(), static_cast<size_t>((start + beat * (bar ? 4 : 1.3)) * kSampleRate));
    for (size_t i = first; i < last; ++i) {
      double t = static_cast<double>(i - first) / kSampleRate;
      double note = (std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t)) * std::exp(-t * 3.5) * 0.6;
      double low = bar ? std::sin(kTau * bass * t) * std::exp(-t * 1.2) * 0.35 : 0;
      out[i] += note + low;
    }
  }
  for (size_t i = 0; i < out.size(); ++i) out[i] *= envelope(static_cast<double>(i) / kSampleRate, total, 0.05, 0.6);
  return out;
}

// Filtered noise whose colour rises (entering) or falls (leaving).
Signal whoosh(Voice& v) {
  Signal out(v.count);
  bool up = v.sound.params.text("dir", "up") == "up";
  LowPass lowPass(300);
  double total = v.seconds();
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, u = t / total;
    lowPass.set((up ? 300 + 3500 * u : 3800 - 3500 * u) * v.pitch);
    out[i] = lowPass(v.random.range(-1, 1)) * std::sin(std::numbers::pi * u) * 2.5;
  }
  return out;
}

// A child's voice line: a few syllables whose vowels glide, made of the
// harmonics of a sung pitch weighted by two formants.
Signal voice(Voice& v) {
  Signal out(v.count);
  struct Vowel {
    double f1, f2;
  };
  const Vowel vowels[] = {{800, 1300}, {400, 2300}, {350, 900}, {600, 1900}, {300, 2600}};
  int syllables = std::max(1, static_cast<int>(std::round(v.seconds() / 0.28)));
  std::vector<Vowel> path;
  for (int s = 0; s <= syllables; ++s) path.push_back(vowels[static_cast<int>(v.random.range(0, 5)) % 5]);
  double total = v.seconds(), base = 300 * v.pitch, phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, u = t / total;
    double position = u * syllables;
    int s = std::min(syllables - 1, static_cast<int>(position));
    double frac = position - s;
    Vowel a = path[static_cast<size_t>(s)], b = path[static_cast<size_t>(s) + 1];
    double f1 = a.f1 + (b.f1 - a.f1) * frac, f2 = a.f2 + (b.f2 - a.f2) * frac;
    double f0 = base * (1 + 0.25 * std::sin(std::numbers::pi * u)) * (1 + 0.02 * std::sin(kTau * 5.5 * t));
    phase += kTau * f0 / kSampleRate;
    double sample = 0;
    for (int k = 1; k * f0 < 4500; ++k) {
      double fk = k * f0;
      double weight =
          std::exp(-std::pow((fk - f1) / 180, 2)) + 0.6 * std::exp(-std::pow((fk - f2) / 250, 2)) + 0.05 / k;
      sample += std::sin(k * phase) * weight;
    }
    double syllableShape = std::pow(std::sin(std::numbers::pi * frac), 0.6);
    out[i] = sample * syllableShape * envelope(t, total, 0.02, 0.08);
  }
  return out;
}

Signal pop(Voice& v) {
  Signal out(v.count);
  double phase = 0, total = v.seconds();
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    phase += kTau * (900 * v.pitch * std::exp(-t * 18) + 120) / kSampleRate;
    out[i] = std::sin(phase) * envelope(t, total, 0.002, total * 0.6);
  }
  return out;
}

// Two quick metallic snips.
Signal snip(Voice& v) {
  Signal out(v.count, 0.0);
  double f = 3200 * v.pitch;
  for (double start : {0.0, v.seconds() * 0.45}) {
    for (size_t i = static_cast<size_t>(start * kSampleRate); i < out.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate - start;
      out[i] += (std::sin(kTau * f * t) * 0.6 + v.random.range(-1, 1) * 0.4) * std::exp(-t * 60);
    }
  }
  return out;
}

// A soft wet squeeze: low noise with a falling wobble.
Signal squish(Voice& v) {
  Signal out(v.count);
  LowPass lowPass(500);
  double total = v.seconds();
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, u = t / total;
    lowPass.set((900 - 600 * u) * v.pitch);
    out[i] =
        lowPass(v.random.range(-1, 1)) * (0.6 + 0.4 * std::sin(kTau * 14 * t)) * std::sin(std::numbers::pi * u) * 3;
  }
  return out;
}

const std::map<std::string, std::function<Signal(Voice&)>>& synths() {
  static const std::map<std::string, std::function<Signal(Voice&)>> table = {
      {"click", click}, {"chirp", chirp}, {"loop", loop}, {"melody", melody}, {"whoosh", whoosh}, {"voice", voice},
      {"pop", pop},     {"hiss", hiss},   {"buzz", buzz}, {"snip", snip},     {"squish", squish}};
  return table;
}

// Loops stay softer than one-shot effects, as they play for a long time.
double loudness(const std::string& kind) {
  if (kind == "loop" || kind == "hiss" || kind == "buzz") return 0.35;
  if (kind == "melody") return 0.45;
  return 0.7;
}

}  // namespace

std::vector<std::int16_t> synthesize(const SoundAsset& sound) {
  SeededRandom random(sound.name);
  double variation = random.range(0.9, 1.12);
  Voice v{sound, random, sound.params.number("pitch", 1.0) * variation,
          static_cast<size_t>(std::lround(sound.seconds * kSampleRate))};
  Signal signal = synths().at(sound.kind)(v);
  signal.resize(v.count, 0.0);
  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  double gain = peak > 0 ? loudness(sound.kind) / peak : 0;
  std::vector<std::int16_t> samples(signal.size());
  for (size_t i = 0; i < signal.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i] * gain, -1.0, 1.0) * 32767));
  return samples;
}

void writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  auto u32 = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t value) {
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
  };
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (auto sample : samples) u16(static_cast<std::uint16_t>(sample));
  if (!out) throw std::runtime_error("failed writing " + path.string());
}

}  // namespace morvane::assets
