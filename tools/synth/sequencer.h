// Lays a song out on a time line: every note of every section, in seconds.
#pragma once

#include <vector>

#include "recipe.h"

namespace hexpop::synth {

struct NoteEvent {
  const Instrument* instrument = nullptr;
  double start = 0.0;         // seconds from the start of the song
  double seconds = 0.0;       // how long the note is held, before its release
  std::vector<double> freqs;  // a chord has several; a hit has one 0
  double velocity = 1.0;
};

struct Score {
  std::vector<NoteEvent> events;
  double seconds = 0.0;  // one pass through the song; the loop repeats after it
};

// A section lasts as long as its longest pattern, rounded up to whole bars; shorter patterns
// repeat to fill it. `music` must outlive the score (events point at its instruments).
Score Sequence(const Music& music);

}  // namespace hexpop::synth
