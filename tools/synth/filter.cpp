#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hexpop::synth {

double Filter::Process(double input, double cutoff) {
  constexpr double kDamping = 1.41421356;  // 1 / Q with Q = 0.707
  if (cutoff != cutoff_) {                 // most filters hold one cutoff: skip the tangent then
    cutoff_ = cutoff;
    g_ = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, sampleRate_ * 0.45) / sampleRate_);
  }
  const double g = g_;
  const double high = (input - (kDamping + g) * band_ - low_) / (1.0 + g * (kDamping + g));
  const double band = g * high + band_;
  const double low = g * band + low_;
  band_ = band + g * high;
  low_ = low + g * band;
  return mode_ == Mode::kLowpass ? low : high;
}

}  // namespace hexpop::synth
