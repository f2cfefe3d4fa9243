// The game's tunes as text: a score of parts on General MIDI instruments,
// read into timed notes for the synthesizer. The format (see
// assets/manifest/tunes/README.md):
//   tempo 120                  beats a minute
//   length 64                  beats until the tune repeats (default: its longest part)
//   part marimba volume=100    a part on a named instrument; its notes follow
//   c5:1 e5 g5:2 | c5+e5+g5:4  pitch:beats (beats carry on), chords with +, bars |
//   r:2  g5!                   a rest; ! accents a note
//   part drums                 drum names for pitches: kick, snare, hat, crash...
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::assets {

struct TunePart {
  int channel = 0;
  int program = 0;  // General MIDI, from 0
  bool drums = false;
  int volume = 100;  // 0 to 127
};

struct TuneNote {
  double beat = 0, beats = 0;  // start and length
  int channel = 0, key = 60, velocity = 96;
};

struct Tune {
  double tempo = 120;
  double beats = 0;
  std::vector<TunePart> parts;
  std::vector<TuneNote> notes;
  double seconds(double beat) const { return beat * 60 / tempo; }
  double seconds() const { return seconds(beats); }
};

// Throws std::runtime_error naming the file and line of a fault. Pitched
// notes are moved by `transpose` semitones; drums stay.
Tune parseTune(std::string_view text, const std::string& fileName, int transpose = 0);

}  // namespace morvane::assets
