#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hexpop::synth {

double Filter::Process(double input, double cutoff) {
  constexpr double kDamping = 1.41421356;  // 1 / Q with Q = 0.707
  const double limited = std::clamp(cutoff, 10.0, sampleRate_ * 0.45);
  const double g = std::tan(std::numbers::pi * limited / sampleRate_);
  const double high = (input - (kDamping + g) * band_ - low_) / (1.0 + g * (kDamping + g));
  const double band = g * high + band_;
  const double low = g * band + low_;
  band_ = band + g * high;
  low_ = low + g * band;
  return mode_ == Mode::kLowpass ? low : high;
}

}  // namespace hexpop::synth
