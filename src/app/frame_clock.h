#pragma once
// Real time between frames of a windowed run, paced to the game's target frame rate (lowered to
// a cap when one is given).

#include <chrono>

class FrameClock {
 public:
  // Sleeps until the next frame is due (when paced) and returns the real seconds since the last.
  float Next(bool paced, int fpsCap);

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
