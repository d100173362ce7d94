/*
 * Derives the angle from elapsed time, not by adding steps: 3.5 s at 15 degrees per second with
 * symmetry 30 gives 52, then -22.
 */
#include "screens/stepped_turn.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"

void SteppedTurn::Start() {
  started_ = Time::unscaledTime();
}

void SteppedTurn::Update() {
  const double turned = std::floor((Time::unscaledTime() - started_) * degreesPerSecond);
  transform().localRotation(-static_cast<float>(std::fmod(turned, symmetry)));
}
