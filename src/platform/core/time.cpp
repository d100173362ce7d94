/*
 * Resets the shared clocks and moves them on by one step.
 */
#include "platform/core/time.h"

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  drawnFrameCount_ = 0;
  targetFrameRate_ = 60;
}

void Time::BeginFrame(float realDelta) {
  unscaledDeltaTime_ = realDelta;
  // At scale 0.5 a realDelta of 0.02 adds 0.01 to game time and 0.02 to real time.
  deltaTime_ = realDelta * timeScale_;
  unscaledTime_ += realDelta;
  time_ += deltaTime_;
  ++frameCount_;
}
