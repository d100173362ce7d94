// Renders one sounding voice (a layer of an effect or a note of an instrument) in mono.
#pragma once

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace hexpop::synth {

struct VoiceRequest {
  Sweep freq{440.0, 440.0};  // ignored when the shape fixes its own pitch
  double length = 0.1;       // seconds, release included
  double velocity = 1.0;
  uint32_t seed = 1;  // noise and crackle; the same seed renders the same samples
};

std::vector<float> RenderVoice(const VoiceShape& shape, const VoiceRequest& request);

}  // namespace hexpop::synth
