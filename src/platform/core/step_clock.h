#pragma once
// The game's steady step rate, apart from the rate frames are drawn at: real time handed in per
// drawn frame is turned into whole steps of 1/120 s, the rest carried to the next frame. A slow
// display runs several steps per drawn frame; a long stall (a debugger, the app in the
// background) runs at most a tenth of a second of steps and drops the rest.

class StepClock {
 public:
  static constexpr int kStepRate = 120;
  static constexpr float kStepSeconds = 1.0f / kStepRate;
  static constexpr float kMaxFrameDelta = 0.1f;
  static constexpr int kMaxStepsPerFrame = 12;  // kMaxFrameDelta of steps

  // The steps due after `realDelta` more seconds of real time.
  int Advance(float realDelta);

 private:
  double pending_ = 0;  // real seconds not yet stepped
};
