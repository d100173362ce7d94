// Renders a music recipe to a stereo loop.
#pragma once

#include "audio_buffer.h"
#include "recipe.h"

namespace hexpop::synth {

// One pass of the song in stereo. Notes and echoes that ring past the end are folded back
// onto the start, so playing the buffer in a loop has no seam. Normalised to the peak.
AudioBuffer RenderMusic(const Recipe& recipe);

}  // namespace hexpop::synth
