#pragma once
// Real time between frames of a windowed run, paced to the game's target frame rate (lowered to
// a cap when one is given).

#include <chrono>

class FrameClock {
 public:
  // Sleeps until the next frame is due (when paced) and returns the real seconds since the last.
  // The first call returns at once, with one frame period.
  float Next(bool paced, int fpsCap);

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};
