// Renders a sound-effect recipe: its layers mixed on one time line, in mono.
#pragma once

#include "audio_buffer.h"
#include "recipe.h"

namespace hexpop::synth {

// Mixed, echoed, faded at both ends and normalised to the recipe's peak.
AudioBuffer RenderEffect(const Recipe& recipe);

}  // namespace hexpop::synth
