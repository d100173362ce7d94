/*
 * Renders a score into a stereo buffer exactly one pass long. Each frequency of a timed event
 * becomes its own voice, which is panned and mixed in with its tail wrapped to the start; space
 * and normalising then work on the whole mix.
 */
#include "music_renderer.h"

#include <cmath>
#include <numbers>

#include "mastering.h"
#include "sequencer.h"
#include "space.h"
#include "voice.h"

namespace hexpop::synth {
namespace {

// Equal-power pan gains for pan in [-1, 1].
std::pair<float, float> PanGains(double pan) {
  // Maps -1 .. 1 to 0 .. 90 degrees; the centre gives about 0.707 on both sides, so the squares
  // still add up to 1.
  const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
  return {float(std::cos(angle)), float(std::sin(angle))};
}

// Adds a mono voice at `startFrame`, wrapping around the end of the loop.
void MixWrapped(const std::vector<float>& voice, size_t startFrame, double pan,
                AudioBuffer& buffer) {
  const size_t frames = buffer.frames();
  const auto [left, right] = PanGains(pan);
  for (size_t i = 0; i < voice.size(); ++i) {
    // With 100 frames, sample 7 of a voice started at 95 lands on frame 2.
    const size_t frame = (startFrame + i) % frames;
    buffer.samples[frame * 2] += voice[i] * left;
    buffer.samples[frame * 2 + 1] += voice[i] * right;
  }
}

}  // namespace

AudioBuffer RenderMusic(const Recipe& recipe) {
  const Score score = Sequence(*recipe.music);
  AudioBuffer buffer;
  buffer.channels = 2;
  buffer.samples.assign(size_t(std::llround(score.seconds * kSampleRate)) * 2, 0.0f);
  uint32_t seed = 1;
  for (const NoteEvent& event : score.events) {
    const VoiceShape& shape = event.instrument->shape;
    const size_t startFrame = size_t(std::llround(event.start * kSampleRate));
    for (double freq : event.freqs) {
      const Sweep pitch{freq, freq};
      // The release is added to the event's length, so the final fall begins only when that length
      // is over.
      const std::vector<float> voice =
          RenderVoice(shape, {pitch, event.seconds + shape.release, event.velocity, seed++});
      MixWrapped(voice, startFrame, shape.pan, buffer);
    }
  }
  ApplySpace(recipe.space, buffer, true);
  Normalise(buffer, recipe.peakDb, recipe.fileName);
  return buffer;
}

}  // namespace hexpop::synth
