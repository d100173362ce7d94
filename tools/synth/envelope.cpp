/*
 * Computes a voice's level from pieces that multiply, with attack and release fitted into its
 * length on construction.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace hexpop::synth {

// The attack is served first: length 0.1 with attack 0.08 and release 0.05 leaves a release of
// 0.02.
Envelope::Envelope(const VoiceShape& shape, double length)
    : attack_(std::min(shape.attack, length)),
      decay_(shape.decay),
      release_(std::min(shape.release, length - std::min(shape.attack, length))),
      length_(length) {}

double Envelope::At(double t) const {
  if (t <= 0.0 || t >= length_) return 0.0;
  double level = 1.0;
  if (t < attack_) level = t / attack_;
  if (decay_ > 0.0 && t > attack_) level *= std::exp(-(t - attack_) / decay_);
  const double left = length_ - t;
  if (release_ > 0.0 && left < release_) level *= left / release_;
  return level;
}

}  // namespace hexpop::synth
