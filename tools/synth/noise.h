// A small deterministic white-noise source, so every build renders the same bytes.
#pragma once

#include <cstdint>

namespace hexpop::synth {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }

  // Uniform in [0, 1).
  double Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
  }

  // Uniform in [-1, 1).
  double Sample() { return Uniform() * 2.0 - 1.0; }

 private:
  uint32_t state_;
};

}  // namespace hexpop::synth
