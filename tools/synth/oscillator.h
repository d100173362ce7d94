// Band-limited periodic waveforms read at a phase in cycles.
#pragma once

#include "recipe.h"

namespace hexpop::synth {

// One sample of `wave` at `phase` (cycles, any value) for a tone whose phase advances by
// `step` cycles per sample; `step` smooths the jumps of square and saw (polyBLEP).
// Noise is not periodic and reads as silence here.
double Oscillate(Wave wave, double phase, double step);

}  // namespace hexpop::synth
