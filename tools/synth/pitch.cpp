/*
 * Turns a note name into a MIDI number and that into hertz, counting semitones from A4, number 69.
 */
#include "pitch.h"

#include <cctype>
#include <cmath>

namespace hexpop::synth {
namespace {

// Semitones of each natural note above C.
std::optional<int> NaturalSemitone(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  std::optional<int> semitone = NaturalSemitone(name[0]);
  if (!semitone) return std::nullopt;
  size_t pos = 1;
  if (name[pos] == '#') {
    ++*semitone;
    ++pos;
  } else if (name[pos] == 'b') {
    --*semitone;
    ++pos;
  }
  // The size test comes first, so "F#" is refused before a missing digit is read.
  if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) {
    return std::nullopt;
  }
  const int octave = name[pos] - '0';
  // An accidental may leave the octave: Cb4 gives 60 - 1 = 59, the same as B3, and B#4 gives 72,
  // the same as C5.
  const int midi = (octave + 1) * 12 + *semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace hexpop::synth
