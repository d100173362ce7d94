// Note names to frequencies, in twelve-tone equal temperament with A4 = 440 Hz.
#pragma once

#include <optional>
#include <string_view>

namespace hexpop::synth {

// "C4", "F#5", "Bb3" -> Hz; nothing for anything that is not a note name.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace hexpop::synth
