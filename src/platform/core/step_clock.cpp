#include "platform/core/step_clock.h"

#include <algorithm>
#include <cmath>

namespace {
// Real time summed in floating point falls a hair short of whole steps (two frames of 1/240 s
// are not exactly 1/120 s); this much short still counts as a step.
constexpr double kStepTolerance = 1e-6;
}  // namespace

int StepClock::Advance(float realDelta) {
  pending_ += std::max(0.0f, realDelta);
  const double due = std::floor(pending_ / kStepSeconds + kStepTolerance);
  if (due >= kMaxStepsPerFrame) {
    pending_ = 0;
    return kMaxStepsPerFrame;
  }
  pending_ = std::max(0.0, pending_ - due * static_cast<double>(kStepSeconds));
  return static_cast<int>(due);
}
