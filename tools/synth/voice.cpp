/*
 * Renders a single voice sample by sample. For each sample the envelope level is read first, since
 * it also scales the FM depth; then an oscillator or noise source is multiplied by the random
 * gate, passed through the optional filters and scaled by level and volume. Oscillator phases,
 * filters, noise and gate carry state between samples, so samples must be computed in order and a
 * renderer serves for one pass.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_buffer.h"
#include "envelope.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace hexpop::synth {
namespace {

// Exponential path from `sweep.from` to `sweep.to`, reached after `duration` seconds.
double SweepAt(const Sweep& sweep, double t, double duration) {
  // Equal ends skip the division below, so a constant 0 does not become 0/0. Otherwise equal times
  // give equal ratios: 440 to 880 is about 622 halfway.
  if (sweep.from == sweep.to) return sweep.from;
  const double progress = duration > 0.0 ? std::clamp(t / duration, 0.0, 1.0) : 1.0;
  return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

// Random bursts: the level jumps between silence and a random loudness at random moments,
// with a short ramp so each burst crackles rather than clicks.
class Gate {
 public:
  // The changed seed gives the gate a different random sequence from the voice's noise, which
  // starts from the plain seed.
  Gate(double rate, uint32_t seed) : rate_(rate), random_(seed ^ 0xA5A5A5A5u) {}

  double Next() {
    if (rate_ <= 0.0) return 1.0;
    // The counter starts at 0, so the first call already draws a gap and a target.
    if (--samplesLeft_ <= 0) {
      const double mean = kSampleRate / rate_;
      // The logarithm turns a uniform number into an exponentially distributed gap, averaging
      // about `rate_` changes per second; the added 1 keeps it at least one sample long.
      samplesLeft_ = 1 + static_cast<int>(-std::log(1.0 - random_.Uniform()) * mean);
      // Half of the draws are silent, the others lie between 0.3 and 1.0.
      target_ = random_.Uniform() < 0.5 ? 0.0 : 0.3 + 0.7 * random_.Uniform();
    }
    // Closes 5% of the remaining distance per sample, so a jump is about half done after 14
    // samples.
    level_ += (target_ - level_) * 0.05;
    return level_;
  }

 private:
  double rate_;
  Noise random_;
  int samplesLeft_ = 0;
  double target_ = 0.0;
  double level_ = 0.0;
};

class VoiceRenderer {
 public:
  VoiceRenderer(const VoiceShape& shape, const VoiceRequest& request)
      : shape_(shape),
        request_(request),
        pitch_(shape.pitch.value_or(request.freq)),
        glideTime_(shape.glideTime > 0.0 ? shape.glideTime : request.length),
        envelope_(shape, request.length),
        noise_(request.seed),
        gate_(shape.gateRate, request.seed),
        lowpass_(Filter::Mode::kLowpass, kSampleRate),
        highpass_(Filter::Mode::kHighpass, kSampleRate) {}

  std::vector<float> Render() {
    const size_t frames = static_cast<size_t>(std::ceil(request_.length * kSampleRate));
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(Next(double(i) / kSampleRate));
    return out;
  }

 private:
  double Frequency(double t) const {
    double freq = SweepAt(pitch_, t, glideTime_);
    if (shape_.vibratoDepth > 0.0) {
      const double wobble = std::sin(2.0 * std::numbers::pi * shape_.vibratoRate * t);
      // The depth is in semitones: a depth of 12 swings the pitch an octave up and down.
      freq *= std::pow(2.0, shape_.vibratoDepth * wobble / 12.0);
    }
    return freq;
  }

  // Advances one oscillator and reads it, phase-modulated when the shape asks for FM.
  double Tone(double& phase, double& modPhase, double freq, double level) {
    const double step = freq / kSampleRate;
    double offset = 0.0;
    if (shape_.fmRatio > 0.0) {
      // `fmIndex` is in radians while phases count cycles, hence the division by 2 pi. Scaling by
      // `level` lets the modulation fade with the envelope.
      offset = shape_.fmIndex * level * std::sin(2.0 * std::numbers::pi * modPhase) /
               (2.0 * std::numbers::pi);
      modPhase += step * shape_.fmRatio;
    }
    const double value = Oscillate(shape_.wave, phase + offset, step);
    // Adding up steps, instead of computing frequency times time, keeps the wave continuous while
    // the pitch glides.
    phase += step;
    return value;
  }

  double Source(double t, double level) {
    if (shape_.wave == Wave::kNoise) return noise_.Sample();
    const double freq = Frequency(t);
    double value = Tone(phase_, modPhase_, freq, level);
    if (shape_.detuneCents != 0.0) {
      // 1200 cents are one octave. The second oscillator has its own phases so that it can drift
      // against the first, and the halving keeps the sum in the range of one.
      const double detuned = freq * std::pow(2.0, shape_.detuneCents / 1200.0);
      value = 0.5 * (value + Tone(detunePhase_, detuneModPhase_, detuned, level));
    }
    return value;
  }

  double Next(double t) {
    const double level = envelope_.At(t);
    double value = Source(t, level) * gate_.Next();
    if (shape_.lowpass)
      value = lowpass_.Process(value, SweepAt(*shape_.lowpass, t, request_.length));
    if (shape_.highpass) {
      value = highpass_.Process(value, SweepAt(*shape_.highpass, t, request_.length));
    }
    return value * level * shape_.volume * request_.velocity;
  }

  // Both are references, so the shape and request must outlive the renderer; `RenderVoice` uses it
  // within one expression.
  const VoiceShape& shape_;
  const VoiceRequest& request_;
  Sweep pitch_;
  double glideTime_;
  Envelope envelope_;
  Noise noise_;
  Gate gate_;
  Filter lowpass_;
  Filter highpass_;
  double phase_ = 0.0;
  double modPhase_ = 0.0;
  double detunePhase_ = 0.0;
  double detuneModPhase_ = 0.0;
};

}  // namespace

std::vector<float> RenderVoice(const VoiceShape& shape, const VoiceRequest& request) {
  return VoiceRenderer(shape, request).Render();
}

}  // namespace hexpop::synth
