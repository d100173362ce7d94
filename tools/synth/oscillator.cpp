/*
 * Reads one waveform sample from the fractional part of the phase, with PolyBlep softening the
 * jumps of saw and square.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace hexpop::synth {
namespace {

// Correction that rounds off a unit jump at phase 0 over one sample on each side.
double PolyBlep(double t, double step) {
  if (step <= 0.0) return 0.0;
  if (t < step) {
    const double x = t / step;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - step) {
    const double x = (t - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillate(Wave wave, double phase, double step) {
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine:
      return std::sin(2.0 * std::numbers::pi * t);
    case Wave::kTriangle:
      return 1.0 - 4.0 * std::abs(t - 0.5);
    case Wave::kSaw:
      // At t = 0 the correction is -1, so the sample is 0, midway between the two ends of the
      // jump.
      return 2.0 * t - 1.0 - PolyBlep(t, step);
    case Wave::kSquare: {
      // The square also falls at phase 0.5; shifting by half a cycle brings that jump to 0, where
      // PolyBlep expects it.
      const double half = t + 0.5 - std::floor(t + 0.5);
      return (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, step) - PolyBlep(half, step);
    }
    case Wave::kNoise:
      return 0.0;
  }
  return 0.0;
}

}  // namespace hexpop::synth
