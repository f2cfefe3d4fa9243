/*
 * Turns a parsed tune into one channel of samples by driving a FluidSynth synthesizer. The score
 * becomes note-on and note-off events ordered by sample position; rendering then alternates
 * between synthesizing up to the next event and sending that event. The stereo result is averaged
 * at the end. Both public functions share this path and differ in how many passes they play and
 * which samples they keep.
 */
#include "tools/assetgen/tune_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace morvane::assets {

namespace {

struct Event {
  size_t at = 0;
  bool on = false;
  int channel = 0, key = 0, velocity = 0;
};

// The notes of `passes` times round the tune, in the order they sound.
std::vector<Event> events(const Tune& tune, int passes) {
  std::vector<Event> out;
  for (int pass = 0; pass < passes; ++pass) {
    double offset = pass * tune.beats;
    for (const auto& note : tune.notes) {
      // Channel 9 matches the one parseTune gives to drum parts.
      bool drum = note.channel == 9;
      double start = tune.seconds(offset + note.beat);
      // Pitched notes let go just before their time is up, so repeated
      // notes are heard one by one; drums ring as the sound font says.
      double stop = drum ? start + 0.1 : tune.seconds(offset + note.beat + note.beats * 0.92);
      // At tempo 120, a one-beat pitched note on beat 2 starts at 1.0 s and is released at beat
      // 2.92, which is 1.46 s.
      out.push_back({sampleCount(start), true, note.channel, note.key, note.velocity});
      out.push_back({sampleCount(stop), false, note.channel, note.key, 0});
    }
  }
  // Rendering can only move forward, but the pairs above overlap in time, so they must be sorted.
  // With the order reversed at equal samples, a repeated key's release would cut off its new note.
  std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) {
    return a.at != b.at ? a.at < b.at : !a.on && b.on;  // a note ends before the next starts
  });
  return out;
}

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

Signal render(const Tune& tune, int passes, size_t count) {
  if (!std::filesystem::exists(kSoundFont))
    throw std::runtime_error(std::string("no General MIDI sound font at ") + kSoundFont +
                             " (Debian's timgm6mb-soundfont)");
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  // Declared before the synth so that it is destroyed after it; the synth uses these settings
  // while it lives.
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.3);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.4);
  Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
  if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED)
    throw std::runtime_error(std::string("FluidSynth cannot load ") + kSoundFont);
  for (const auto& part : tune.parts) {
    if (!part.drums) fluid_synth_program_change(synth.get(), part.channel, part.program);
    fluid_synth_cc(synth.get(), part.channel, 7, part.volume);
  }
  Signal out(count, 0.0);
  std::vector<float> left(count), right(count);
  size_t done = 0;
  // Advances the synth to sample `until`. Events on the same sample render nothing between them,
  // and those past `count` are clamped, so the buffers are never overrun.
  auto play = [&](size_t until) {
    until = std::min(until, count);
    if (until <= done) return;
    int length = static_cast<int>(until - done);
    fluid_synth_write_float(synth.get(), length, left.data() + done, 0, 1, right.data() + done, 0, 1);
    done = until;
  };
  for (const auto& event : events(tune, passes)) {
    play(event.at);
    if (event.on)
      fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    else
      fluid_synth_noteoff(synth.get(), event.channel, event.key);
  }
  play(count);
  for (size_t i = 0; i < count; ++i) out[i] = 0.5 * (left[i] + right[i]);
  return out;
}

}  // namespace

Signal renderTune(const Tune& tune, double seconds) { return render(tune, 1, sampleCount(seconds)); }

Signal renderTuneLoop(const Tune& tune) {
  size_t length = sampleCount(tune.seconds());
  // The second pass starts at sample `length`, so for a tune of 176400 samples the kept half is
  // 176400 to 352799.
  Signal twice = render(tune, 2, 2 * length);
  return Signal(twice.begin() + static_cast<std::ptrdiff_t>(length), twice.end());
}

}  // namespace morvane::assets
