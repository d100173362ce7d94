// Echo and reverb over a whole rendered buffer.
#pragma once

#include "audio_buffer.h"
#include "recipe.h"

namespace hexpop::synth {

// Adds the echo and reverb of `space` to `buffer`. When `looped`, the buffer is treated as a
// loop: the tails of its end sound again at its start, so the seam stays seamless.
void ApplySpace(const Space& space, AudioBuffer& buffer, bool looped);

}  // namespace hexpop::synth
