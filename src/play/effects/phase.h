#pragma once
// Animation phases run a value t from 0 to 1 by adding a step each frame. Frame times summed in
// floating point fall a hair short of round numbers (12 steps of 5/60 give 0.99999...), so a
// phase counts as finished within a small tolerance; otherwise it would last one frame longer.

#include "platform/core/time.h"

inline bool PhaseDone(float t) {
  return t >= 1.0f - static_cast<float>(Time::kEpsilon);
}

// The same tolerance for a phase running back from 1 to 0.
inline bool PhaseBackAtZero(float t) {
  return t <= static_cast<float>(Time::kEpsilon);
}
