/*
 * Finishes a rendered buffer in place: gains that depend on the frame bring its ends to zero, and
 * one common gain sets its peak.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "recipe_error.h"

namespace hexpop::synth {
namespace {

// 0 at frame 0, 1 from `frames` on.
double FadeGain(size_t frame, size_t frames) {
  if (frame >= frames) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * double(frame) / double(frames));
}

}  // namespace

void FadeEnds(AudioBuffer& buffer, double inSeconds, double outSeconds) {
  const size_t frames = buffer.frames();
  if (frames == 0) return;
  // At least one frame, so that the gain at the very end is 0 even for a fade shorter than a
  // sample; with 0 frames FadeGain would return 1.
  const size_t fadeIn = std::max<size_t>(1, size_t(inSeconds * buffer.sampleRate));
  const size_t fadeOut = std::max<size_t>(1, size_t(outSeconds * buffer.sampleRate));
  for (size_t i = 0; i < frames; ++i) {
    const double gain = FadeGain(i, fadeIn) * FadeGain(frames - 1 - i, fadeOut);
    for (int c = 0; c < buffer.channels; ++c)
      buffer.samples[i * buffer.channels + c] *= float(gain);
  }
}

float Peak(const AudioBuffer& buffer) {
  float peak = 0.0f;
  for (float sample : buffer.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Normalise(AudioBuffer& buffer, double peakDb, const std::string& fileName) {
  const float peak = Peak(buffer);
  if (peak < 1e-6f) throw RecipeError(fileName, 0, "the recipe renders silence");
  const double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& sample : buffer.samples) sample = float(sample * gain);
}

}  // namespace hexpop::synth
