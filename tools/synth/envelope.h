// The loudness curve of one voice: linear attack, exponential decay, linear release.
#pragma once

#include "recipe.h"

namespace hexpop::synth {

class Envelope {
 public:
  // `length` is the whole life of the voice, release included.
  Envelope(const VoiceShape& shape, double length);

  // Level at `t` seconds after the voice starts; 0 at both ends.
  double At(double t) const;

 private:
  double attack_;
  double decay_;
  double release_;
  double length_;
};

}  // namespace hexpop::synth
