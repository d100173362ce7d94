/*
 * Turns the layers of a recipe into one finished mono sound: size the buffer, add each voice at
 * its start, then echo, fade and normalise.
 */
#include "effect_renderer.h"

#include <algorithm>
#include <cmath>

#include "mastering.h"
#include "space.h"
#include "voice.h"

namespace hexpop::synth {
namespace {

double EffectLength(const Recipe& recipe) {
  if (recipe.length) return *recipe.length;
  double end = 0.0;
  for (const Layer& layer : recipe.layers) end = std::max(end, layer.at + layer.length);
  return end;
}

}  // namespace

AudioBuffer RenderEffect(const Recipe& recipe) {
  AudioBuffer buffer;
  buffer.samples.assign(size_t(std::ceil(EffectLength(recipe) * kSampleRate)), 0.0f);
  for (const Layer& layer : recipe.layers) {
    const std::vector<float> voice =
        RenderVoice(layer.shape, {layer.freq, layer.length, 1.0, uint32_t(layer.line)});
    const size_t start = size_t(layer.at * kSampleRate);
    // A set length may be shorter than the layers; whatever rings past it is cut off here.
    for (size_t i = 0; i < voice.size() && start + i < buffer.samples.size(); ++i) {
      buffer.samples[start + i] += voice[i];
    }
  }
  ApplySpace(recipe.space, buffer, false);
  FadeEnds(buffer, recipe.fadeIn, recipe.fadeOut);
  // Comes last because echo and fades change the peak.
  Normalise(buffer, recipe.peakDb, recipe.fileName);
  return buffer;
}

}  // namespace hexpop::synth
