#include "tools/assetgen/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/assetgen/seeded_random.h"

namespace morvane::assets {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

double timeOf(size_t i) { return static_cast<double>(i) / kSampleRate; }

struct Effect {
  const SoundAsset& sound;
  SeededRandom random;
  double pitch;  // the entry's pitch factor with a small per-name variation
  size_t count;  // samples to make (a loop makes more, see makeSeamless)
  double seconds;
  double noise() { return random.range(-1, 1); }
};

// Attack and release in seconds, linear.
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

// A resonant band-pass (the usual two-pole, unity gain at its centre).
class BandPass {
 public:
  BandPass(double centre, double q) { set(centre, q); }
  void set(double centre, double q) {
    double w = kTau * std::min(centre, kSampleRate * 0.45) / kSampleRate, alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Struck or plucked: an exponentially dying sine.
double ring(double t, double frequency, double decay) { return std::sin(kTau * frequency * t) * std::exp(-t / decay); }

// A rate rounded to a whole number of cycles over the sound, so that a
// looping sound's pulse lands where it started.
double wholeCycles(double perSecond, double seconds) {
  return std::max(1.0, std::round(perSecond * seconds)) / seconds;
}

Signal click(Effect& v) {
  Signal out(v.count);
  double f = 1100 * v.pitch;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    double noise = t < 0.004 ? v.noise() * (1 - t / 0.004) : 0;
    out[i] = (std::sin(kTau * f * t) * 0.8 + noise * 0.5) * std::exp(-t * 45);
  }
  return out;
}

Signal pop(Effect& v) {
  Signal out(v.count);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    phase += kTau * (900 * v.pitch * std::exp(-t * 18) + 120) / kSampleRate;
    out[i] = std::sin(phase) * envelope(t, v.seconds, 0.002, v.seconds * 0.6);
  }
  return out;
}

// A drop into water: the bubble's ring glides up as it closes.
Signal plop(Effect& v) {
  Signal out(v.count);
  double phase = 0, low = 380 * v.pitch;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    phase += kTau * low * (1 + 1.6 * (1 - std::exp(-t / 0.025))) / kSampleRate;
    double thump = t < 0.02 ? std::sin(kTau * 140 * t) * (1 - t / 0.02) * 0.4 : 0;
    out[i] = std::sin(phase) * std::exp(-t / 0.045) * std::min(1.0, t / 0.002) + thump;
  }
  return out;
}

// Filtered noise swept up (entering, zooming in) or down (leaving).
Signal whoosh(Effect& v) {
  Signal out(v.count);
  bool up = v.sound.params.text("dir", "up") == "up";
  BandPass band(500, 1.2);
  for (size_t i = 0; i < out.size(); ++i) {
    double u = std::min(1.0, timeOf(i) / v.seconds);
    double centre = (up ? 350 * std::pow(12.0, u) : 4200 * std::pow(12.0, -u)) * v.pitch;
    band.set(centre, 1.2);
    out[i] = band(v.noise()) * std::pow(std::sin(std::numbers::pi * u), 1.5);
  }
  return out;
}

// Hands rubbing something on the skin, in strokes, by feel: soft (cotton),
// rough (a towel), wet (cream, ointment) or icy (an ice pack's crunch).
Signal rub(Effect& v) {
  Signal out(v.count);
  std::string feel = v.sound.params.text("feel", "soft");
  double strokes = wholeCycles(feel == "rough" ? 3 : 2, v.seconds);
  LowPass body(feel == "rough" ? 2600 * v.pitch : 900 * v.pitch), rumble(250);
  BandPass squelch(500, 4), crunch(3000 * v.pitch, 3);
  double squelchUntil = 0, crackle = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), n = v.noise();
    double stroke = 0.35 + 0.65 * std::pow(std::abs(std::sin(std::numbers::pi * strokes * t)), 0.7);
    double sample = (body(n) - 0.6 * rumble(n)) * 2.5;
    if (feel == "wet") {
      // Small bubbles squeezed: resonances that hop in pitch a dozen times a second.
      if (t >= squelchUntil) {
        squelch.set(v.random.range(300, 900) * v.pitch, 5);
        squelchUntil = t + v.random.range(0.05, 0.12);
      }
      sample = sample * 0.5 + squelch(n) * 6;
    } else if (feel == "icy") {
      if (v.random.next() < 10.0 / kSampleRate) crackle = 1;
      crackle *= 0.995;
      sample = sample * 0.6 + crunch(n * crackle) * 8;
    }
    out[i] = sample * stroke;
  }
  return out;
}

// The laser: a steady electric hum with a high whine, at frequencies that
// fit whole cycles into the sound, so a loop's blend meets itself in phase.
Signal buzz(Effect& v) {
  Signal out(v.count);
  double f = wholeCycles(110 * v.pitch, v.seconds), whine = wholeCycles(f * 18, v.seconds);
  double wobble = wholeCycles(6, v.seconds);
  LowPass soft(3000);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    double saw = 2 * (f * t - std::floor(f * t + 0.5));
    out[i] = soft(saw * 0.5) + std::sin(kTau * whine * t) * 0.2 * (0.6 + 0.4 * std::sin(kTau * wobble * t));
  }
  return out;
}

// A motor: a sawtooth at `f` through a whiny resonance, softened.
struct Motor {
  double phase = 0;
  LowPass soft{4000};
  BandPass whine{2400, 3};
  double operator()(double f) {
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    double saw = 2 * phase - 1;
    return soft(saw * 0.6 + whine(saw) * 1.5);
  }
};

// The drill: the motor whirs up, then bites, grinding, its whine rising as
// it goes deeper; it stops at the end.
Signal drill(Effect& v) {
  Signal out(v.count);
  Motor motor;
  BandPass grind(1800 * v.pitch, 2);
  LowPass grit(40);
  double top = 170 * v.pitch, stop = std::min(0.25, v.seconds * 0.15);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), u = t / v.seconds;
    double spinUp = 1 - std::exp(-t / 0.12), spinDown = std::clamp((v.seconds - t) / stop, 0.0, 1.0);
    double f =
        top * (0.25 + 0.75 * spinUp) * (1 + 0.25 * u) * (0.6 + 0.4 * spinDown) * (1 + 0.015 * std::sin(kTau * 4 * t));
    double bite = std::clamp((t - 0.3) / 0.4, 0.0, 1.0) * spinDown;
    double roughness = 0.5 + std::abs(grit(v.noise())) * 25;
    out[i] = motor(f) * (0.7 + 0.3 * spinUp) * std::min(1.0, t / 0.01) * (0.3 + 0.7 * spinDown) +
             grind(v.noise()) * bite * roughness * 0.9;
  }
  return out;
}

// A hammer's knock: a dull thump, the woody body, and with ring= the
// metal that was struck ringing on.
Signal knock(Effect& v) {
  Signal out(v.count);
  double metal = v.sound.params.number("ring", 0) * v.pitch;
  LowPass dull(2500);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    double hit = t < 0.003 ? v.noise() * (1 - t / 0.003) : 0;
    double sample = ring(t, 110 * v.pitch, 0.03) * 0.9 + ring(t, 420 * v.pitch, 0.025) * 0.6 +
                    ring(t, 1130 * v.pitch, 0.012) * 0.35 + dull(hit) * 3;
    if (metal > 0)
      sample += (ring(t, metal, 0.09) * 0.35 + ring(t, metal * 2.76, 0.05) * 0.2 + ring(t, metal * 5.4, 0.03) * 0.1);
    out[i] = sample * envelope(t, v.seconds, 0, 0.02);
  }
  return out;
}

// The vacuum: a motor hum under the rush of the air it pulls, starting up
// and running down.
Signal hum(Effect& v) {
  Signal out(v.count);
  Motor motor;
  LowPass air(1400 * v.pitch), rumble(120);
  BandPass suck(850 * v.pitch, 2);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), n = v.noise();
    double run = (1 - std::exp(-t / 0.15)) * envelope(t, v.seconds, 0.01, std::min(0.3, v.seconds * 0.2));
    double f = 95 * v.pitch * (0.5 + 0.5 * run);
    double breath = 0.8 + 0.2 * std::sin(kTau * 3 * t);
    out[i] = (motor(f) * 0.5 + (air(n) - rumble(n)) * 2 * breath + suck(n) * 1.5 * breath) * run;
  }
  return out;
}

// A spray can or a syringe: a bright hiss with a little flutter.
Signal hiss(Effect& v) {
  Signal out(v.count);
  LowPass below(2500 * v.pitch), top(9000);
  BandPass sizzle(6000 * v.pitch, 1.5);
  double flutter = wholeCycles(7, v.seconds);
  bool loop = v.sound.params.number("loop", 0) != 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), n = v.noise();
    double shape = loop ? 1 : envelope(t, v.seconds, 0.03, v.seconds * 0.4);
    out[i] = (top(n) - below(n) + sizzle(n) * 0.8) * (0.9 + 0.1 * std::sin(kTau * flutter * t)) * shape;
  }
  return out;
}

// A marker or a blade drawn across the skin: a fine scratch with a squeak.
Signal scratch(Effect& v) {
  Signal out(v.count);
  BandPass scrape(2600 * v.pitch, 2.5);
  LowPass jitter(25);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    double grain = 0.6 + std::abs(jitter(v.noise())) * 12;
    phase += kTau * 1300 * v.pitch * (1 + 0.03 * std::sin(kTau * 6 * t)) / kSampleRate;
    out[i] = (scrape(v.noise()) * grain * 1.5 + std::sin(phase) * 0.06) * envelope(t, v.seconds, 0.05, 0.15);
  }
  return out;
}

// The thread of a stitch pulled through: a quick rising zip.
Signal pull(Effect& v) {
  Signal out(v.count);
  BandPass band(800, 3);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), u = t / v.seconds;
    band.set(700 * std::pow(4.0, u) * v.pitch, 3);
    phase += kTau * 2100 * v.pitch * (1 + 0.3 * u) / kSampleRate;
    double zip = 0.7 + 0.3 * std::sin(kTau * 45 * t);
    out[i] = (band(v.noise()) * 3 * zip + std::sin(phase) * 0.08) * envelope(t, v.seconds, 0.04, v.seconds * 0.35);
  }
  return out;
}

// A bandage unrolled and smoothed on: crinkles of cloth in a few gestures.
Signal rustle(Effect& v) {
  Signal out(v.count);
  BandPass crinkle(3500 * v.pitch, 1.2);
  LowPass cloth(1500 * v.pitch);
  double gestures = std::max(1.0, std::round(v.seconds * 2.5)), spark = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), u = t / v.seconds;
    double gesture = std::pow(std::abs(std::sin(std::numbers::pi * gestures * u)), 0.8);
    if (v.random.next() < 300.0 * gesture / kSampleRate) spark = v.random.range(0.4, 1);
    spark *= 0.97;
    double n = v.noise();
    out[i] = (crinkle(n * spark) * 4 + cloth(n) * 0.6 * gesture) * envelope(t, v.seconds, 0.01, 0.05);
  }
  return out;
}

// The X-ray's beep: a clean electronic tone.
Signal beep(Effect& v) {
  Signal out(v.count);
  double f = 1560 * v.pitch, length = std::min(v.seconds, 0.18);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i);
    double tone = std::sin(kTau * f * t) + 0.25 * std::sin(kTau * 3 * f * t);
    out[i] = t < length ? tone * envelope(t, length, 0.004, 0.03) : 0;
  }
  return out;
}

// A soft wet squeeze: low noise with a falling wobble.
Signal squish(Effect& v) {
  Signal out(v.count);
  LowPass lowPass(500);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeOf(i), u = t / v.seconds;
    lowPass.set((900 - 600 * u) * v.pitch);
    out[i] = lowPass(v.noise()) * (0.6 + 0.4 * std::sin(kTau * 14 * t)) * std::sin(std::numbers::pi * u) * 3;
  }
  return out;
}

using Synth = std::function<Signal(Effect&)>;

const std::map<std::string, Synth>& synths() {
  static const std::map<std::string, Synth> table = {
      {"click", click},     {"pop", pop},     {"plop", plop},     {"whoosh", whoosh}, {"rub", rub},
      {"buzz", buzz},       {"drill", drill}, {"knock", knock},   {"hum", hum},       {"hiss", hiss},
      {"scratch", scratch}, {"pull", pull},   {"rustle", rustle}, {"beep", beep},     {"squish", squish}};
  return table;
}

// The signal is made one fade longer than the sound; the extra tail is
// blended into the head, so the last sample runs on into the first. The
// blend keeps the level: at equal power where head and tail are unrelated
// (noise), more nearly straight where they are alike (a steady hum).
void makeSeamless(Signal& out, size_t count) {
  size_t fade = out.size() - count;
  double both = 0, head = 0, tail = 0;
  for (size_t i = 0; i < fade; ++i) {
    both += out[i] * out[count + i];
    head += out[i] * out[i];
    tail += out[count + i] * out[count + i];
  }
  double alike = head > 0 && tail > 0 ? std::clamp(both / std::sqrt(head * tail), 0.0, 1.0) : 0;
  for (size_t i = 0; i < fade; ++i) {
    double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    double rising = std::sin(t * std::numbers::pi / 2), falling = std::cos(t * std::numbers::pi / 2);
    double keep = 1 / std::sqrt(1 + 2 * alike * rising * falling);
    out[i] = (out[i] * rising + out[count + i] * falling) * keep;
  }
  out.resize(count);
}

}  // namespace

Signal synthesizeEffect(const SoundAsset& sound, size_t count) {
  SeededRandom random(sound.name);
  double variation = random.range(0.95, 1.06);
  bool loop = sound.params.number("loop", 0) != 0;
  size_t fade = loop ? std::min<size_t>(count / 4, sampleCount(0.15)) : 0;
  Effect v{sound, random, sound.params.number("pitch", 1.0) * variation, count + fade,
           static_cast<double>(count) / kSampleRate};
  Signal signal = synths().at(sound.kind)(v);
  signal.resize(count + fade, 0.0);
  if (loop) {
    makeSeamless(signal, count);
    return signal;
  }
  // A one-shot starts and stops without a click, whatever its shape.
  size_t in = std::min(count / 2, sampleCount(0.001)), out = std::min(count / 2, sampleCount(0.01));
  for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (size_t i = 0; i < out; ++i) signal[count - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
  return signal;
}

}  // namespace morvane::assets
