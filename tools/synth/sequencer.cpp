/*
 * Flattens a song into timed note events. Sections are laid end to end on a running beat count,
 * and the parts of one section all start on the same beat, so events come out grouped by part and
 * not sorted by start time. Beats become seconds only when an event or the total length is stored.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>

namespace hexpop::synth {
namespace {

constexpr double kEpsilon = 1e-9;

double SectionBeats(const Music& music, const Section& section) {
  double beats = 0.0;
  for (const PatternUse& use : section.parts) {
    beats = std::max(beats, music.patterns.at(use.pattern).beats);
  }
  // With 4 beats per bar, 5 beats make 1.25 bars and round up to 8 beats. The epsilon stops a
  // rounding error just above a whole bar from adding another.
  return std::ceil(beats / music.beatsPerBar - kEpsilon) * music.beatsPerBar;
}

// Adds one part of a section starting at `startBeat`, repeating it over `sectionBeats`.
void AddPart(const Music& music, const PatternUse& use, double startBeat, double sectionBeats,
             Score& score) {
  const Pattern& pattern = music.patterns.at(use.pattern);
  const Instrument& instrument = music.instruments.at(use.instrument);
  const double secondsPerBeat = 60.0 / music.tempo;
  // A pattern without length would never advance `offset`, and the loop below would not end.
  if (pattern.beats <= 0.0) return;
  for (double offset = 0.0; offset < sectionBeats - kEpsilon; offset += pattern.beats) {
    double beat = offset;
    for (const Note& note : pattern.notes) {
      if (beat >= sectionBeats - kEpsilon) break;
      // Cuts a note at the section's end: 2 beats starting at beat 7 of 8 are held for 1.
      const double held = std::min(note.beats, sectionBeats - beat);
      if (!note.freqs.empty()) {
        score.events.push_back({&instrument, (startBeat + beat) * secondsPerBeat,
                                held * secondsPerBeat, note.freqs, note.velocity});
      }
      // Rests have no frequencies and add no event, but still move the time on.
      beat += note.beats;
    }
  }
}

}  // namespace

Score Sequence(const Music& music) {
  Score score;
  double beat = 0.0;
  for (const std::string& name : music.song) {
    const Section& section = music.sections.at(name);
    const double beats = SectionBeats(music, section);
    for (const PatternUse& use : section.parts) AddPart(music, use, beat, beats, score);
    beat += beats;
  }
  score.seconds = beat * 60.0 / music.tempo;
  return score;
}

}  // namespace hexpop::synth
