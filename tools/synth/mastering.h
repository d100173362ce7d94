// The last steps before writing: fades at the ends and normalising to the peak level.
#pragma once

#include <string>

#include "audio_buffer.h"

namespace hexpop::synth {

// Raised-cosine fade over `inSeconds` at the start and `outSeconds` at the end, reaching
// exactly zero on the first and the last frame.
void FadeEnds(AudioBuffer& buffer, double inSeconds, double outSeconds);

// Scales the buffer so its loudest sample sits at `peakDb` dBFS. Throws RecipeError naming
// `fileName` if the buffer is silent.
void Normalise(AudioBuffer& buffer, double peakDb, const std::string& fileName);

// The loudest absolute sample.
float Peak(const AudioBuffer& buffer);

}  // namespace hexpop::synth
