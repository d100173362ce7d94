#pragma once
// Real time between drawn frames of a windowed run, paced to the display's refresh rate, or to a
// cap given instead of it, lowered to the game's target frame rate. The game's steps follow real
// time, whatever this rate is.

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
